// The page's screen and fingers: the game draws again when the browser gives back a WebGL
// context it took away; the canvas follows rotation at the device's pixel density (at most 2
// device pixels per CSS pixel unless the address asks for more) and taps still land on the
// buttons they are over; the first finger holds the pointer while a
// second one comes and goes; a drag never scrolls the page.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

const canvasSize = (page) => page.evaluate(() => {
  const c = document.getElementById("canvas");
  return {width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight};
});

describe("the screen and the fingers", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
  });
  after(() => browser?.close());

  test("the game draws again after the browser takes its WebGL context away and gives it back", async () => {
    const play = await web.locate(page, "Play");
    const clip = {x: play.x - play.width / 2, y: play.y - play.height / 2, width: play.width, height: play.height};
    const shown = await page.screenshot({clip});
    await page.evaluate(() => {
      const gl = document.getElementById("canvas").getContext("webgl");
      window.loseContext = gl.getExtension("WEBGL_lose_context");
      window.loseContext.loseContext();
    });
    await web.waitInPage(page, "the context to be lost",
                         () => document.getElementById("canvas").getContext("webgl").isContextLost());
    await web.frames(page, 3);
    const notice = () => page.evaluate(() => {
      const status = document.getElementById("status");
      return status.hidden ? "" : status.textContent;
    });
    assert.match(await notice(), /picture is lost/, "a black canvas is explained");
    await page.evaluate(() => window.loseContext.restoreContext());
    await web.waitInPage(page, "the context to come back",
                         () => !document.getElementById("canvas").getContext("webgl").isContextLost());
    await web.frames(page, 5);
    assert.equal(await notice(), "", "the notice goes with the picture's return");
    assert.ok(shown.equals(await page.screenshot({clip})), "the Play button looks as it did before");
    assert.deepEqual(page.problems, [], "the page reported no errors");
  });

  test("the canvas follows rotation in device pixels, and taps land where they are shown", async () => {
    for (const [width, height] of [[390, 844], [844, 390]]) {
      await page.setViewportSize({width, height});
      // The phone has 3 device pixels per CSS pixel; the game draws at most 2.
      await web.waitInPage(page, `a ${width}x${height} canvas at 2 device pixels per CSS pixel`, ([w, h]) => {
        const c = document.getElementById("canvas");
        return c.width === w * 2 && c.height === h * 2;
      }, [width, height]);
      const size = await canvasSize(page);
      assert.deepEqual([size.cssWidth, size.cssHeight], [width, height], "the canvas fills the page");
    }
    await page.setViewportSize({width: 390, height: 844});
    await web.frames(page, 3);
    const play = await web.locate(page, "Play");
    assert.ok(play.x > 0 && play.x < 390 && play.y > 0 && play.y < 844, `Play lies on the portrait page: ${JSON.stringify(play)}`);
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await page.setViewportSize({width: 844, height: 390});
  });

  test("a second finger neither takes the piece nor stops the first one's drag", async () => {
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    // A loose piece that a finger on its position takes: the one drawn on top there.
    const piece = await web.waitInPage(page, "a loose piece on top where it lies", () =>
      window.puzzleAtlas.pieces().find((p) => !p.placed && window.puzzleAtlas.topPiece(p.x, p.y) === p.path));
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
    const first = (x, y) => ({x, y, id: 1});
    const second = {x: 20, y: 370, id: 2};  // a corner of the sea, away from every piece

    await touch("touchStart", [first(piece.x, piece.y)]);
    await web.frames(page, 2);
    await touch("touchStart", [first(piece.x, piece.y), second]);
    await web.frames(page, 2);
    const steps = 6;
    for (let i = 1; i <= steps; ++i) {
      const x = piece.x + (piece.homeX - piece.x) * (i / steps), y = piece.y + (piece.homeY - piece.y) * (i / steps);
      await touch("touchMove", [first(x, y), {...second, x: second.x + 3 * i}]);
      await web.frames(page, 1);
    }
    await touch("touchEnd", [first(piece.homeX, piece.homeY)]);  // the second finger lifts
    await web.frames(page, 2);
    await touch("touchEnd", []);
    await web.frames(page, 2);

    const after = (await web.pieces(page)).find((p) => p.path === piece.path);
    assert.equal(after.placed, true, `${piece.path} was dragged home by the first finger`);
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1],
                     "the page neither scrolled nor zoomed");
  });

  test("?max-pixel-ratio=3 in the address draws at the phone's full density", async () => {
    await web.openGame(page, {url: web.siteUrl() + "?max-pixel-ratio=3"});
    await web.waitInPage(page, "an 844x390 canvas at 3 device pixels per CSS pixel", () => {
      const c = document.getElementById("canvas");
      return c.width === 844 * 3 && c.height === 390 * 3;
    });
  });
});
