// Assembles the web build's static site: the page and its service worker, the compiled game,
// the icons, the content files a browser plays (WebM clips in place of the Ogg Theora ones),
// and content-index.json, which lists the files each scene needs.
//
// Every text file and the WebAssembly get compressed copies beside them, FILE.br (brotli, at
// its best) and FILE.gz (gzip -9), for a server to send to browsers that take them; a copy
// that would not be smaller is left out.
//
// A scene needs its own file and every content file that it names, and what those name in turn
// (templates, quiz categories and their pictures, sounds and clips). A named file that is
// missing, a clip without its WebM copy or a JSON file that does not parse stops the build with
// the file named.
//
// Usage: node tools/web/make_site.mjs --game DIR --content DIR --shell DIR --icons DIR --out DIR
// Needs Debian's brotli and gzip on PATH.
import {execFile, spawnSync} from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

function options(argv) {
  const o = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || argv[i + 1] === undefined) fail("usage: make_site.mjs --game DIR --content DIR --shell DIR --icons DIR --out DIR");
    o[argv[i].slice(2)] = argv[i + 1];
  }
  for (const need of ["game", "content", "shell", "icons", "out"]) if (!o[need]) fail("make_site: --" + need + " is missing");
  return o;
}

function fail(message) {
  console.error(message);
  process.exit(1);
}

// Files of a folder, relative to it, with "/" separators, sorted.
function walk(root, rel = "") {
  const out = [];
  for (const entry of fs.readdirSync(path.join(root, rel), {withFileTypes: true})) {
    const r = rel ? rel + "/" + entry.name : entry.name;
    if (entry.isDirectory()) out.push(...walk(root, r));
    else if (entry.isFile()) out.push(r);
  }
  return out.sort();
}

// Content the browser does not use: the desktop's clips and the notes for people.
const skipped = (file) => file.endsWith(".ogv") || /(^|\/)README\.md$/.test(file);

const contentFileExtensions = /\.(json|png|jpg|jpeg|ogg|wav|ogv|ttf)$/i;

// Every string in a JSON value, depth first.
function* strings(value) {
  if (typeof value === "string") yield value;
  else if (Array.isArray(value)) for (const v of value) yield* strings(v);
  else if (value && typeof value === "object") for (const v of Object.values(value)) yield* strings(v);
}

function parseJson(contentDir, file) {
  try {
    return JSON.parse(fs.readFileSync(path.join(contentDir, file), "utf8"));
  } catch (e) {
    fail(`make_site: ${path.join(contentDir, file)} is not valid JSON (${e.message})`);
  }
}

// The files a scene needs: its own, and what it names, transitively.
function sceneFiles(contentDir, sceneFile, known) {
  const needed = new Set();
  const visit = (file, namedBy) => {
    if (needed.has(file)) return;
    if (!known.has(file)) fail(`make_site: ${namedBy} names ${file}, which is not in ${contentDir}`);
    needed.add(file);
    if (file.endsWith(".ogv") && !known.has(file.replace(/\.ogv$/, ".webm")))
      fail(`make_site: ${file} has no WebM copy for browsers (run tools/quiz/make_quiz.sh)`);
    if (!file.endsWith(".json")) return;
    for (const s of strings(parseJson(contentDir, file)))
      if (contentFileExtensions.test(s) && !s.startsWith("/") && !s.includes("..")) visit(s, file);
  };
  visit(sceneFile, "build_list.json");
  return [...needed].sort();
}

function copy(from, to) {
  fs.mkdirSync(path.dirname(to), {recursive: true});
  fs.copyFileSync(from, to);
}

const o = options(process.argv.slice(2));
const known = new Set(walk(o.content));
const buildList = parseJson(o.content, "build_list.json");
const entries = Array.isArray(buildList) ? buildList : buildList.scenes;
if (!Array.isArray(entries) || entries.length === 0) fail(`make_site: ${o.content}/build_list.json lists no scenes`);
const always = ["build_list.json", "settings/build_settings.json", "fonts/Quicksand.ttf"];
for (const f of always) if (!known.has(f)) fail(`make_site: ${path.join(o.content, f)} is missing`);

const scenes = {};
for (const entry of entries) {
  const file = typeof entry === "string" ? entry : entry.file;
  if (typeof file !== "string") fail(`make_site: build_list.json has an entry without a file: ${JSON.stringify(entry)}`);
  scenes[file] = sceneFiles(o.content, file, known);
}
const start = typeof entries[0] === "string" ? entries[0] : entries[0].file;
const served = [...known].filter((f) => !skipped(f));

