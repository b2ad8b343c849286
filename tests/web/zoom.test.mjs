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

    // Page pixels per world unit at the camera's zoom now.
    const perUnit = async () => {
      const view = (await camera(page)).view;
      return 844 / (view[2] - view[0]);
    };
    const find = async () => (await web.pieces(page)).find((p) => p.path === smallest.path);
    const twoFingers = async (from, to, steps = 6) => {
      await touch("touchStart", [{...from[0], id: 1}]);
      await web.frames(page, 1);
      await touch("touchStart", [{...from[0], id: 1}, {...from[1], id: 2}]);
      await web.frames(page, 1);
      for (let i = 1; i <= steps; ++i) {
        const t = i / steps;
        const at = (k) => ({x: from[k].x + (to[k].x - from[k].x) * t, y: from[k].y + (to[k].y - from[k].y) * t, id: k + 1});
        await touch("touchMove", [at(0), at(1)]);
        await web.frames(page, 1);
      }
      await touch("touchEnd", []);
      await web.frames(page, 2);
      const now = await find();
      assert.equal(now.held || now.placed, false, "two fingers never take or place a piece");
    };
    const takes = (x, y) => page.evaluate(([px, py]) => window.puzzleAtlas.pressTakes(px, py), [x, y]);
    // A point for the first finger (the one that could take a piece) where no piece's collider
    // is, nearest the first of `candidates` that has one.
    const clearOf = async (candidates) => {
      for (const c of candidates)
        if (c.x > 5 && c.x < 839 && c.y > 5 && c.y < 385 && !(await takes(c.x, c.y))) return c;
      return null;
    };
    const around = (centre, radius) => {
      const out = [];
      for (let r = 0; r <= radius; r += 20)
        for (let a = 0; a < 16; ++a)
          out.push({x: centre.x + r * Math.cos(a * Math.PI / 8), y: centre.y + r * Math.sin(a * Math.PI / 8)});
      return out;
    };
    // Brings the home to the middle of the screen with two fingers moved together.
    const centreHome = async () => {
      const p = await find();
      const shift = {x: 422 - p.homeX, y: 195 - p.homeY};
      const end = (f) => ({x: f.x + shift.x, y: f.y + shift.y});
      const candidates = around({x: 422 - shift.x / 2, y: 195 - shift.y / 2}, 200)
        .filter((f) => end(f).x > 5 && end(f).x < 839 && end(f).y > 5 && end(f).y < 385);
      const first = await clearOf(candidates);
      assert.ok(first, "room for two fingers to pan");
      const second = {x: first.x, y: first.y + (first.y > 195 ? -30 : 30)};
      await twoFingers([first, second], [end(first), end(second)]);
    };

    // A pinch about the home: the first finger (the one that could take a piece) goes down
    // where no piece's collider is, the second across the home from it.
    const pinchAtHome = async (factor) => {
      const home = await find();
      const room = Math.min(home.homeY, 390 - home.homeY, home.homeX, 844 - home.homeX) - 5;
      for (const [dx, dy] of [[-1, 0], [0, -1], [0, 1], [1, 0], [-0.7, -0.7], [-0.7, 0.7], [0.7, -0.7], [0.7, 0.7]]) {
        for (let gap = 20; gap * Math.max(1, factor) <= room; gap += 10) {
          const first = {x: home.homeX + dx * gap, y: home.homeY + dy * gap};
          if (await takes(first.x, first.y)) continue;
          const second = {x: home.homeX - dx * gap, y: home.homeY - dy * gap};
          const out = (p, k) => ({x: home.homeX + (p.x - home.homeX) * k, y: home.homeY + (p.y - home.homeY) * k});
          await twoFingers([first, second], [out(first, factor), out(second, factor)]);
          return true;
        }
      }
      return false;
    };

    // Pinches about the home until the view zooms no further.
    for (let round = 0; round < 30; ++round) {
      const view = await camera(page);
      if (view.zoom >= view.maxZoom - 1e-3) break;
      await centreHome();
      assert.ok(await pinchAtHome(4), "two fingers find room about the home");
    }
    const zoomed = await camera(page);
    assert.ok(zoomed.zoom > 1.5 && Math.abs(zoomed.zoom - zoomed.maxZoom) < 1e-3,
              `the pinch reached the full zoom: ${zoomed.zoom} of ${zoomed.maxZoom}`);
    // A further pinch zooms no further.
    await pinchAtHome(2);
    assert.equal((await camera(page)).zoom, zoomed.zoom, "the full zoom is the most");
    // Two fingers pan: the home comes to the middle and the zoom stays.
    await centreHome();
    const panned = await find();
    assert.ok(Math.abs(panned.homeX - 422) < 30 && Math.abs(panned.homeY - 195) < 30,
              `the home came to the middle: ${panned.homeX}, ${panned.homeY}`);
    assert.equal((await camera(page)).zoom, zoomed.zoom, "a two-finger pan keeps the zoom");

    // Every piece is a fingertip across at this zoom, the smallest one included.
    const all = await web.pieces(page);
    const small = all.filter((p) => p.size < 44 - 0.5).map((p) => `${p.name} ${p.size.toFixed(1)} px`);
    assert.deepEqual(small, [], "no piece is under 44 CSS px at the full zoom");
    await web.screenshot(page, "board_zoomed_844x390.png");

    // Two fingers pinch out again to the whole board; the piece is brought beside its home (not
    // near enough to snap), the view zoomed in there, and one finger drags it home.
    for (let round = 0; round < 30 && (await camera(page)).zoom > 1 + 1e-3; ++round) {
      const first = await clearOf([100, 140, 180, 220, 260, 300].flatMap((d) => [{x: 422 - d, y: 195}, {x: 422 + d, y: 195},
                                                                                   {x: 422 - d, y: 100}, {x: 422 - d, y: 290}]));
      assert.ok(first, "room for a pinch in");
      const second = {x: 844 - first.x, y: 390 - first.y};
      const mid = {x: 422, y: 195};
      const inward = (f) => ({x: mid.x + (f.x - mid.x) * 0.1, y: mid.y + (f.y - mid.y) * 0.1});
      await twoFingers([first, second], [inward(first), inward(second)]);
    }
    assert.equal((await camera(page)).zoom, 1, "a pinch in goes back to the whole board");
    // A finger takes whatever lies on top in the pile: the pieces over it are set aside on the
    // open sea at the left until the finger takes it.
    let piece;
    for (let k = 0; k < 16; ++k) {
      piece = await find();
      const aside = {x: 60 + (k % 4) * 45, y: 120 + Math.floor(k / 4) * 45};
      await web.drag(page, {x: piece.x, y: piece.y}, aside);
      piece = await find();
      if (Math.abs(piece.x - aside.x) < 2 && Math.abs(piece.y - aside.y) < 2) break;
    }
    await web.drag(page, {x: piece.x, y: piece.y}, {x: piece.homeX + 0.7 * (await perUnit()), y: piece.homeY});
    assert.equal((await find()).placed, false);
    await pinchAtHome(3);
    assert.ok((await camera(page)).zoom > 2, "zoomed in about the home");
    piece = await find();
    await web.drag(page, {x: piece.x, y: piece.y}, {x: piece.homeX, y: piece.homeY});
    const before = piece;
    piece = (await web.pieces(page)).find((p) => p.path === smallest.path);
    assert.equal(piece.placed, true, `${piece.name} was dragged home in the zoomed view: ${JSON.stringify([before, piece, await camera(page)])}`);
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1],
                     "the page neither scrolled nor zoomed");
    assert.deepEqual(page.problems, [], "the page reported no errors");
  });
});
