// Offline play: once the service worker reports every content file kept, the game starts again
// with the browser offline and its server gone, and a scene it never loaded before still opens.
// This file serves the site itself, so that it can stop the server halfway. On a connection
// that asks to save data only the scenes visited are kept, each as it is visited. A first visit
// downloads each file once: the worker keeps what the page fetched, and what it asks for again
// the server confirms (304) without sending it.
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
    server = await startServer(web.siteDir(), {log: true});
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
    const sent = new Map();
    for (const a of server.answers)
      if (a.method === "GET" && a.bytes > 0) sent.set(a.path, (sent.get(a.path) || 0) + 1);
    const twice = [...sent].filter(([, n]) => n > 1).map(([p, n]) => `${p} (${n} times)`);
    assert.deepEqual(twice, [], "files whose bytes were sent more than once");
    assert.ok(sent.size > 100, `${sent.size} files sent: the whole game`);
    // The worker keeps the content the page fetched without even asking for it again.
    const asked = new Map();
    for (const a of server.answers) if (a.path.startsWith("/content/")) asked.set(a.path, (asked.get(a.path) || 0) + 1);
    assert.deepEqual([...asked].filter(([, n]) => n > 1).map(([p]) => p), [], "content asked for twice");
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

describe("a connection that saves data", () => {
  let browser;
  let page;

  before(async () => {
    browser = await web.launchBrowser();
    page = web.watchPage(await (await web.newPhoneContext(browser)).newPage());
    await web.beforeEveryLoad(page, () =>
      Object.defineProperty(Navigator.prototype, "connection", {configurable: true, get: () => ({saveData: true})}));
  });
  after(() => browser?.close());

  // The site's paths in the worker's cache.
  const kept = () => page.evaluate(async () => {
    const name = (await caches.keys()).find((k) => k.startsWith("puzzle-atlas-"));
    const cache = name && (await caches.open(name));
    return cache ? (await cache.keys()).map((r) => new URL(r.url).pathname.replace(/^\//, "")) : [];
  });

  test("the visited scenes are kept, the rest of the game is not fetched", async () => {
    await web.openGame(page);
    const why = await page.evaluate((ms) => Promise.race([
      window.puzzleAtlas.offlineReady.then(() => "resolved", (e) => String(e.message || e)),
      new Promise((resolve) => setTimeout(() => resolve("not settled"), ms)),
    ]), 60000);
    assert.match(why, /saves data/, "offlineReady says why not everything is kept");
    const index = await page.evaluate(async () => (await fetch("content-index.json")).json());
    const levels = index.scenes["scenes/levels.json"];
    assert.ok(levels, "the level select's files are in the index");
    const start = new Set([...index.always, ...index.scenes[index.start]].map((f) => "content/" + f));
    const newForLevels = levels.map((f) => "content/" + f).filter((f) => !start.has(f));
    assert.ok(newForLevels.length > 0, "the level select needs files the menu does not");

    const first = new Set(await kept());
    assert.deepEqual([...start].filter((f) => !first.has(f)), [], "the start scene's files are kept");
    assert.ok(first.size < index.files.length / 2, `${first.size} of ${index.files.length} content files kept`);
    assert.deepEqual(newForLevels.filter((f) => first.has(f)), [], "no file of a scene not yet visited");

    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
    await web.waitInPage(page, "the level select's files in the cache", async (wanted) => {
      const name = (await caches.keys()).find((k) => k.startsWith("puzzle-atlas-"));
      const paths = new Set((await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)));
      return wanted.every((f) => paths.has(f));
    }, newForLevels, 30000);
  });
});

// Storage too small for the offline copy (chromium's devtools set the quota; the other engine
// has no such switch): offlineReady is refused, said once in the log and on screen, and the
// game plays on.
describe("storage too small for offline play", {skip: web.firefox && "needs chromium's devtools"}, () => {
  let browser;
  let server;
  before(async () => {
    server = await startServer(web.siteDir(), {log: true});
    browser = await web.launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test("a quota of 200 kB: offline play says once that it is not ready", async () => {
    const context = await web.newPhoneContext(browser);
    const page = web.watchPage(await context.newPage());
    const devtools = await context.newCDPSession(page);
    await devtools.send("Storage.overrideQuotaForOrigin",
                        {origin: new URL(server.url).origin, quotaSize: 200 * 1024});
    await web.openGame(page, {url: server.url});
    const why = await page.evaluate((ms) => Promise.race([
      window.puzzleAtlas.offlineReady.then(() => "resolved", (e) => String(e.message || e)),
      new Promise((resolve) => setTimeout(() => resolve("not settled"), ms)),
    ]), 60000);
    assert.match(why, /could not be kept|quota|storage/i, why);
    const said = page.problems.filter((p) => p.startsWith("offline play is not ready"));
    assert.equal(said.length, 1, page.problems.join("\n"));
    const shown = await page.evaluate(() => {
      const status = document.getElementById("status");
      return status.hidden ? "" : status.textContent;
    });
    assert.match(shown, /^Offline play is not ready/);
    await web.tap(page, "Play");
    await web.waitForScene(page, "Levels");
  });
});
