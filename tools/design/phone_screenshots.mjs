// Takes the README's phone screenshots into docs/screenshots/phone_*.png: the game on an
// 844x390 phone at three device pixels per CSS pixel in headless Chromium, played by touch
// from the menu: the level select, Mexico's board under way and finished, the bus ride, a quiz
// question and the quiz's game over after three wrong answers. Runs through the browser tests' harness:
//   tests/web/run.sh [--no-build] tools/design/phone_screenshots.mjs
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, describe, test} from "node:test";

import * as web from "../../tests/web/browser.mjs";

const out = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../docs/screenshots");
const category = "Canvas/Menu/Holder/CategoryButton";

async function shot(page, name) {
  await page.waitForTimeout(500);  // past the fade between scenes
  await page.screenshot({path: path.join(out, `phone_${name}.png`)});
}

describe("phone screenshots", () => {
  let browser;
  let page;

  before(async () => {
    fs.mkdirSync(out, {recursive: true});
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("menu, level select and a board", async () => {
    await web.frames(page, 30);
    await shot(page, "menu");
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await shot(page, "levels");
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    const loose = await web.pieces(page);
    for (const p of loose.slice(0, 2)) await web.drag(page, {x: p.x, y: p.y}, {x: p.homeX, y: p.homeY});
    await shot(page, "board_under_way");
    await web.placeAllPieces(page);
    await web.waitInPage(page, "the completion panel", () => window.puzzleAtlas.locate("Complete")?.active);
    await page.waitForTimeout(250);  // the confetti in the air
    await page.screenshot({path: path.join(out, "phone_board_done.png")});
  });

  test("the bus ride", async () => {
    await web.openGame(page, {reload: true});
    await web.tap(page, "Mexico City");
    await web.waitForScene(page, "MexicoCity1");
    await web.frames(page, 30);
    await shot(page, "bus_ride");
  });

  test("a quiz question and the game over", async () => {
    const file = path.join(web.siteDir(), "content/quiz/categories/capitals.json");
    const questions = new Map(JSON.parse(fs.readFileSync(file, "utf8")).questions.map((q) => [q.questionInfo, q]));
    await web.openGame(page, {reload: true});
    await web.tap(page, "Quiz");
    await web.waitForScene(page, "GameScene");
    await web.waitInPage(page, "the category buttons", (p) => window.puzzleAtlas.locate(p)?.active, category);
    await web.tap(page, category);
    let shown = "";
    for (let wrong = 0; wrong < 3; ++wrong) {
      shown = await web.waitInPage(page, "a new question", (last) => {
        const a = window.puzzleAtlas.query('query object "Canvas/Game/Info"');
        return a.activeInHierarchy && a.text && a.text !== last ? a.text : null;
      }, shown);
      if (wrong === 0) await shot(page, "quiz_question");
      const q = questions.get(shown);
      await web.tap(page, `Canvas/Game/Options/${q.options.find((o) => o !== q.correctAns)}`);
    }
    await web.waitInPage(page, "the game-over panel", () => window.puzzleAtlas.locate("Canvas/Over")?.active);
    await shot(page, "quiz_game_over");
  });
});
