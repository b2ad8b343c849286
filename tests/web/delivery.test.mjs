// Compressed delivery: the site server sends the game's code and the page's text files as the
// brotli (or gzip) copies that the site tool wrote, as the browser's Accept-Encoding asks, and
// the game starts from them. The byte counts are the browser's own resource timing.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";

describe("compressed delivery", () => {
  let browser;
  let page;
  const responses = new Map();  // path -> {accepted, encoding}
  const pending = [];

  before(async () => {
    browser = await web.launchBrowser();
    page = web.watchPage(await (await web.newPhoneContext(browser)).newPage());
    page.on("response", (r) => {
      const url = new URL(r.url());
      if (url.origin !== new URL(web.siteUrl()).origin) return;
      // Playwright names the headers the network stack adds (Accept-Encoding) in allHeaders().
      const request = r.request();
      pending.push((request.allHeaders ? request.allHeaders() : Promise.resolve(request.headers())).then((h) =>
        responses.set(url.pathname.slice(1), {accepted: h["accept-encoding"] || "", encoding: r.headers()["content-encoding"]})));
    });
    await web.openGame(page);
    await Promise.all(pending);
  });
  after(() => browser?.close());

  test("the WebAssembly arrives compressed and runs", async () => {
    const wasm = responses.get("puzzle-atlas.wasm");
    assert.ok(wasm, `the page fetched the WebAssembly (responses: ${[...responses.keys()].join(", ")})`);
    const expected = /\bbr\b/.test(wasm.accepted) ? "br" : "gzip";
    assert.match(wasm.accepted, /\b(br|gzip)\b/, "the browser takes brotli or gzip");
    assert.equal(wasm.encoding, expected, `sent for Accept-Encoding ${JSON.stringify(wasm.accepted)}`);
    console.log(`${web.engine} asked for ${JSON.stringify(wasm.accepted)} and got the WebAssembly as ${wasm.encoding}`);
    if (!web.firefox) assert.equal(expected, "br", "chromium takes brotli");

    const sizes = await page.evaluate(() => {
      const e = performance.getEntriesByType("resource").find((r) => r.name.endsWith("/puzzle-atlas.wasm"));
      return e && {encoded: e.encodedBodySize, decoded: e.decodedBodySize};
    });
    const file = path.join(web.siteDir(), "puzzle-atlas.wasm");
    const copy = file + (expected === "br" ? ".br" : ".gz");
    assert.deepEqual(sizes, {encoded: fs.statSync(copy).size, decoded: fs.statSync(file).size},
                     "the bytes on the wire are the compressed copy's; the browser unpacked the whole file");
    assert.equal(await web.scene(page), "Menu", "the game runs");
    assert.ok(await page.evaluate(() => window.puzzleAtlas.drawn()) > 0, "and has drawn");
  });

  test("the page's text files arrive compressed too; pictures and sounds as they are", () => {
    for (const f of ["index.html", "boot.js", "puzzle-atlas.js", "content-index.json", "content/scenes/menu.json"]) {
      const r = responses.get(f === "index.html" ? "" : f);
      assert.ok(r, `${f} was fetched`);
      assert.ok(["br", "gzip"].includes(r.encoding), `${f} came as ${r.encoding}`);
    }
    for (const [f, r] of responses)
      if (/\.(png|ogg|webm)$/.test(f)) assert.equal(r.encoding, undefined, `${f} is sent as it is`);
  });
});
