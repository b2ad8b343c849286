// Sound held back until a gesture, as a phone's browser does: the page opens no sound until the
// first tap, the menu's music (asked for at once) is heard from that tap, and the sound button's
// pause flag pauses and resumes it.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

// The page's sound as OpenAL on Web Audio keeps it: the context's state and its sources'.
const sound = (page) => page.evaluate(() => {
  const context = Object.values(window.AL?.contexts ?? {})[0];
  if (!context) return null;
  const names = {0x1011: "initial", 0x1012: "playing", 0x1013: "paused", 0x1014: "stopped"};
  return {context: context.audioCtx.state, sources: Object.values(context.sources).map((s) => names[s.state])};
});

describe("sound that waits for the first tap", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("the music plays from the first tap, and the sound button pauses and resumes it", async () => {
    await web.frames(page, 5);
    assert.equal(await sound(page), null, "no sound is opened before a gesture");

    await page.touchscreen.tap(8, 382);  // a tap on the background, away from every button
    await web.waitInPage(page, "the sound to start after the tap", () =>
      Object.values(window.AL?.contexts ?? {})[0]?.audioCtx.state === "running");
    await web.frames(page, 2);
    assert.deepEqual((await sound(page)).sources, ["playing"], "the menu's music plays from the tap");

    await web.tap(page, "Sound");
    await web.frames(page, 2);
    assert.deepEqual((await sound(page)).sources, ["paused"], "the sound button pauses the music");
    await web.tap(page, "Sound");
    await web.frames(page, 2);
    assert.deepEqual((await sound(page)).sources, ["playing"], "and a second tap resumes it");
  });
});
