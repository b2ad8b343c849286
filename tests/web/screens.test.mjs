// The game's screens on a phone held either way (844x390 and 390x844 CSS pixels at 3x): no
// element outside the screen, none over another, every button at least 44 CSS pixels (the
// driver's `query ui`, through the page's test hook); then Quit's goodbye screen and its Play
// again, and Other games opening its page in a new tab from the tap itself.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const ways = [[844, 390], [390, 844]];

async function checkBothWays(page, name) {
  for (const [width, height] of ways) {
    await page.setViewportSize({width, height});
    await web.waitInPage(page, `a ${width}x${height} canvas`, ([w, h]) => {
      // At the phone's density, up to the canvas's own cap.
      const c = document.getElementById("canvas");
      const k = Math.min(window.devicePixelRatio, Number(c.dataset.maxPixelRatio) || Infinity);
      return c.width === Math.round(w * k) && c.height === Math.round(h * k);
    }, [width, height]);
    await web.frames(page, 4);
    const ui = await web.query(page, "query ui 44");
    assert.deepEqual(ui.screen, [width, height], "the game's screen is the page in CSS pixels");
    assert.ok(ui.elements > 0, `${name} shows elements`);
    assert.deepEqual(ui.problems, [], `${name} at ${width}x${height}`);
    await web.screenshot(page, `screen_${name}_${width}x${height}.png`);
  }
  await page.setViewportSize({width: 844, height: 390});
  await web.frames(page, 3);
}

describe("screens that fit the phone", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("the menu, the level select, the quiz and a finished board fit either way up", async () => {
    await checkBothWays(page, "menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await checkBothWays(page, "levels");
    await web.tap(page, "Menu");
    await web.waitForScene(page, "Menu");
    await web.tap(page, "Quiz");
    await web.waitForScene(page, "GameScene", 60000);
    await checkBothWays(page, "quiz");
    await web.tap(page, "Canvas/Menu/Holder/CategoryButton");
    await web.waitInPage(page, "the quiz's game", () => window.puzzleAtlas.locate("Canvas/Game")?.active);
    await checkBothWays(page, "quiz_game");
    await web.tap(page, "Back");
    await web.waitForScene(page, "Menu");
    await web.tap(page, "Mexico City");
    await web.waitForScene(page, "MexicoCity1");
    await checkBothWays(page, "bus_ride");
    await web.tap(page, "Menu");
    await web.waitForScene(page, "Menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    await web.placeAllPieces(page);
    await web.waitInPage(page, "the completion panel", () => window.puzzleAtlas.locate("Complete")?.active);
    // The last piece's name shows over its home for a moment; the finished board is what stays.
    await web.waitInPage(page, "the placed piece's name gone", () => !window.puzzleAtlas.locate("Piece label")?.active);
    await checkBothWays(page, "board_done");
    assert.deepEqual(page.problems, [], "the page reported no errors");
  });

  test("a screen of 4K or more gets no more than a 4K screen's worth of canvas pixels", async () => {
    // At the phone's three device pixels per CSS pixel this page would ask for 75 million.
    const drawn = await page.evaluate(() => window.puzzleAtlas.drawn());
    await page.setViewportSize({width: 3840, height: 2160});
    const size = await web.waitInPage(page, "the canvas to follow the page", () => {
      const c = document.getElementById("canvas");
      return c.getBoundingClientRect().width === 3840 && c.width !== c.clientWidth * 3 && c.width > 844 * 3 ?
        {width: c.width, height: c.height} : null;
    });
    assert.ok(size.width * size.height <= 3840 * 2160, `${size.width}x${size.height} canvas pixels`);
    assert.deepEqual(size, {width: 3840, height: 2160}, "as dense as the cap allows");
    await web.frames(page, 3);
    assert.deepEqual((await web.query(page, "query ui 44")).screen, [3840, 2160], "the game fills the page");
    assert.ok((await page.evaluate(() => window.puzzleAtlas.drawn())) > drawn, "and draws it");
    await page.setViewportSize({width: 844, height: 390});
    await web.frames(page, 3);
  });

  test("Quit shows a goodbye screen whose Play again goes back to the menu", async () => {
    await page.evaluate(() => window.history.length);  // the page stays where it is
    await web.openGame(page, {reload: true});
    await web.tap(page, "Quit");
    await web.waitForScene(page, "Goodbye");
    await checkBothWays(page, "goodbye");
    await web.tap(page, "Play again");
    await web.waitForScene(page, "Menu");
  });

  test("Other games opens the maker's page in a new tab", async () => {
    // No network here: the page's address is answered by a stand-in.
    const asked = [];
    await page.context().route("**/store/apps/developer*", (route) => {
      asked.push(route.request().url());
      return route.fulfill({contentType: "text/html", body: "<title>games</title>"});
    });
    const opened = page.context().waitForEvent("page", {timeout: 10000});
    await web.tap(page, "Other games");
    const tab = await opened;  // a blocked pop-up would open no tab
    await tab.waitForLoadState("load");
    assert.equal(asked.length, 1, "the tab asked for the maker's page");
    assert.match(tab.url(), /\/store\/apps\/developer\?id=/);
    await tab.close();
  });
});
