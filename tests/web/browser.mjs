// What the browser tests share: a browser on a phone held sideways, the game's page and its
// test hook (window.puzzleAtlas), and a finger: taps on the game's own buttons and drags as
// touch events. Every wait is bounded and says what it waited for.
//
// Two engines: headless chromium driven by playwright-core (the default), and firefox-esr driven
// by puppeteer-core over WebDriver BiDi (PA_WEB_BROWSER=firefox), in a real window on the
// display (Xvfb in the tests): without a display, firefox's headless mode gives a page no
// WebGL. The helpers below hide where the two drivers differ; a test that uses a driver's page
// directly keeps to what both offer (evaluate, touchscreen.tap, reload, screenshot).
//
// run.sh sets the environment: PA_WEB_URL (the served site), PA_WEB_SITE (its folder),
// PA_WEB_MODULES (where the npm packages are installed), PA_CHROMIUM or PA_FIREFOX,
// PA_WEB_BROWSER, PA_WEB_SCREENSHOTS.
import {createRequire} from "node:module";
import fs from "node:fs";
import path from "node:path";

function env(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the browser tests with tests/web/run.sh`);
  return value;
}

export const siteUrl = () => env("PA_WEB_URL");
export const siteDir = () => env("PA_WEB_SITE");

export const engine = process.env.PA_WEB_BROWSER || "chromium";
if (engine !== "chromium" && engine !== "firefox") throw new Error(`PA_WEB_BROWSER=${engine}: chromium or firefox`);
export const firefox = engine === "firefox";
const modules = createRequire(path.join(env("PA_WEB_MODULES"), "/"));

// Firefox's preferences for the tests: touch events on (a desktop without a touch screen has
// them off), sound to a stand-in output (a machine without a sound device would hold every
// audio context suspended), no calls home.
const firefoxPrefs = {
  "dom.w3c_touch_events.enabled": 1,
  "media.cubeb.force_mock_context": true,
  "app.update.enabled": false,
  "browser.shell.checkDefaultBrowser": false,
  "datareporting.policy.dataSubmissionEnabled": false,
  "toolkit.telemetry.enabled": false,
  "network.connectivity-service.enabled": false,
  "network.captive-portal-service.enabled": false,
  "extensions.update.enabled": false,
  "browser.safebrowsing.malware.enabled": false,
  "browser.safebrowsing.phishing.enabled": false,
};

// Firefox writes a new profile at every start; on a busy machine its WebDriver session can take
// longer to open than the driver waits. A start that fails (the driver then ends the browser)
// is tried once more.
async function launchFirefox() {
  const options = {browser: "firefox", executablePath: env("PA_FIREFOX"), headless: false,
                   extraPrefsFirefox: firefoxPrefs, protocolTimeout: 120000};
  try {
    return await modules("puppeteer-core").launch(options);
  } catch (e) {
    console.log(`# firefox-esr did not start (${e.message.split("\n")[0]}); trying once more`);
    return modules("puppeteer-core").launch(options);
  }
}

// Only loopback is reachable here: the browser is kept from calling home.
export function launchBrowser() {
  if (firefox) return launchFirefox();
  return modules("playwright-core").chromium.launch({
    executablePath: env("PA_CHROMIUM"),
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run", "--disable-quic"],
  });
}

// A phone in landscape: 844x390 CSS pixels at three device pixels each, touch only.
export const phone = {
  viewport: {width: 844, height: 390},
  screen: {width: 844, height: 390},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  serviceWorkers: "allow",
};

// A browser context of the phone's shape. Its newPage() and setOffline(on) work in either
// engine (in firefox every page of the context gets the phone's viewport and touch).
export async function newPhoneContext(browser) {
  if (!firefox) return browser.newContext(phone);
  const context = await browser.createBrowserContext();
  const pages = [];
  let offline = false;
  return {
    async newPage() {
      const page = await context.newPage();
      await page.setViewport({...phone.viewport, deviceScaleFactor: phone.deviceScaleFactor, isMobile: true,
                              hasTouch: true, isLandscape: phone.viewport.width > phone.viewport.height});
      if (offline) await page.setOfflineMode(true);
      pages.push(page);
      return page;
    },
    async setOffline(on) {
      offline = on;
      for (const page of pages) await page.setOfflineMode(on);
    },
    close: () => context.close(),
  };
}

// Runs `fn` in the page before its own scripts, at every load from now on.
export function beforeEveryLoad(page, fn, arg) {
  return firefox ? page.evaluateOnNewDocument(fn, arg) : page.addInitScript(fn, arg);
}

// The page's console errors and uncaught exceptions, for failure messages.
export function watchPage(page) {
  const problems = [];
  page.on("console", (m) => m.type() === "error" && problems.push(m.text()));
  page.on("pageerror", (e) => problems.push(String(e.message || e)));
  page.problems = problems;
  return page;
}

function problemsOf(page) {
  const p = page.problems || [];
  return p.length ? `\n  the page reported:\n    ${p.slice(-8).join("\n    ")}` : "";
}

// How long a wait may take before the test calls it a hang. Only a hang reaches it: a wait is
// for something that must happen, and a slow machine (two cores, software-drawn WebGL) only
// takes longer.
export const hangGuard = 60000;

// Waits until fn(arg) returns something truthy in the page (polled every animation frame);
// resolves to it. `what` names the wait in the error, which also shows the active scene.
export async function waitInPage(page, what, fn, arg, timeout = hangGuard) {
  try {
    const handle = firefox ? await page.waitForFunction(fn, {timeout, polling: "raf"}, arg)
                           : await page.waitForFunction(fn, arg, {timeout, polling: "raf"});
    return await handle.jsonValue();
  } catch (e) {
    let scene = "unknown";
    try {
      scene = await page.evaluate(() => (window.puzzleAtlas ? window.puzzleAtlas.scene() : "no hook"));
    } catch {
      // the page is gone or busy; the scene stays unknown
    }
    throw new Error(`waited ${timeout / 1000} s for ${what} (active scene: ${JSON.stringify(scene)}): ` +
                    `${e.message.split("\n")[0]}${problemsOf(page)}`);
  }
}

