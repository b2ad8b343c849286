// The quiz in the browser, with its media: a quiz scene whose files cannot be fetched leaves
// the menu on screen with a notice, and is fetched again on the next tap; while its files come
// in, the menu stays with a loading notice; then a video question: the map-zoom category's clip plays (the page's
// WebM copy, drawn into the game, so the picture on the canvas moves), and the country it zooms
// in on is answered by tapping.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const categoryButton = "Canvas/Menu/Holder/CategoryButton";
const video = "Canvas/Game/Media/Video";

describe("a video question", () => {
  let browser;
  let page;
  let mapZoom;  // the category's index among the buttons, and its questions by clip

  before(async () => {
    const content = path.join(web.siteDir(), "content");
    const scene = JSON.parse(fs.readFileSync(path.join(content, "scenes/game_scene.json"), "utf8"));
    const categories = JSON.stringify(scene).match(/quiz\/categories\/[a-z_]+\.json/g);
    const file = "quiz/categories/map_zoom.json";
    const questions = JSON.parse(fs.readFileSync(path.join(content, file), "utf8")).questions;
    mapZoom = {index: categories.indexOf(file), byClip: new Map(questions.map((q) => [q.videoClip, q]))};
    assert.ok(mapZoom.index >= 0, "the quiz scene lists the map-zoom category");
    // Without the service worker, so that every fetch of the page passes the test's routes.
    browser = await web.launchBrowser();
    page = web.watchPage(await (await browser.newContext({...web.phone, serviceWorkers: "block"})).newPage());
    await web.openGame(page);
  });
  after(() => browser?.close());

  test("a scene whose files cannot be fetched leaves the menu, says so, and is fetched again later", async () => {
    await page.route("**/content/quiz/media/flags/**", (route) => route.abort("internetdisconnected"));
    await web.tap(page, "Quiz");
    const notice = await web.waitInPage(page, "the notice that the quiz could not be loaded", () => {
      const s = document.getElementById("status");
      return !s.hidden && s.textContent.includes("could not be loaded") && s.textContent;
    });
    assert.ok(notice);
    await web.frames(page, 3);
    assert.equal(await web.scene(page), "Menu", "the menu stays");
    assert.ok(page.problems.some((p) => p.includes('cannot fetch the files of scene "GameScene"') && p.includes("flags/")),
              "the log names the scene and the file");
    await page.unroute("**/content/quiz/media/flags/**");
  });

  test("while the quiz's files come in, the menu stays and the page says it is loading", async () => {
    // A slow network: each of the quiz's media files takes a while.
    await page.route("**/content/quiz/media/**", (route) => setTimeout(() => route.continue(), 400));
    await web.tap(page, "Quiz");
    const status = await web.waitInPage(page, "the loading notice", () => {
      const s = document.getElementById("status");
      return !s.hidden && s.textContent.startsWith("Loading") && s.textContent;
    });
    assert.match(status, /^Loading/);
    assert.equal(await web.scene(page), "Menu", "the menu stays while the files come in");
    await web.waitForScene(page, "GameScene", 60000);
    assert.equal(await page.evaluate(() => document.getElementById("status").hidden), true, "the notice goes");
    await page.unroute("**/content/quiz/media/**");
  });

  test("the clip plays in the game and its country is answered by tapping", async () => {
    const button = await web.waitInPage(page, "the map-zoom category's button",
                                        ([p, i]) => window.puzzleAtlas.locate(p, i)?.active && window.puzzleAtlas.locate(p, i),
                                        [categoryButton, mapZoom.index]);
    await page.touchscreen.tap(button.x, button.y);

    const playing = await web.waitInPage(page, "a playing clip", (p) => {
      const v = window.puzzleAtlas.query(`query object "${p}"`);
      return v.activeInHierarchy && v.videoPlaying ? v : null;
    }, video);
    const question = mapZoom.byClip.get(playing.videoClip);
    assert.ok(question, `${playing.videoClip} is a clip of the map-zoom category`);

    const rect = await web.locate(page, video);
    const clip = {x: rect.x - rect.width / 2, y: rect.y - rect.height / 2, width: rect.width, height: rect.height};
    const early = await page.screenshot({clip});
    await page.waitForTimeout(700);
    const later = await page.screenshot({clip});
    assert.ok(!early.equals(later), "the picture in the clip's place moves: the clip is drawn as it plays");
    await web.screenshot(page, "quiz_video.png");

    await web.tap(page, `Canvas/Game/Options/${question.correctAns}`);
    await web.waitInPage(page, "the score after the right country",
                         () => window.puzzleAtlas.query('query object "Canvas/Game/Score"').text === "Score:50");
  });
});
