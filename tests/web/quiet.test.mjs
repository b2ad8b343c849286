// A quiet phone: the game asks for animation frames only while something can change, so an
// idle menu and a settled board cost nothing, not even a frame callback, while drifting clouds
// and a drag are drawn frame by frame; a picture that has not changed is not drawn again; a
// hidden page runs no frames and plays no sound until it is shown; and the page tells a screen
// reader where the player is, and lets itself be zoomed.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

// Animation callbacks taken, frames run and pictures drawn over `ms` of the page's time.
const countOver = (page, ms) => page.evaluate(async (ms) => {
  const hook = window.puzzleAtlas;
  const [callbacks, frames, drawn] = [hook.callbacks(), hook.frame(), hook.drawn()];
  await new Promise((resolve) => setTimeout(resolve, ms));
  return {callbacks: hook.callbacks() - callbacks, frames: hook.frame() - frames, drawn: hook.drawn() - drawn};
}, ms);

// Waits until the game has taken no animation callback over 30 of the browser's own frames.
const waitForSleep = (page, what) => web.waitInPage(page, `${what} to settle and the page to sleep`, () => {
  const taken = window.puzzleAtlas.callbacks();
  window.sleepSeen = window.sleepSeen === undefined || window.sleepTaken !== taken ? 0 : window.sleepSeen + 1;
  window.sleepTaken = taken;
  return window.sleepSeen >= 30;
});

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

  test("an idle menu asks for no animation frame; a touch wakes it", async () => {
    await waitForSleep(page, "the menu");
    const idle = await countOver(page, 2000);
    assert.equal(idle.callbacks, 0, `${idle.callbacks} animation callbacks over two idle seconds`);
    const before = await page.evaluate(() => window.puzzleAtlas.callbacks());
    await page.touchscreen.tap(8, 382);  // beside every button
    await web.waitInPage(page, "a frame for the touch", (n) => window.puzzleAtlas.callbacks() > n, before);
    assert.equal(await web.scene(page), "Menu");
  });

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

  test("a settled board asks for no animation frame; a drag is drawn", async () => {
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    // A new player's first board shows its tutorial's hand until a piece is touched: a tap on
    // one ends it (and shows the piece's name for a while).
    const first = (await web.pieces(page)).find((p) => !p.placed);
    await page.touchscreen.tap(first.x, first.y);
    await waitForSleep(page, "the board");
    const idle = await countOver(page, 2000);
    assert.deepEqual(idle, {callbacks: 0, frames: 0, drawn: 0}, "nothing over two idle seconds");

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
