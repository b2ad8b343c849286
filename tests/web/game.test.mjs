// Boards and progress in the browser, played with a finger: from the menu to Mexico's first
// board, every piece dragged home as touch events, then Mexico's second board, whose "Next
// country" records the country as cleared. After a reload the level select, read from the
// page's stored settings, has opened Colombia's button.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const levelButton = (n) => `Levels View/Content/Levels/Level ${n}`;

describe("a board played by touch, and the progress it leaves", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("a fresh game opens Mexico's level only", async () => {
    assert.equal(await web.scene(page), "Menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    const first = await web.locate(page, levelButton(1));
    const second = await web.locate(page, levelButton(2));
    assert.equal(first?.interactable, true, "Mexico's level button takes taps");
    assert.equal(second?.interactable, false, "Colombia's level button is closed before Mexico is cleared");
  });

  test("Mexico's first board, dragged home piece by piece, completes", async () => {
    await web.tap(page, levelButton(1));
    await web.waitForScene(page, "Mexico");
    const loose = await web.pieces(page);
    assert.ok(loose.length > 0 && loose.every((p) => !p.placed), "the board starts with every piece loose");
    assert.equal((await web.locate(page, "Complete")).active, false, "no completion panel before the last piece");

    const placed = await web.placeAllPieces(page);
    assert.equal(placed.length, loose.length);
    for (const p of placed) {
      // A placed piece sits at its home.
      assert.ok(Math.hypot(p.x - p.homeX, p.y - p.homeY) < 1, `${p.path} lies at its home`);
    }
    await web.waitInPage(page, "the completion panel", () => window.puzzleAtlas.locate("Complete")?.active);
    const counter = await web.query(page, "query counter MexicoGM");
    assert.equal(counter.value, 0, "no pieces remain on the board's counter");
    await web.screenshot(page, "board_done.png");
  });

  test("finishing the second board records Mexico as cleared, and Next country adds nothing", async () => {
    await web.tap(page, "Complete/Next");
    await web.waitForScene(page, "MCITY 1");
    await web.placeAllPieces(page);
    await web.waitInPage(page, "both completion panels of the second board", () =>
      window.puzzleAtlas.locate("Complete")?.active && window.puzzleAtlas.locate("Complete1")?.active);
    const recorded = await web.query(page, "query setting LevelClearedCount");
    assert.deepEqual([recorded.present, recorded.value], [true, 1], "recorded before any tap");
    const done = await web.query(page, 'query setting "Mexico done"');
    assert.equal(done.value, 1);
    await web.tap(page, "Complete/Next");
    await web.waitForScene(page, "Colombia");
    const count = await web.query(page, "query setting LevelClearedCount");
    assert.deepEqual([count.present, count.value], [true, 1]);
  });

  test("after a reload the level select has opened Colombia's level", async () => {
    await web.openGame(page, {reload: true});
    assert.equal(await web.scene(page), "Menu", "a reload starts at the menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    const second = await web.waitInPage(page, "Colombia's level button", (p) => window.puzzleAtlas.locate(p), levelButton(2));
    const third = await web.locate(page, levelButton(3));
    assert.equal(second.interactable, true, "Colombia's level button takes taps after the reload");
    assert.equal(third?.interactable, false, "Argentina's level button stays closed");
  });
});
