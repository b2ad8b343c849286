// Zoom and pan on a phone, on the board with the smallest pieces (the Philippines' second
// board, 844x390): two fingers pinch the view in as far as it goes and pan it, the smallest
// piece is then dragged home with one finger, and at that zoom every piece is a fingertip
// (44 CSS px) or more across. The page itself never scrolls or zooms.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const camera = async (page) => (await web.query(page, 'query object "Main Camera"'));

describe("zoom and pan on a board", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("a pinch zooms in to a fingertip-sized smallest piece, two fingers pan, and a piece goes home", async () => {
    await page.evaluate(() => window.puzzleAtlas.load("MCITY 44"));
    await web.waitForScene(page, "MCITY 44");
    await web.frames(page, 3);
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
    const bySize = (await web.pieces(page)).filter((p) => !p.placed).sort((a, b) => a.size - b.size);
    const smallest = bySize[0];
    assert.ok(smallest.size < 44, `the smallest piece is under a fingertip unzoomed (${smallest.size} px)`);

    // Near its home, but not near enough to snap, so that it is in view once zoomed there.
    const near = {x: smallest.homeX + 40, y: smallest.homeY};
    await web.drag(page, {x: smallest.x, y: smallest.y}, near);
    let piece = (await web.pieces(page)).find((p) => p.path === smallest.path);
    assert.equal(piece.placed, false);

    // Pinches about the home until the view zooms no further. The fingers go down on sea or
    // map, never on a loose piece.
    const clear = (x, y) => page.evaluate(([px, py]) => window.puzzleAtlas.topPiece(px, py) === null, [x, y]);
    for (let round = 0; round < 8; ++round) {
      const view = await camera(page);
      if (view.zoom >= view.maxZoom - 1e-3) break;
      piece = (await web.pieces(page)).find((p) => p.path === smallest.path);
      const mid = {x: (piece.homeX + piece.x) / 2, y: piece.homeY - 25};
      let gap = 30;
      while (!(await clear(mid.x - gap, mid.y) && await clear(mid.x + gap, mid.y)) && gap < 120) gap += 15;
      const at = (spread) => [{x: mid.x - spread, y: mid.y, id: 1}, {x: mid.x + spread, y: mid.y, id: 2}];
      await touch("touchStart", at(gap).slice(0, 1));
      await web.frames(page, 1);
      await touch("touchStart", at(gap));
      await web.frames(page, 1);
      for (let i = 1; i <= 6; ++i) {
        await touch("touchMove", at(gap * (1 + i * 0.5)));
        await web.frames(page, 1);
      }
      await touch("touchEnd", []);
      await web.frames(page, 2);
      piece = (await web.pieces(page)).find((p) => p.path === smallest.path);
      assert.equal(piece.held || piece.placed, false, "a pinch never takes or places the piece");
    }
    const zoomed = await camera(page);
    assert.ok(zoomed.zoom > 1.5 && Math.abs(zoomed.zoom - zoomed.maxZoom) < 1e-3,
              `the pinch reached the full zoom: ${zoomed.zoom} of ${zoomed.maxZoom}`);

    // Two fingers together bring the home to the middle of the screen.
    piece = (await web.pieces(page)).find((p) => p.path === smallest.path);
    const from = {x: piece.homeX, y: piece.homeY + 60};
    const shift = {x: 422 - piece.homeX, y: 195 - piece.homeY};
    const pair = (t) => [{x: from.x - 30 + shift.x * t, y: from.y + shift.y * t, id: 1},
                         {x: from.x + 30 + shift.x * t, y: from.y + shift.y * t, id: 2}];
    if (await clear(from.x - 30, from.y) && await clear(from.x + 30, from.y)) {
      await touch("touchStart", pair(0));
      await web.frames(page, 2);
      for (let i = 1; i <= 5; ++i) {
        await touch("touchMove", pair(i / 5));
        await web.frames(page, 1);
      }
      await touch("touchEnd", []);
      await web.frames(page, 2);
      const panned = (await web.pieces(page)).find((p) => p.path === smallest.path);
      assert.ok(Math.abs(panned.homeX - 422) < 30 && Math.abs(panned.homeY - 195) < 30,
                `the home came to the middle: ${panned.homeX}, ${panned.homeY}`);
      assert.equal((await camera(page)).zoom, zoomed.zoom, "a two-finger pan keeps the zoom");
    }

    // Every piece is a fingertip across at this zoom, the smallest one included.
    const all = await web.pieces(page);
    const small = all.filter((p) => p.size < 44 - 0.5).map((p) => `${p.name} ${p.size.toFixed(1)} px`);
    assert.deepEqual(small, [], "no piece is under 44 CSS px at the full zoom");

    // One finger drags the smallest piece home in the zoomed view.
    piece = all.find((p) => p.path === smallest.path);
    await web.drag(page, {x: piece.x, y: piece.y}, {x: piece.homeX, y: piece.homeY});
    piece = (await web.pieces(page)).find((p) => p.path === smallest.path);
    assert.equal(piece.placed, true, `${piece.name} was dragged home in the zoomed view`);
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1],
                     "the page neither scrolled nor zoomed");
    await web.screenshot(page, "zoomed-board");
    assert.deepEqual(page.problems, [], "the page reported no errors");
  });
});
