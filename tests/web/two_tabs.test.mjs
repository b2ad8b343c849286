// Two tabs of the game over one browser's storage: the first one open writes, the second says so
// once and keeps its changes in memory, so that it never puts its older progress over the
// first one's. Storage that cannot be used at all is one line, and play goes on.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const stored = (page, key) => page.evaluate((k) => localStorage.getItem(`puzzle-atlas/${k}`), key);
const lines = (page, pattern) => page.problems.filter((p) => pattern.test(p));
const notWriting = /the game is open in another tab, which keeps the progress/;

// Runs frames until the page has said `pattern`.
async function waitForLine(page, pattern, timeout = 15000) {
  const deadline = Date.now() + timeout;
  while (!lines(page, pattern).length) {
    if (Date.now() > deadline) throw new Error(`no line ${pattern}: ${page.problems.join("\n")}`);
    await web.frames(page, 2);
  }
}

describe("two tabs of the game, and storage that cannot be used", () => {
  let browser;
  before(async () => (browser = await web.launchBrowser()));
  after(() => browser?.close());

  test("a second tab says so once and never lowers what the first one stored", async () => {
    const context = await web.newPhoneContext(browser);
    const first = web.watchPage(await context.newPage());
    await web.openGame(first);
    const second = web.watchPage(await context.newPage());
    await web.openGame(second);
    await waitForLine(second, notWriting);
    // Meanwhile the first tab has cleared three levels, which the second one never saw.
    await first.evaluate(() => {
      localStorage.setItem("puzzle-atlas/LevelCleared", "4");
      localStorage.setItem("puzzle-atlas/LevelClearedCount", "3");
    });
    // The second tab clears Mexico's first board from its own older view of the progress.
    await web.tap(second, "Play");
    await web.waitForScene(second, "Levels");
    await web.tap(second, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(second, "Mexico");
    await web.placeAllPieces(second);
    await web.tap(second, "Complete/Next");
    await web.waitForScene(second, "MCITY 1");
    await web.frames(second, 3);
    assert.deepEqual([await stored(first, "LevelCleared"), await stored(first, "LevelClearedCount")],
                     ["4", "3"], second.problems.join("\n"));
    assert.equal(await stored(first, "Mexico done"), null, "the second tab wrote nothing");
    assert.equal(lines(second, notWriting).length, 1, second.problems.join("\n"));
    assert.deepEqual(lines(first, notWriting), []);
  });

  test("storage that cannot be read is one line, and play goes on", async () => {
    const context = await web.newPhoneContext(browser);
    const page = web.watchPage(await context.newPage());
    await web.beforeEveryLoad(page, () => {
      Object.defineProperty(window, "localStorage", {
        get() {
          throw new DOMException("storage is turned off", "SecurityError");
        },
      });
    });
    await web.openGame(page);
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.frames(page, 3);
    assert.equal(lines(page, /settings: /).length, 1, page.problems.join("\n"));
    assert.match(lines(page, /settings: /)[0], /the browser's storage cannot be read/);
    assert.equal((await web.locate(page, "Levels View/Content/Levels/Level 1")).interactable, true);
  });
});
