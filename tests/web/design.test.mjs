// The game's looks on a phone: the menu's buttons are rounded plates over a soft shadow, the
// title keeps a light outline over the world map, and after a scene change the cover between
// scenes is gone, so the level select shows its own sky.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";
import {decodePng} from "./png.mjs";

// The design's colours (tools/scenes/design.h), as 8-bit channels.
const leaf = [38, 123, 75];
const panel = [255, 255, 255];
const sky = [189, 224, 245];
const ink = [31, 45, 61];

const near = (c, want, tolerance = 10) => c.every((v, i) => Math.abs(v - want[i]) <= tolerance);

// A screenshot of an element's rectangle and `margin` CSS pixels around it, with a reader of
// its colours in CSS pixels from the element's centre (y down).
async function around(page, path, margin) {
  const e = await web.locate(page, path);
  const clip = {x: e.x - e.width / 2 - margin, y: e.y - e.height / 2 - margin,
                width: e.width + 2 * margin, height: e.height + 2 * margin};
  const png = decodePng(await page.screenshot({clip}));
  const k = png.width / clip.width;  // device pixels per CSS pixel
  return {e, colourAt: (dx, dy) => png.at((clip.width / 2 + dx) * k, (clip.height / 2 + dy) * k),
          png, k};
}

describe("the design's looks on a phone", () => {
  let browser;
  let page;

  before(async () => {
    ({browser, page} = await web.openGameOnPhone());
    await web.frames(page, 30);  // the menu's first scene has no cover; let its sprites arrive
  });
  after(() => browser?.close());

  test("the Play button is a rounded plate in the primary colour over a soft shadow", async () => {
    const {e, colourAt} = await around(page, "Play", 10);
    const w = e.width / 2, h = e.height / 2;
    assert.ok(near(colourAt(w / 2, 0), leaf), `the plate: ${colourAt(w / 2, 0)}`);
    assert.ok(!near(colourAt(w - 1.5, h - 1.5), leaf, 40), `the corner is round: ${colourAt(w - 1.5, h - 1.5)}`);
    assert.ok(near(colourAt(w - 1.5, 0), leaf, 30), "the straight edge reaches the rectangle's side");
    const under = colourAt(0, h + 3);
    assert.ok(under[0] < panel[0] - 12, `a shadow under the plate on the white panel: ${under}`);
  });

  test("the title's letters are outlined in white where they lie on the map", async () => {
    const {png} = await around(page, "Title", 0);
    let white = 0, dark = 0;
    for (let y = 0; y < png.height; y += 2) {
      for (let x = 0; x < png.width; x += 2) {
        const c = png.at(x, y);
        if (near(c, [255, 255, 255], 12)) ++white;
        if (near(c, ink, 30)) ++dark;
      }
    }
    assert.ok(dark > 1000, `the ink letters: ${dark} samples`);
    assert.ok(white > 300, `their white outline: ${white} samples`);
  });

  test("after the change to the level select the cover is gone", async () => {
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await page.waitForTimeout(600);  // longer than the reveal
    const png = decodePng(await page.screenshot({clip: {x: 5, y: 200, width: 4, height: 4}}));
    assert.ok(near(png.at(1, 1), sky, 6), `the sky shows: ${png.at(1, 1)}`);
    assert.deepEqual(page.problems, [], "the page reported no errors");
  });
});
