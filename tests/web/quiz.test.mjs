// The quiz in the browser, by taps: the menu's Quiz button, the Capitals category, then the
// right answer (the score goes up and the next question comes) and a wrong one (a life is lost,
// the right answer shows under the question); the game over lists the questions missed, and
// Try again plays Capitals once more. Which option is right is read from the category file the
// site serves.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const category = "Canvas/Menu/Holder/CategoryButton";  // the first category's button: Capitals
const text = async (page, objectPath) => (await web.query(page, `query object "${objectPath}"`)).text;

describe("a quiz question answered by tapping", () => {
  let browser;
  let page;
  let questions;

  before(async () => {
    const file = path.join(web.siteDir(), "content/quiz/categories/capitals.json");
    questions = new Map(JSON.parse(fs.readFileSync(file, "utf8")).questions.map((q) => [q.questionInfo, q]));
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  // The question on screen, as its category file has it.
  async function shownQuestion() {
    const info = await web.waitInPage(page, "a question on screen", () => {
      const answer = window.puzzleAtlas.query('query object "Canvas/Game/Info"');
      return answer.activeInHierarchy && answer.text ? answer.text : null;
    });
    const q = questions.get(info);
    assert.ok(q, `the shown question ${JSON.stringify(info)} is one of the Capitals category`);
    return q;
  }

  test("the menu's Quiz button opens the categories", async () => {
    await web.tap(page, "Quiz");
    await web.waitForScene(page, "GameScene");
    await web.waitInPage(page, "the category buttons", (p) => window.puzzleAtlas.locate(p)?.active, category);
    assert.equal(await text(page, `${category}/Title`), "Capitals");
  });

  test("the right answer scores and brings the next question; a wrong one costs a life", async () => {
    await web.tap(page, category);
    const first = await shownQuestion();
    assert.equal((await web.locate(page, "Canvas/Menu")).active, false, "the category menu gives way to the game");

    // An option button carries its answer's text as its name.
    await web.tap(page, `Canvas/Game/Options/${first.correctAns}`);
    await web.waitInPage(page, "the score after a right answer",
                         () => window.puzzleAtlas.query('query object "Canvas/Game/Score"').text === "Score:50");
    const second = await web.waitInPage(page, "the next question", (before) => {
      const info = window.puzzleAtlas.query('query object "Canvas/Game/Info"').text;
      return info && info !== before ? info : null;
    }, first.questionInfo);
    assert.notEqual(second, first.questionInfo);
    await web.screenshot(page, "quiz_answered.png");

    const next = await shownQuestion();
    const wrong = next.options.find((o) => o !== next.correctAns);
    const lifeColour = () => web.query(page, 'query object "Canvas/Game/Lives/Life2"').then((a) => a.color);
    const before = await lifeColour();
    await web.tap(page, `Canvas/Game/Options/${wrong}`);
    await web.waitInPage(page, "the last life to turn red after a wrong answer", () => {
      const c = window.puzzleAtlas.query('query object "Canvas/Game/Lives/Life2"').color;
      return c[0] === 1 && c[1] === 0 && c[2] === 0;
    });
    assert.notDeepEqual(before, [1, 0, 0, 1], "the life was not red before");
    assert.equal(await text(page, "Canvas/Game/Score"), "Score:50", "a wrong answer scores nothing");
  });

  test("a wrong answer tells the right one; the game over lists it and Try again plays on", async () => {
    // The last test's wrong answer is told until its next question comes.
    await web.waitInPage(page, "the next question", () =>
      window.puzzleAtlas.query('query object "Canvas/Game/Answer"').text === "");
    const missed = [];
    let last = "";
    while (missed.length < 2) {  // the third life is left from the test before
      const info = await web.waitInPage(page, "a new question", (before) => {
        const a = window.puzzleAtlas.query('query object "Canvas/Game/Info"');
        return a.activeInHierarchy && a.text && a.text !== before ? a.text : null;
      }, last);
      last = info;
      const q = questions.get(info);
      await web.tap(page, `Canvas/Game/Options/${q.options.find((o) => o !== q.correctAns)}`);
      // Shown for the pause before the next question: looked for in every frame.
      await web.waitInPage(page, "the right answer under the question", (t) =>
        window.puzzleAtlas.query('query object "Canvas/Game/Answer"').text === t, `The answer: ${q.correctAns}`);
      missed.push(q);
    }
    await web.waitInPage(page, "the game-over panel", () => window.puzzleAtlas.locate("Canvas/Over")?.active);
    const list = await text(page, "Canvas/Over/Missed");
    for (const q of missed) assert.ok(list.includes(`${q.questionInfo}\nThe answer: ${q.correctAns}`), list);
    assert.equal((await web.locate(page, "Canvas/Over/Time Up")).active, false, "no time-out");

    await web.tap(page, "Canvas/Over/Try again");
    await web.waitInPage(page, "a fresh game of the same category", () =>
      window.puzzleAtlas.locate("Canvas/Game")?.active && !window.puzzleAtlas.locate("Canvas/Over")?.active);
    await shownQuestion();  // one of Capitals
    assert.equal(await text(page, "Canvas/Game/Score"), "Score:0");
  });
});
