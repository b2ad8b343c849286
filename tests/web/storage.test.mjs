// The browser's storage gone wrong: a stored value that is not an integer is reported by its key
// and left out while the others are read; a storage that refuses every write is reported once
// and the game plays on with its progress in memory; a tab left open sees what another tab of
// the game stored since, instead of writing its older progress back.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const errors = (page) => page.problems.join("\n");

describe("the browser's storage gone wrong", () => {
  let browser;
  before(async () => (browser = await web.launchBrowser()));
  after(() => browser?.close());

  test("a damaged value is reported by its key and left out; the others are read", async () => {
    const page = web.watchPage(await (await web.newPhoneContext(browser)).newPage());
    await web.openGame(page);
    await page.evaluate(() => {
      localStorage.setItem("puzzle-atlas/LevelClearedCount", "12abc");
      localStorage.setItem("puzzle-atlas/LevelIsUnlocked", "7");
    });
    await web.openGame(page, {reload: true});
    assert.match(errors(page), /the stored value of "LevelClearedCount" is not a 32-bit integer/);
    const damaged = await web.query(page, "query setting LevelClearedCount");
    const good = await web.query(page, "query setting LevelIsUnlocked");
    assert.equal(damaged.present, false, JSON.stringify(damaged));
    assert.deepEqual([good.present, good.value], [true, 7], JSON.stringify(good));
  });

  test("a level clear's pair left half-written by a closed page is finished at the next start", async () => {
    const page = web.watchPage(await (await web.newPhoneContext(browser)).newPage());
    await web.openGame(page);
    await page.evaluate(() => {
      localStorage.setItem("puzzle-atlas/LevelCleared", "6");
      localStorage.setItem("puzzle-atlas/LevelClearedCount", "2");
      localStorage.setItem("puzzle-atlas-journal",
                           JSON.stringify([["puzzle-atlas/LevelCleared", 8], ["puzzle-atlas/LevelClearedCount", 4]]));
    });
    await web.openGame(page, {reload: true});
    const cleared = await web.query(page, "query setting LevelCleared");
    const count = await web.query(page, "query setting LevelClearedCount");
    assert.deepEqual([cleared.value, count.value], [8, 4]);
    assert.equal(await page.evaluate(() => localStorage.getItem("puzzle-atlas-journal")), null);
  });

  test("a storage that refuses writes is reported once, and the game goes on", async () => {
    const page = web.watchPage(await (await web.newPhoneContext(browser)).newPage());
    await web.beforeEveryLoad(page, () => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (String(key).startsWith("puzzle-atlas/")) throw new DOMException("full", "QuotaExceededError");
        return setItem.call(this, key, value);
      };
    });
    await web.openGame(page);
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.frames(page, 3);
    const refusals = page.problems.filter((p) => p.includes("the browser's storage refused a write"));
    assert.equal(refusals.length, 1, errors(page));
    const count = await web.query(page, "query setting LevelClearedCount");
    assert.deepEqual([count.present, count.value], [true, 0], "the level select's write is kept in memory");
    assert.equal((await web.locate(page, "Levels View/Content/Levels/Level 1")).interactable, true);
  });

  test("a tab left open takes up the levels another tab cleared since", async () => {
    const context = await web.newPhoneContext(browser);
    const stale = web.watchPage(await context.newPage());
    await web.openGame(stale);
    const other = web.watchPage(await context.newPage());
    await web.openGame(other);
    // The other tab clears three levels; the first tab has been open all along on the menu.
    await other.evaluate(() => {
      localStorage.setItem("puzzle-atlas/LevelCleared", "4");
      localStorage.setItem("puzzle-atlas/LevelClearedCount", "3");
      localStorage.setItem("puzzle-atlas/LevelIsUnlocked", "5");
    });
    await web.waitInPage(stale, "the other tab's write", () => localStorage.getItem("puzzle-atlas/LevelClearedCount") === "3");
    // Shown again: a hidden page runs no frames (firefox hides the tab behind the other).
    await stale.bringToFront();
    await web.tap(stale, "Play");
    await web.waitForScene(stale, "Levels");
    await web.frames(stale, 3);
    assert.equal((await web.locate(stale, "Levels View/Content/Levels/Level 4")).interactable, true, errors(stale));
    const count = await web.query(stale, "query setting LevelClearedCount");
    assert.equal(count.value, 3, JSON.stringify(count));
    assert.equal(await stale.evaluate(() => localStorage.getItem("puzzle-atlas/LevelClearedCount")), "3");
  });
});
