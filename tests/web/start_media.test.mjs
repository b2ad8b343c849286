// The start's pictures and music in the browser: the menu's pictures are decoded by the
// browser's own decoder and all arrive; a picture or a sound whose data is damaged past its
// header is reported with its file (the picture through libpng, which the page falls back to,
// the music when it is first played after the tap) and the menu goes on without it.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, describe, test} from "node:test";

import * as web from "./browser.mjs";

const globe = "sprites/menu_globe.png";
const music = "audio/music/background_loop.ogg";

// The file with bytes in its middle turned over: its header reads, its data does not.
function damaged(file) {
  const bytes = Buffer.from(fs.readFileSync(path.join(web.siteDir(), "content", file)));
  for (let at = bytes.length >> 1, end = at + 64; at < end; ++at) bytes[at] ^= 0x5a;
  return bytes;
}

// The pictures the browser has decoded so far, and those still waiting to go into textures.
const browserImages = (page) => page.evaluate(() => {
  const images = window.Module.paImages;
  return images ? {decoded: images.next - 1, waiting: images.all.size} : null;
});

describe("the start's pictures and music", () => {
  let browser;
  after(() => browser?.close());

  test("the menu's pictures are decoded by the browser, and every one goes into the game", async () => {
    let page;
    ({browser, page} = await web.openGameOnPhone());
    await web.waitInPage(page, "the menu's pictures", () => window.Module.paImages?.all.size === 0);
    const images = await browserImages(page);
    assert.ok(images.decoded >= 2, `the map and the globe at least: ${JSON.stringify(images)}`);
    assert.deepEqual(page.problems, [], "the page reported no errors");
    await browser.close();
  });

  test("a damaged picture and damaged music are reported with their files; the menu goes on", async () => {
    browser = await web.launchBrowser();
    // Without the service worker, so that every fetch of the page passes the test's routes.
    const context = await browser.newContext({...web.phone, serviceWorkers: "block"});
    const page = web.watchPage(await context.newPage());
    for (const file of [globe, music])
      await page.route(`**/content/${file}`, (route) => route.fulfill({body: damaged(file)}));
    await web.openGame(page);
    const reported = (file) => page.problems.find((p) => p.includes(file));
    for (let i = 0; i < 100 && !reported(globe); ++i) await web.frames(page, 1);
    assert.match(reported(globe) ?? "", /sprites\/menu_globe\.png: cannot decode the sprite \(.+\)/);

    await page.touchscreen.tap(8, 382);  // the first tap opens the sound and plays the music
    for (let i = 0; i < 100 && !reported(music); ++i) await web.frames(page, 1);
    assert.match(reported(music) ?? "", /audio\/music\/background_loop\.ogg: .+; the sound is not played/);

    assert.equal(await web.scene(page), "Menu", "the menu stays");
    const before = await page.evaluate(() => window.puzzleAtlas.frame());
    await web.frames(page, 5);
    assert.ok((await page.evaluate(() => window.puzzleAtlas.frame())) > before, "its frames go on");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
  });
});