fs.rmSync(o.out, {recursive: true, force: true});
for (const f of served) copy(path.join(o.content, f), path.join(o.out, "content", f));
for (const f of ["puzzle-atlas.js", "puzzle-atlas.wasm"]) {
  if (!fs.existsSync(path.join(o.game, f))) fail(`make_site: ${path.join(o.game, f)} is missing: build the web preset first`);
  copy(path.join(o.game, f), path.join(o.out, f));
}
for (const f of ["index.html", "boot.js", "manifest.webmanifest"]) copy(path.join(o.shell, f), path.join(o.out, f));
// The page names everything its first screen needs, so that the browser asks for all of it at
// once with the page: the game's code, the content index and the start's files come in the
// second round trip instead of each waiting for the one before. Fetches match the hints (CORS
// mode, same-origin credentials), so each file is downloaded once.
const servedAs = (f) => "content/" + f.replace(/\.ogv$/, ".webm");
const firstFiles = [...new Set([...always, ...scenes[start]])].map(servedAs);
const hints = [
  `<link rel="preload" href="puzzle-atlas.js" as="script">`,
  `<link rel="preload" href="puzzle-atlas.wasm" as="fetch" type="application/wasm" crossorigin>`,
  `<link rel="preload" href="content-index.json" as="fetch" crossorigin>`,
  ...firstFiles.map((f) => `<link rel="preload" href="${encodeURI(f)}" as="fetch" crossorigin>`),
];
const page = fs.readFileSync(path.join(o.out, "index.html"), "utf8");
if (!page.includes("</head>")) fail(`make_site: ${path.join(o.shell, "index.html")} has no </head> for the start's hints`);
fs.writeFileSync(path.join(o.out, "index.html"), page.replace("</head>", hints.join("\n") + "\n</head>"));
const icons = walk(o.icons).filter((f) => f.endsWith(".png"));
if (icons.length === 0) fail(`make_site: ${o.icons} has no PNG icons`);
for (const f of icons) copy(path.join(o.icons, f), path.join(o.out, "icons", f));

// The version is the hash of everything served, so that any change brings a new cache.
const hash = crypto.createHash("sha256");
const shellFiles = ["index.html", "boot.js", "puzzle-atlas.js", "puzzle-atlas.wasm", "manifest.webmanifest", ...icons.map((f) => "icons/" + f)];
for (const f of [...shellFiles, ...served.map((f) => "content/" + f)]) {
  hash.update(f);
  hash.update(fs.readFileSync(path.join(o.out, f)));
}
const version = hash.digest("hex").slice(0, 16);
const index = {version, start, always, scenes, files: served};
fs.writeFileSync(path.join(o.out, "content-index.json"), JSON.stringify(index));
const worker = fs.readFileSync(path.join(o.shell, "sw.js"), "utf8")
  .replace("__VERSION__", version)
  .replace("__SHELL_FILES__", JSON.stringify(["./", ...shellFiles, "content-index.json"]));
fs.writeFileSync(path.join(o.out, "sw.js"), worker);

// The compressed copies, a few tools at a time.
const compressible = /\.(html|js|mjs|json|webmanifest|css|svg|txt|wasm|ttf)$/i;
for (const tool of ["brotli", "gzip"])
  if (spawnSync(tool, ["--version"]).error) fail(`make_site: ${tool} is not on PATH (scripts/setup installs Debian's ${tool})`);
function run(tool, args) {
  return new Promise((resolve) => execFile(tool, args, (error, stdout, stderr) => {
    if (error) fail(`make_site: ${tool} ${args.join(" ")} failed: ${stderr || error.message}`);
    resolve();
  }));
}
async function compress(file) {
  const full = path.join(o.out, file);
  await Promise.all([run("brotli", ["--best", "--force", "--output=" + full + ".br", full]),
                     run("gzip", ["-9", "--no-name", "--force", "--keep", full])]);
  const size = fs.statSync(full).size;
  for (const copy of [full + ".br", full + ".gz"])
    if (fs.statSync(copy).size >= size) fs.rmSync(copy);
}
const toCompress = walk(o.out).filter((f) => compressible.test(f));
const pending = toCompress.slice();
await Promise.all(Array.from({length: 8}, async () => {
  while (pending.length) await compress(pending.shift());
}));
const compressedSize = (files) => files.reduce((n, f) => {
  const br = path.join(o.out, f + ".br");
  return n + fs.statSync(fs.existsSync(br) ? br : path.join(o.out, f)).size;
}, 0);

const size = (files) => files.reduce((n, f) => n + fs.statSync(path.join(o.out, f)).size, 0);
const mb = (n) => (n / 1048576).toFixed(2) + " MiB";
console.log(`make_site: ${o.out}: version ${version}, ${served.length} content files (${mb(size(served.map((f) => "content/" + f)))}), ` +
            `${Object.keys(scenes).length} scenes; the first screen needs ${firstFiles.length} content files (${mb(size(firstFiles))}) ` +
            `and the code (${mb(size(["puzzle-atlas.js", "puzzle-atlas.wasm"]))}, ` +
            `${mb(compressedSize(["puzzle-atlas.js", "puzzle-atlas.wasm"]))} as brotli); ${toCompress.length} files compressed`);
