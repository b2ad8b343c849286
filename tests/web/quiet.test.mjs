// A quiet phone: the game's frames run every animation frame, but a picture that has not
// changed is not drawn again, so an idle board leaves the processor alone while drifting clouds
// and a drag are drawn frame by frame; a hidden page runs no frames and plays no sound until it
// is shown; and the page tells a screen reader where the player is, and lets itself be zoomed.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

// Frames run and pictures drawn over `ms` of the page's time.
const countOver = (page, ms) => page.evaluate(async (ms) => {
  const hook = window.puzzleAtlas;
  const [frames, drawn] = [hook.frame(), hook.drawn()];
  await new Promise((resolve) => setTimeout(resolve, ms));
  return {frames: hook.frame() - frames, drawn: hook.drawn() - drawn};
}, ms);

// Pictures drawn while the game runs its next `count` frames, however long a slow machine takes.
const drawnOverFrames = async (page, count) => {
  const start = await page.evaluate(() => ({frame: window.puzzleAtlas.frame(), drawn: window.puzzleAtlas.drawn()}));
  await web.waitInPage(page, `${count} frames to run`, (s) => window.puzzleAtlas.frame() - s.frame >= s.count,
                       {...start, count});
  return page.evaluate((s) => ({frames: window.puzzleAtlas.frame() - s.frame, drawn: window.puzzleAtlas.drawn() - s.drawn}),
                       start);
};

// The page as the browser would show it hidden (another tab in front) or shown again.
const setHidden = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, "hidden", {configurable: true, get: () => hidden});
  Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (hidden ? "hidden" : "visible")});
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);

const soundState = (page) => page.evaluate(() => Object.values(window.AL?.contexts ?? {})[0]?.audioCtx.state);
const label = (page) => page.evaluate(() => document.getElementById("canvas").getAttribute("aria-label"));

describe("a quiet phone", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("the page has a language, a description and zoom; the canvas names the scene", async () => {
    const head = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      description: document.querySelector('meta[name="description"]')?.content ?? "",
      viewport: document.querySelector('meta[name="viewport"]')?.content ?? "",
      role: document.getElementById("canvas").getAttribute("role"),
      touchAction: getComputedStyle(document.getElementById("canvas")).touchAction,
    }));
    assert.equal(head.lang, "en");
    assert.ok(head.description.length > 50, `a description: ${JSON.stringify(head.description)}`);
    assert.doesNotMatch(head.viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/, "pinch-zoom is not disabled");
    assert.equal(head.touchAction, "none", "the canvas keeps the browser's gestures off the game");
    assert.equal(head.role, "img");
    assert.equal(await label(page), "Puzzle Atlas: Menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.waitInPage(page, "the canvas to name the level select",
                         () => document.getElementById("canvas").getAttribute("aria-label") === "Puzzle Atlas: Levels");
  });

  test("the level select's drifting clouds are drawn every frame", async () => {
    const {frames, drawn} = await drawnOverFrames(page, 5);
    assert.ok(drawn >= frames - 1, `${drawn} of ${frames} frames drawn`);
  });

  test("an idle board draws nothing once it has settled; a drag is drawn", async () => {
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    // A new player's first board shows its tutorial's hand until a piece is touched: a tap on
    // one ends it (and shows the piece's name for a while).
    const first = (await web.pieces(page)).find((p) => !p.placed);
    await page.touchscreen.tap(first.x, first.y);
    await web.waitInPage(page, "the board to settle: 30 frames without a picture drawn", () => {
      const hook = window.puzzleAtlas;
      if (window.settledDrawn !== hook.drawn()) [window.settledDrawn, window.settledFrame] = [hook.drawn(), hook.frame()];
      return hook.frame() - window.settledFrame >= 30;
    });
    const idle = await drawnOverFrames(page, 10);
    assert.equal(idle.drawn, 0, `no picture drawn over ${idle.frames} idle frames`);

    const piece = (await web.pieces(page)).find((p) => !p.placed);
    const before = await page.evaluate(() => window.puzzleAtlas.drawn());
    await web.drag(page, {x: piece.x, y: piece.y}, {x: (piece.x + piece.homeX) / 2, y: (piece.y + piece.homeY) / 2}, 6);
    const drawn = (await page.evaluate(() => window.puzzleAtlas.drawn())) - before;
    assert.ok(drawn >= 6, `the drag's 6 moves were drawn (${drawn} pictures)`);
  });

  test("a hidden page runs no frames and plays no sound; shown again, both go on", async () => {
    await page.touchscreen.tap(8, 382);  // a gesture, so that sound may play
    await web.waitInPage(page, "the sound to run", () => Object.values(window.AL?.contexts ?? {})[0]?.audioCtx.state === "running");
    await setHidden(page, true);
    await web.waitInPage(page, "the sound to be suspended",
                         () => Object.values(window.AL?.contexts ?? {})[0]?.audioCtx.state === "suspended");
    const hidden = await countOver(page, 1000);
    assert.ok(hidden.frames <= 1, `${hidden.frames} frames ran while hidden`);
    await setHidden(page, false);
    await web.frames(page, 5);
    await web.waitInPage(page, "the sound to run again", () => Object.values(window.AL?.contexts ?? {})[0]?.audioCtx.state === "running");
    assert.equal(await soundState(page), "running");
  });
});
