// Where the web build's start goes: a CPU profile of one cold load in headless chromium, from the
// navigation to the first drawn frame (`puzzleAtlas.ready`), summed by function. The site must be
// linked with --profiling-funcs for the WebAssembly's functions to carry their names (see
// docs/benchmarks.md for the build); without them they show as wasm-function[N].
//
// Usage: node bench/web/profile_start.mjs --site DIR [--top 30] [--under NAME]
//   --under NAME  only the samples taken inside a function whose name starts with NAME
// Needs playwright-core in build/web-tests/node_modules (tests/web/run.sh installs it).
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = path.resolve(option("--site", path.join(root, "build/web/site")));
const top = Number(option("--top", 30));
const under = option("--under", null);
if (!fs.existsSync(path.join(site, "index.html"))) {
  console.error(`profile_start: ${site} has no index.html`);
  process.exit(1);
}
process.env.PA_WEB_MODULES ??= path.join(root, "build/web-tests/node_modules");
process.env.PA_CHROMIUM ??= execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
const web = await import("../../tests/web/browser.mjs");
const {startServer} = await import("../../tests/web/site_server.mjs");

const server = await startServer(site);
const browser = await web.launchBrowser();
let profile;
try {
  const context = await web.newPhoneContext(browser);
  const page = web.watchPage(await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", {interval: 100});
  await cdp.send("Profiler.start");
  await web.openGame(page, {url: server.url});
  ({profile} = await cdp.send("Profiler.stop"));
} finally {
  await browser.close();
  await server.stop();
}

// Self and total (inclusive) time per function, from the samples and their time deltas.
const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
const parent = new Map();
for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const name = (n) => n.callFrame.functionName || `(anonymous ${path.basename(n.callFrame.url || "")})`;
const self = new Map();
const total = new Map();
let all = 0;
profile.samples.forEach((id, i) => {
  const dt = (profile.timeDeltas[i + 1] ?? 0) / 1000;
  all += dt;
  const n = nodes.get(id);
  if (under) {
    let inside = false;
    for (let at = id; at !== undefined && !inside; at = parent.get(at)) inside = name(nodes.get(at)).startsWith(under);
    if (!inside) return;
  }
  self.set(name(n), (self.get(name(n)) || 0) + dt);
  const seen = new Set();
  for (let at = id; at !== undefined; at = parent.get(at)) {
    const f = name(nodes.get(at));
    if (seen.has(f)) continue;
    seen.add(f);
    total.set(f, (total.get(f) || 0) + dt);
  }
});
const show = (m) => [...m].filter(([f]) => !/^\((root|program|idle)\)$/.test(f)).sort((a, b) => b[1] - a[1]).slice(0, top)
  .map(([f, ms]) => `  ${ms.toFixed(1).padStart(8)} ms  ${f.length > 110 ? f.slice(0, 107) + "..." : f}`).join("\n");
console.log(`profile of one cold load to the first frame: ${all.toFixed(0)} ms sampled (idle ${(self.get("(idle)") || 0).toFixed(0)} ms)` +
            (under ? `; only the samples inside ${under}` : ""));
console.log(`by total time (the function and what it calls):\n${show(total)}`);
console.log(`by self time:\n${show(self)}`);
