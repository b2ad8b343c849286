// Takes the README's phone screenshots of what the quiz teaches into docs/screenshots/, on a
// phone held either way (844x390 and 390x844 CSS pixels at three device pixels each) in
// headless Chromium: a wrong answer to a capitals question with the right answer under it and
// the country's outline beside it (web_quiz_answer_*), and the game over after the time ran
// out, with "Time's up!" and the questions missed (web_quiz_missed_time_up_*). Runs through
// the browser tests' harness:
//   tests/web/run.sh [--no-build] --lane chromium tools/design/quiz_phone_screenshots.mjs
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, describe, test} from "node:test";

import * as web from "../../tests/web/browser.mjs";

const out = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../docs/screenshots");
const category = "Canvas/Menu/Holder/CategoryButton";
const ways = [[844, 390], [390, 844]];

async function turn(page, [width, height]) {
  await page.setViewportSize({width, height});
  await web.waitInPage(page, `a ${width}x${height} page`, ([w, h]) =>
    window.innerWidth === w && window.innerHeight === h, [width, height]);
  await web.frames(page, 4);
}

describe("phone screenshots of the quiz's teaching", () => {
  let browser;
  let page;

  before(async () => {
    fs.mkdirSync(out, {recursive: true});
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("a wrong answer's right answer, then Time's up! and the questions missed", async () => {
    const file = path.join(web.siteDir(), "content/quiz/categories/capitals.json");
    const questions = new Map(JSON.parse(fs.readFileSync(file, "utf8")).questions.map((q) => [q.questionInfo, q]));
    await web.tap(page, "Quiz");
    await web.waitForScene(page, "GameScene", 60000);
    await web.waitInPage(page, "the category buttons", (p) => window.puzzleAtlas.locate(p)?.active, category);
    await web.tap(page, category);
    let shown = "";
    // The answer shows for the pause before the next question (0.4 s): a picture counts when
    // the same answer is still on screen once it is taken, else the next question is tried.
    for (const way of ways) {
      await turn(page, way);
      for (let tries = 0; ; ++tries) {
        shown = await web.waitInPage(page, "a new question", (last) => {
          const a = window.puzzleAtlas.query('query object "Canvas/Game/Info"');
          return a.activeInHierarchy && a.text && a.text !== last ? a.text : null;
        }, shown);
        const q = questions.get(shown);
        await web.tap(page, `Canvas/Game/Options/${q.options.find((o) => o !== q.correctAns)}`);
        const told = `The answer: ${q.correctAns}`;
        await web.waitInPage(page, "the right answer", (t) =>
          window.puzzleAtlas.query('query object "Canvas/Game/Answer"').text === t, told);
        await page.screenshot({path: path.join(out, `web_quiz_answer_${way[0]}x${way[1]}.png`)});
        if ((await web.query(page, 'query object "Canvas/Game/Answer"')).text === told) break;
        if (tries > 0) throw new Error("the right answer went before its picture was taken twice");
      }
    }
    await web.waitInPage(page, "Time's up!", () =>
      window.puzzleAtlas.locate("Canvas/Over/Time Up")?.active, undefined, 90000);
    for (const way of ways) {
      await turn(page, way);
      await page.screenshot({path: path.join(out, `web_quiz_missed_time_up_${way[0]}x${way[1]}.png`)});
    }
  });
});
