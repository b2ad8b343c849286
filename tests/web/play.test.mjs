// Playing a board with a finger as a player does: a press on the pile takes the piece drawn on
// top of it, every time; a snap asks for a vibration; the browser's back and Escape go back
// one screen, and nothing on the menu.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

describe("a board played by touch: the piece on top, feedback and the way back", () => {
  let browser;
  let page;

  before(async () => {
    browser = await web.launchBrowser();
    const context = await web.newPhoneContext(browser);
    // Counts the vibrations asked for, in place of the phone's own.
    await context.addInitScript(() => {
      window.paVibrations = [];
      navigator.vibrate = (ms) => {
        window.paVibrations.push(ms);
        return true;
      };
    });
    page = web.watchPage(await context.newPage());
    await web.openGame(page);
  });
  after(() => browser?.close());

  test("Mexico's first board: every snap asks for a short vibration", async () => {
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    const placed = await web.placeAllPieces(page);
    const vibrations = await page.evaluate(() => window.paVibrations);
    assert.equal(vibrations.length, placed.length, "one vibration per snap");
    assert.ok(vibrations.every((ms) => ms > 0 && ms <= 50), `short: ${vibrations}`);
    await web.tap(page, "Complete/Next");
    await web.waitForScene(page, "MCITY 1");
  });

  test("on Mexico's second board a press on the pile takes the piece drawn on top, ten times", async () => {
    const start = await web.pieces(page);
    // The pile: where most loose pieces lie together at the start.
    const key = (p) => `${Math.round(p.x)},${Math.round(p.y)}`;
    const counts = new Map();
    for (const p of start) counts.set(key(p), (counts.get(key(p)) || 0) + 1);
    const [pileKey, size] = [...counts].reduce((a, b) => (b[1] > a[1] ? b : a));
    assert.ok(size >= 5, `the pieces start in a pile (${size} at ${pileKey})`);
    const pile = start.find((p) => key(p) === pileKey);
    const at = {x: pile.x, y: pile.y};
    const asides = [{x: 300, y: 330}, {x: 420, y: 60}, {x: 560, y: 330}, {x: 200, y: 80},
                    {x: 660, y: 90}, {x: 480, y: 200}, {x: 330, y: 210}];
    let aside = 0;
    for (let round = 0; round < 10; ++round) {
      const before = await web.pieces(page);
      const top = await page.evaluate(({x, y}) => window.puzzleAtlas.topPiece(x, y), at);
      assert.ok(top, `round ${round}: a loose piece is drawn at the pile`);
      // Every third piece is put straight back on the pile, where it must be taken again next.
      const back = round % 3 === 2;
      const to = back ? at : asides[aside++ % asides.length];
      await web.drag(page, at, to);
      const after = await web.pieces(page);
      const moved = after.filter((p) => {
        const b = before.find((q) => q.path === p.path);
        return Math.hypot(p.x - b.x, p.y - b.y) > 2 || p.placed !== b.placed;
      });
      if (back) {
        // Put back where it was: nothing moved, and the next press must take it again.
        assert.deepEqual(moved.map((p) => p.path), [], `round ${round}: nothing moved`);
        const again = await page.evaluate(({x, y}) => window.puzzleAtlas.topPiece(x, y), at);
        assert.equal(again, top, `round ${round}: the piece put back lies on top`);
      } else {
        assert.deepEqual(moved.map((p) => p.path), [top],
                         `round ${round}: the finger took the piece drawn on top`);
      }
    }
    await web.screenshot(page, "pile_taken.png");
  });

  test("the browser's back leaves the board for the level select, then the menu, then stays", async () => {
    await page.evaluate(() => history.back());
    await web.waitForScene(page, "Levels");
    await page.evaluate(() => history.back());
    await web.waitForScene(page, "Menu");
    await page.evaluate(() => history.back());
    await web.frames(page, 20);
    assert.equal(await web.scene(page), "Menu", "back on the menu does nothing");
    assert.ok(page.url().startsWith(web.siteUrl()), "the page is still the game's");
  });

  test("Escape leaves the quiz for the menu", async () => {
    await web.tap(page, "Quiz");
    await web.waitForScene(page, "GameScene");
    await page.keyboard.press("Escape");
    await web.waitForScene(page, "Menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await page.keyboard.press("Escape");
    await web.waitForScene(page, "Menu");
  });
});
