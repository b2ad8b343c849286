// Lighthouse's audit of the web build as a phone would load it: its default (mobile) preset,
// in Debian's chromium, against the site served on loopback by tools/web/serve.mjs. Each run
// starts a fresh browser (no cache, no service worker); the medians of the runs are printed:
// the four category scores, first contentful paint, largest contentful paint, speed index,
// total blocking time and the bytes transferred. The last run's full report is kept as JSON.
//
// With --tasks, the last run's trace is read too: the page's main-thread tasks of 20 ms and more,
// at their real (unthrottled) lengths, with the largest events inside each.
//
// Usage: bench/web/lighthouse.sh [--site DIR] [--runs N] [--tasks] [--json FILE]   (it installs
// lighthouse first). --json writes the medians and the machine's benchmarkIndex to FILE too.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = path.resolve(option("--site", path.join(root, "build/web/site")));
const runs = Number(option("--runs", 3));
const modules = option("--modules", path.join(root, "build/web-bench/node_modules"));
const reports = option("--reports", path.join(root, "build/web-bench"));
if (!fs.existsSync(path.join(site, "index.html"))) {
  console.error(`lighthouse: ${site} has no index.html (scripts/build_web makes it)`);
  process.exit(1);
}
if (!Number.isInteger(runs) || runs < 1) {
  console.error("lighthouse: --runs must be a whole number from 1");
  process.exit(2);
}

const require = createRequire(path.join(modules, "/"));
const load = async (name) => import(pathToFileURL(require.resolve(name)).href);
const lighthouse = (await load("lighthouse")).default;
const chromeLauncher = await load("chrome-launcher");
const {startServer} = await import("../../tests/web/site_server.mjs");
const chromePath = execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();

// Only loopback is reachable here: chromium is kept from calling home. Root needs --no-sandbox.
const chromeFlags = ["--headless=new", "--no-sandbox", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"];

async function audit(url) {
  const chrome = await chromeLauncher.launch({chromePath, chromeFlags, logLevel: "silent"});
  try {
    const result = await lighthouse(url, {port: chrome.port, output: "json", logLevel: "error"});
    return result;
  } finally {
    await chrome.kill();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const categories = ["performance", "accessibility", "best-practices", "seo"];
const figures = {
  "first-contentful-paint": (v) => (v / 1000).toFixed(1) + " s",
  "largest-contentful-paint": (v) => (v / 1000).toFixed(1) + " s",
  "speed-index": (v) => (v / 1000).toFixed(1) + " s",
  "total-blocking-time": (v) => Math.round(v) + " ms",
  "total-byte-weight": (v) => (v / 1024).toFixed(0) + " KiB",
};

// The trace's tasks on the page's main thread that took 20 ms or more, in the order they ran.
function longTasks(trace) {
  const events = trace.traceEvents;
  const lines = [];
  for (const main of events.filter((e) => e.name === "thread_name" && e.args.name === "CrRendererMain")) {
    const mine = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.dur);
    const tasks = mine.filter((e) => e.name === "RunTask");
    if (!tasks.length) continue;
    const start = Math.min(...tasks.map((t) => t.ts));
    for (const t of tasks.filter((t) => t.dur >= 20000)) {
      const inside = mine.filter((e) => e.ts >= t.ts && e.ts < t.ts + t.dur && e.name !== "RunTask" && e.dur >= 2000)
        .map((e) => `${e.name}${e.args?.data?.url ? " " + e.args.data.url.split("/").pop() : ""} ${(e.dur / 1000).toFixed(0)}`);
      lines.push(`  at ${((t.ts - start) / 1000).toFixed(0)} ms: ${(t.dur / 1000).toFixed(0)} ms (${inside.slice(0, 4).join(", ")})`);
    }
  }
  return lines;
}

const server = await startServer(site);
const lhrs = [];
let lastTrace = null;
try {
  for (let i = 0; i < runs; ++i) {
    const result = await audit(server.url);
    lhrs.push(result.lhr);
    lastTrace = result.artifacts.Trace;
    fs.writeFileSync(path.join(reports, "lighthouse-report.json"), result.report);
    const s = categories.map((c) => Math.round(result.lhr.categories[c].score * 100)).join(" / ");
    console.log(`run ${i + 1}: ${s}`);
  }
} finally {
  await server.stop();
}

const last = lhrs[lhrs.length - 1];
console.log(`lighthouse ${last.lighthouseVersion}, ${last.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0]}, ` +
            `${last.configSettings.formFactor} preset, ${runs} runs (medians):`);
for (const c of categories)
  console.log(`  ${last.categories[c].title.padEnd(26)} ${median(lhrs.map((l) => Math.round(l.categories[c].score * 100)))}`);
for (const [id, show] of Object.entries(figures))
  console.log(`  ${last.audits[id].title.padEnd(26)} ${show(median(lhrs.map((l) => l.audits[id].numericValue)))}`);
const failing = Object.values(last.audits)
  .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative" && a.scoreDisplayMode !== "manual")
  .map((a) => a.id);
console.log(`  below 0.9 in the last run: ${failing.join(", ") || "none"}`);
console.log(`  full report: ${path.join(reports, "lighthouse-report.json")}`);
if (option("--json", null)) {
  const scores = Object.fromEntries(categories.map((c) => [c, median(lhrs.map((l) => Math.round(l.categories[c].score * 100)))]));
  const values = Object.fromEntries(Object.keys(figures).map((id) => [id, median(lhrs.map((l) => l.audits[id].numericValue))]));
  fs.writeFileSync(option("--json", null), JSON.stringify({
    lighthouse: last.lighthouseVersion, runs, scores, values,
    benchmarkIndex: median(lhrs.map((l) => l.environment.benchmarkIndex)),
    chrome: last.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0]}));
}
if (args.includes("--tasks") && lastTrace) {
  console.log("  the last run's main-thread tasks of 20 ms and more (real lengths):");
  for (const line of longTasks(lastTrace)) console.log(line);
}
