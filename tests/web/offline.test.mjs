// Offline play: once the service worker reports every content file kept, the game starts again
// with the browser offline and its server gone, and a scene it never loaded before still opens.
// This file serves the site itself, so that it can stop the server halfway.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import * as web from "./browser.mjs";
import {startServer} from "./site_server.mjs";

describe("the game without a network", () => {
  let browser;
  let context;
  let page;
  let server;

  before(async () => {
    server = await startServer(web.siteDir());
    browser = await web.launchBrowser();
    context = await web.newPhoneContext(browser);
    page = web.watchPage(await context.newPage());
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test("the first load keeps every file for offline play", async () => {
    await web.openGame(page, {url: server.url});
    const kept = await page.evaluate((ms) => Promise.race([
      window.puzzleAtlas.offlineReady.then(() => ({})),
      new Promise((resolve) => setTimeout(() => resolve({timedOut: true}), ms)),
    ]).catch((e) => ({error: String(e.message || e)})), 120000);
    assert.ok(!kept.timedOut, "puzzleAtlas.offlineReady did not resolve within 120 s");
    assert.ok(!kept.error, `offline caching failed: ${kept.error}`);
    // Every file of the content index, and the page and code, lie in the worker's caches.
    const missing = await page.evaluate(async () => {
      const index = await (await fetch("content-index.json")).json();
      const wanted = ["./", "puzzle-atlas.js", "puzzle-atlas.wasm", ...index.files.map((f) => "content/" + f)];
      const found = await Promise.all(wanted.map((f) => caches.match(new URL(f, location.href).href)));
      return wanted.filter((_, i) => !found[i]);
    });
    assert.deepEqual(missing, [], "files the worker has not kept");
  });

  test("offline and unserved, a reload starts at the menu and the level select opens", async () => {
    await context.setOffline(true);
    await server.stop();
    await web.openGame(page, {reload: true});
    assert.equal(await web.scene(page), "Menu");
    const online = await page.evaluate(() => navigator.onLine);
    assert.equal(online, false, "the page is offline");
    // The level select was never loaded before: its files come from the worker's cache.
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.tap(page, "Levels View/Content/Levels/Level 1");
    await web.waitForScene(page, "Mexico");
    assert.ok((await web.pieces(page)).length > 0, "Mexico's board has its pieces");
  });
});
