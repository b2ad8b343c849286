// Writes one run's figures (bench/run_all) into the docs: the lines between
// "<!-- bench/run_all: begin -->" and "<!-- bench/run_all: end -->" of each file given are
// replaced by a dated table; a file without them gets them at its end.
//
// Usage: node bench/web/write_figures.mjs --first-load FILE --lighthouse FILE --load-before "A B C"
//          --load-after "A B C" --cores TEXT --command TEXT DOC...
import fs from "node:fs";

const args = process.argv.slice(2);
const o = {docs: []};
for (let i = 0; i < args.length; ++i) {
  if (args[i].startsWith("--")) o[args[i].slice(2)] = args[++i];
  else o.docs.push(args[i]);
}
for (const need of ["first-load", "lighthouse", "load-before", "load-after", "cores", "command"])
  if (o[need] === undefined) {
    console.error(`write_figures: --${need} is missing`);
    process.exit(2);
  }
const first = JSON.parse(fs.readFileSync(o["first-load"], "utf8"));
const lh = JSON.parse(fs.readFileSync(o.lighthouse, "utf8"));

const kib = (n) => (n / 1024).toFixed(0) + " KiB";
const ms = (n) => Math.round(n) + " ms";
const code = (name) => first.code.find((c) => c.name === name);
const wasm = code("puzzle-atlas.wasm");
const js = code("puzzle-atlas.js");
const bytes = first.firstBytes;
const rows = [
  ["date (UTC)", new Date().toISOString().replace(/\.\d+Z$/, "Z")],
  ["command", "`" + o.command + "`"],
  ["load average before / after (1, 5, 15 min)", `${o["load-before"]} / ${o["load-after"]}, on ${o.cores}`],
  ["Lighthouse benchmarkIndex (median)", String(Math.round(lh.benchmarkIndex))],
  ["`puzzle-atlas.wasm`: raw / gzip -9 / brotli", `${kib(wasm.raw)} / ${kib(wasm.gzip)} / ${kib(wasm.brotli)}`],
  ["`puzzle-atlas.js`: raw / gzip -9 / brotli", `${kib(js.raw)} / ${kib(js.gzip)} / ${kib(js.brotli)}`],
  ["before the first frame (as sent)", `${first.firstFiles} files, ${kib(bytes.code + bytes.content + bytes.page)} ` +
    `(code ${kib(bytes.code)}, content ${kib(bytes.content)}, page ${kib(bytes.page)})`],
  [`first interactive frame, cold, loopback (median of ${first.loads})`, `${ms(first.medianReadyMs)} (${first.readyMs.map(ms).join(", ")})`],
  [`Lighthouse ${lh.lighthouse} mobile, ${lh.chrome} (medians of ${lh.runs})`,
    `performance ${lh.scores.performance}, accessibility ${lh.scores.accessibility}, best practices ${lh.scores["best-practices"]}, SEO ${lh.scores.seo}`],
  ["Lighthouse: first contentful paint / largest contentful paint / speed index",
    [lh.values["first-contentful-paint"], lh.values["largest-contentful-paint"], lh.values["speed-index"]].map((v) => (v / 1000).toFixed(1) + " s").join(" / ")],
  ["Lighthouse: total blocking time / bytes", `${ms(lh.values["total-blocking-time"])} / ${kib(lh.values["total-byte-weight"])}`],
];
const table = ["| figure | this run |", "|---|---|", ...rows.map(([k, v]) => `| ${k} | ${v} |`)].join("\n");
const begin = "<!-- bench/run_all: begin -->";
const end = "<!-- bench/run_all: end -->";
const block = `${begin}\n${table}\n${end}`;
for (const doc of o.docs) {
  const text = fs.readFileSync(doc, "utf8");
  const at = text.indexOf(begin);
  const to = text.indexOf(end);
  const next = at >= 0 && to > at ? text.slice(0, at) + block + text.slice(to + end.length)
                                  : text.replace(/\n*$/, "\n\n") + block + "\n";
  fs.writeFileSync(doc, next);
  console.log(`write_figures: ${doc}`);
}
