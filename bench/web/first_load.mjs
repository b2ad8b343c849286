// The web build's first load: how big the code is (raw, gzip and brotli, as a server could send
// it), how many bytes the page fetches before its first frame, and how long a cold start takes
// to the first frame that takes taps, in headless chromium on the browser tests' phone profile.
// Served from loopback, so the time is the browser's work (compiling, starting, fetching the
// start scene's files), with no network delay in it.
//
// Usage: node bench/web/first_load.mjs [--site build/web/site] [--loads 5] [--json FILE]
// --json writes the figures to FILE too (bench/run_all reads them).
// Needs playwright-core in build/web-tests/node_modules (tests/web/run.sh installs it) and
// chromium on PATH.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import zlib from "node:zlib";

const root = fileURLToPath(new URL("../..", import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = path.resolve(option("--site", path.join(root, "build/web/site")));
const loads = Number(option("--loads", 5));
if (!fs.existsSync(path.join(site, "index.html"))) {
  console.error(`first_load: ${site} has no index.html (scripts/build_web makes it)`);
  process.exit(1);
}

process.env.PA_WEB_MODULES ??= path.join(root, "build/web-tests/node_modules");
process.env.PA_CHROMIUM ??= execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
const web = await import("../../tests/web/browser.mjs");
const {startServer} = await import("../../tests/web/site_server.mjs");

const kib = (n) => (n / 1024).toFixed(1) + " KiB";

// The code as it lies, and as gzip -9 and brotli at the highest quality would send it.
function codeSizes() {
  return ["puzzle-atlas.wasm", "puzzle-atlas.js"].map((name) => {
    const bytes = fs.readFileSync(path.join(site, name));
    return {
      name,
      raw: bytes.length,
      gzip: zlib.gzipSync(bytes, {level: 9}).length,
      brotli: zlib.brotliCompressSync(bytes, {
        params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length},
      }).length,
    };
  });
}

// Notes the moment the first frame was drawn, before the page's own script sets up its hook.
function markFirstFrame() {
  let hook;
  Object.defineProperty(window, "puzzleAtlas", {
    configurable: true,
    get: () => hook,
    set(value) {
      hook = value;
      value.ready.then(() => (window.firstFrameAt = performance.now()));
    },
  });
}

// One cold load in a fresh context: the time to the first frame (ms from the navigation's
// start) and what was fetched until then.
async function coldLoad(browser, url) {
  const context = await web.newPhoneContext(browser);
  try {
    await context.addInitScript(markFirstFrame);
    const page = web.watchPage(await context.newPage());
    await web.openGame(page, {url});
    await web.waitInPage(page, "the first frame's time", () => window.firstFrameAt);
    return await page.evaluate(() => {
      const until = window.firstFrameAt;
      const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
        .filter((e) => e.responseEnd <= until);
      const kind = (e) => {
        const p = new URL(e.name).pathname;
        if (/puzzle-atlas\.(js|wasm)$/.test(p)) return "code";
        if (p.includes("/content/") || p.endsWith("content-index.json")) return "content";
        return "page";
      };
      const bytes = {code: 0, content: 0, page: 0};
      for (const e of entries) bytes[kind(e)] += e.transferSize;
      return {ms: until, files: entries.length, bytes};
    });
  } finally {
    await context.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const sizes = codeSizes();
console.log("code:");
for (const s of sizes) console.log(`  ${s.name.padEnd(18)} raw ${kib(s.raw).padStart(10)}  gzip ${kib(s.gzip).padStart(10)}  brotli ${kib(s.brotli).padStart(10)}`);

const server = await startServer(site);
const browser = await web.launchBrowser();
try {
  const runs = [];
  for (let i = 0; i < loads; ++i) runs.push(await coldLoad(browser, server.url));
  const first = runs[0];
  const total = first.bytes.code + first.bytes.content + first.bytes.page;
  console.log(`before the first frame: ${first.files} files, ${kib(total)} ` +
              `(code ${kib(first.bytes.code)}, content ${kib(first.bytes.content)}, page ${kib(first.bytes.page)})`);
  console.log(`first interactive frame, ${loads} cold loads: median ${median(runs.map((r) => r.ms)).toFixed(0)} ms ` +
              `(${runs.map((r) => r.ms.toFixed(0)).join(", ")} ms)`);
  console.log(`chromium ${(await browser.version())}, ${web.phone.viewport.width}x${web.phone.viewport.height} at ` +
              `${web.phone.deviceScaleFactor}x, site ${path.relative(root, site) || site}`);
  const json = option("--json", null);
  if (json)
    fs.writeFileSync(json, JSON.stringify({code: sizes, loads, firstFiles: first.files, firstBytes: first.bytes,
                                           readyMs: runs.map((r) => r.ms), medianReadyMs: median(runs.map((r) => r.ms)),
                                           chromium: await browser.version()}));
} finally {
  await browser.close();
  await server.stop();
}