// Opens the game (the served site, or `url`), or reloads it, and waits for its first frame.
export async function openGame(page, {url = siteUrl(), reload = false, timeout = 60000} = {}) {
  try {
    if (reload) await page.reload({waitUntil: "load", timeout});
    else await page.goto(url, {waitUntil: "load", timeout});
  } catch (e) {
    throw new Error(`${reload ? "reloading" : "opening"} the page failed: ${e.message.split("\n")[0]}`);
  }
  await waitInPage(page, "window.puzzleAtlas", () => !!window.puzzleAtlas, undefined, timeout);
  try {
    await page.evaluate((ms) => Promise.race([
      window.puzzleAtlas.ready,
      new Promise((_, reject) => setTimeout(() => reject(new Error("not resolved")), ms)),
    ]), timeout);
  } catch (e) {
    const status = await page.evaluate(() => document.getElementById("status")?.textContent ?? "");
    throw new Error(`the game drew no first frame within ${timeout / 1000} s ` +
                    `(page status: ${JSON.stringify(status)}): ${e.message}${problemsOf(page)}`);
  }
}

// A fresh browser with the game open on a phone, where most test files start.
export async function openGameOnPhone() {
  const browser = await launchBrowser();
  const page = watchPage(await (await newPhoneContext(browser)).newPage());
  await openGame(page);
  return {browser, page};
}

export function scene(page) {
  return page.evaluate(() => window.puzzleAtlas.scene());
}

export function waitForScene(page, name, timeout = hangGuard) {
  return waitInPage(page, `the scene "${name}"`, (n) => window.puzzleAtlas.scene() === n, name, timeout);
}

export function query(page, line) {
  return page.evaluate((l) => window.puzzleAtlas.query(l), line);
}

export function locate(page, objectPath) {
  return page.evaluate((p) => window.puzzleAtlas.locate(p), objectPath);
}

export function pieces(page) {
  return page.evaluate(() => window.puzzleAtlas.pieces());
}

// Lets the game run `count` frames, so that it sees one touch event before the next. A page
// whose game waits for nothing runs no frames of its own: these are asked for.
export async function frames(page, count = 2) {
  const ran = await page.evaluate(async ([n, guard]) => {
    window.puzzleAtlas.runFrames(n);
    const start = window.puzzleAtlas.frame();
    const until = performance.now() + guard;
    while (window.puzzleAtlas.frame() < start + n && performance.now() < until)
      await new Promise((r) => requestAnimationFrame(r));
    return window.puzzleAtlas.frame() - start;
  }, [count, hangGuard]);
  if (ran < count) throw new Error(`the game ran ${ran} of ${count} frames in ${hangGuard / 1000} s${problemsOf(page)}`);
}

// Taps the button on the object at `objectPath` once it is shown and takes taps.
export async function tap(page, objectPath, timeout = hangGuard) {
  const at = await waitInPage(page, `"${objectPath}" to be shown and interactable`, (p) => {
    const o = window.puzzleAtlas.locate(p);
    return o && o.active && o.interactable !== false ? o : null;
  }, objectPath, timeout);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// A finger drag in CSS pixels of the page: touch start, `steps` moves, touch end, with game
// frames between them (in chromium through the DevTools protocol, as Playwright's touchscreen
// only taps; in firefox as BiDi pointer actions of pointer type touch).
export async function drag(page, from, to, steps = 8) {
  if (firefox) {
    const finger = await page.touchscreen.touchStart(from.x, from.y);
    await frames(page, 2);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await finger.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      await frames(page, 1);
    }
    await finger.end();
    await frames(page, 2);
    return;
  }
  const cdp = await touchSession(page);
  const point = (p) => [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: point(from)});
  await frames(page, 2);
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    const p = {x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t};
    await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: point(p)});
    await frames(page, 1);
  }
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await frames(page, 2);
}

const sessions = new WeakMap();
async function touchSession(page) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  return sessions.get(page);
}

// Drags every loose piece of the board home with a finger and waits until all are placed. A
// finger picks up whatever lies on top, so a piece under another may take a second try: the
// loose piece tried least goes next.
export async function placeAllPieces(page, timeout = 5 * hangGuard) {
  const deadline = Date.now() + timeout;
  const tries = new Map();
  let board = await waitInPage(page, "the board's pieces", () => {
    const p = window.puzzleAtlas.pieces();
    return p.length ? p : null;
  });
  while (board.some((p) => !p.placed)) {
    const loose = board.filter((p) => !p.placed);
    if (Date.now() > deadline)
      throw new Error(`pieces still loose after ${timeout / 1000} s: ` +
                      loose.map((p) => `${p.path} (${tries.get(p.path) || 0} drags)`).join(", "));
    const piece = loose.reduce((a, b) => ((tries.get(b.path) || 0) < (tries.get(a.path) || 0) ? b : a));
    tries.set(piece.path, (tries.get(piece.path) || 0) + 1);
    await drag(page, {x: piece.x, y: piece.y}, {x: piece.homeX, y: piece.homeY});
    board = await pieces(page);
  }
  return board;
}

export async function screenshot(page, name) {
  const dir = env("PA_WEB_SCREENSHOTS");
  fs.mkdirSync(dir, {recursive: true});
  const file = path.join(dir, name);
  await page.screenshot({path: file});
  return file;
}
