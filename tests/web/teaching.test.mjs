// A tap names a piece in the browser: its name shows by it and is spoken through the page's
// speech synthesis, or, where the browser has no voice (a headless one), shown alone with one
// log line saying so. On Mexico's first board the tutorial's hand goes once a piece is touched.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const noVoiceLine = "Speech: this browser has no voice; piece names are shown as text only";

describe("a tap names a piece", () => {
  let browser;
  let page;

  before(async () => {
    browser = await web.launchBrowser();
    page = web.watchPage(await web.newPhoneContext(browser).then((c) => c.newPage()));
    await web.openGame(page);
  });
  after(() => browser?.close());

  test("a tap on a loose piece shows its name and speaks it, or shows it alone", async () => {
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    // A new player is shown the hand (it rests out of sight for a moment between showings).
    await web.waitInPage(page, "the tutorial's hand",
                         () => window.puzzleAtlas.query('query object "Tutorial hand"').active);

    const loose = (await web.pieces(page)).filter((p) => !p.placed);
    const target = loose[0];
    const top = await page.evaluate(({x, y}) => window.puzzleAtlas.topPiece(x, y), target);
    const name = (await web.pieces(page)).find((p) => p.path === top).name;
    await page.touchscreen.tap(target.x, target.y);
    await web.frames(page, 3);

    const label = await web.query(page, 'query object "Piece label/Text"');
    assert.equal(label.activeInHierarchy, true);
    assert.equal(label.text, name);
    const said = (await web.query(page, "query speech")).said;
    // Spoken: the name alone, without the regions on its label's second line.
    assert.deepEqual(said.at(-1), {text: name.split("\n")[0], brief: false});
    const voices = await page.evaluate(() => window.speechSynthesis?.getVoices().length ?? 0);
    const lines = (await web.query(page, "query log")).lines;
    assert.equal(lines.filter((l) => l === noVoiceLine).length, voices === 0 ? 1 : 0, lines.join("\n"));
    assert.equal((await web.query(page, 'query object "Tutorial hand"')).active, false,
                 "the hand goes once a piece is touched");
  });
});
