// The site tool: which files a scene needs (what it names, transitively), the browser's clips
// in place of the desktop's, the page's hints for everything the first screen needs, the compressed copies of text and code, and the faults that must
// stop a build with the file named.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

const tool = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../tools/web/make_site.mjs");

// A small content folder: a menu naming a template (which names a sprite) and a quiz category
// (which names a clip), and a board that names only its own sound.
function fixture(changes = {}) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "make-site-"));
  const files = {
    "content/build_list.json": JSON.stringify({scenes: [{name: "Menu", file: "scenes/menu.json"}, {name: "Board", file: "scenes/board.json"}]}),
    "content/settings/build_settings.json": "{}",
    "content/fonts/Quicksand.ttf": "font",
    "content/scenes/menu.json": JSON.stringify({objects: [{name: "Globe", template: "templates/globe.json"}, {name: "Quiz", list: ["quiz/cat.json"]}]}),
    "content/templates/globe.json": JSON.stringify({objects: [{name: "G", sprite: "sprites/globe.png"}]}),
    "content/sprites/globe.png": "png",
    "content/quiz/cat.json": JSON.stringify({questions: [{videoClip: "quiz/zoom.ogv", note: "not a file name"}]}),
    "content/quiz/zoom.ogv": "ogv",
    "content/quiz/zoom.webm": "webm",
    "content/scenes/board.json": JSON.stringify({objects: [{name: "Music", clip: "audio/tune.ogg"}]}),
    "content/audio/tune.ogg": "ogg",
    "content/README.md": "notes",
    "game/puzzle-atlas.js": "js",
    "game/puzzle-atlas.wasm": "wasm",
    "shell/index.html": "<html><head><title>page</title></head></html>",
    "shell/boot.js": "boot",
    "shell/manifest.webmanifest": "{}",
    "shell/sw.js": 'const VERSION = "__VERSION__"; const SHELL = __SHELL_FILES__;',
    "icons/icon-192.png": "icon",
    ...changes,
  };
  for (const [rel, text] of Object.entries(files)) {
    if (text === null) continue;
    fs.mkdirSync(path.dirname(path.join(root, rel)), {recursive: true});
    fs.writeFileSync(path.join(root, rel), text);
  }
  return root;
}

function makeSite(root) {
  const args = ["--game", "game", "--content", "content", "--shell", "shell", "--icons", "icons", "--out", "site"];
  return spawnSync(process.execPath, [tool, ...args], {cwd: root, encoding: "utf8"});
}

test("a scene needs what it names, transitively; clips are served as WebM", () => {
  const root = fixture();
  const run = makeSite(root);
  assert.equal(run.status, 0, run.stderr);
  const index = JSON.parse(fs.readFileSync(path.join(root, "site/content-index.json"), "utf8"));
  assert.equal(index.start, "scenes/menu.json");
  assert.deepEqual(index.scenes["scenes/menu.json"],
                   ["quiz/cat.json", "quiz/zoom.ogv", "scenes/menu.json", "sprites/globe.png", "templates/globe.json"]);
  assert.deepEqual(index.scenes["scenes/board.json"], ["audio/tune.ogg", "scenes/board.json"]);
  assert.ok(index.files.includes("quiz/zoom.webm"));
  assert.ok(!index.files.includes("quiz/zoom.ogv") && !index.files.includes("README.md"));
  assert.ok(fs.existsSync(path.join(root, "site/content/quiz/zoom.webm")));
  assert.ok(!fs.existsSync(path.join(root, "site/content/quiz/zoom.ogv")));
  const worker = fs.readFileSync(path.join(root, "site/sw.js"), "utf8");
  assert.match(worker, new RegExp(`"${index.version}"`));
  assert.match(worker, /"puzzle-atlas\.wasm"/);
});

test("the page hints at the code, the index and every file of the first screen", () => {
  const root = fixture({"content/sprites/globe.png": "png", "content/scenes/menu.json":
    JSON.stringify({objects: [{name: "Globe", sprite: "sprites/big globe.png"}]}), "content/sprites/big globe.png": "png"});
  const run = makeSite(root);
  assert.equal(run.status, 0, run.stderr);
  const page = fs.readFileSync(path.join(root, "site/index.html"), "utf8");
  const hinted = [...page.matchAll(/<link rel="preload" href="([^"]+)" as="(\w+)"/g)].map((m) => `${m[2]} ${m[1]}`);
  assert.deepEqual(hinted.sort(), ["fetch content-index.json", "fetch content/build_list.json", "fetch content/fonts/Quicksand.ttf",
    "fetch content/scenes/menu.json", "fetch content/settings/build_settings.json", "fetch content/sprites/big%20globe.png",
    "fetch puzzle-atlas.wasm", "script puzzle-atlas.js"]);
  assert.ok(page.indexOf("preload") < page.indexOf("</head>"));
  const broken = fixture({"shell/index.html": "<html>"});
  const fault = makeSite(broken);
  assert.notEqual(fault.status, 0);
  assert.match(fault.stderr, /index\.html has no <\/head>/);
});

test("a changed content file gives a new version", () => {
  const a = fixture(), b = fixture({"content/sprites/globe.png": "another png"});
  assert.equal(makeSite(a).status, 0);
  assert.equal(makeSite(b).status, 0);
  const version = (root) => JSON.parse(fs.readFileSync(path.join(root, "site/content-index.json"), "utf8")).version;
  assert.notEqual(version(a), version(b));
});

test("text files and the WebAssembly get brotli and gzip copies that unpack to them", () => {
  const big = (word) => (word + " ").repeat(300);
  const root = fixture({
    "game/puzzle-atlas.wasm": big("wasm"),
    "shell/boot.js": big("boot"),
    "content/scenes/board.json": JSON.stringify({objects: [{name: "Music", clip: "audio/tune.ogg", note: big("x")}]}),
    "content/audio/tune.ogg": big("ogg"),
    "content/sprites/globe.png": big("png"),
  });
  assert.equal(makeSite(root).status, 0);
  const site = (f) => path.join(root, "site", f);
  for (const f of ["puzzle-atlas.wasm", "boot.js", "content/scenes/board.json", "content-index.json", "sw.js"]) {
    const original = fs.readFileSync(site(f));
    assert.ok(zlib.brotliDecompressSync(fs.readFileSync(site(f + ".br"))).equals(original), `${f}.br`);
    assert.ok(zlib.gunzipSync(fs.readFileSync(site(f + ".gz"))).equals(original), `${f}.gz`);
  }
  // Media are compressed already; a copy no smaller than its file is of no use.
  for (const f of ["content/audio/tune.ogg", "content/sprites/globe.png", "content/settings/build_settings.json"])
    for (const suffix of [".br", ".gz"]) assert.ok(!fs.existsSync(site(f + suffix)), `no ${f}${suffix}`);
  const index = JSON.parse(fs.readFileSync(site("content-index.json"), "utf8"));
  assert.ok(!index.files.some((f) => /\.(br|gz)$/.test(f)), "the copies are not content of their own");
});

test("faults stop the build and name the file", async (t) => {
  const cases = [
    ["a named file is missing", {"content/sprites/globe.png": null}, /templates\/globe\.json names sprites\/globe\.png/],
    ["a clip has no WebM copy", {"content/quiz/zoom.webm": null}, /quiz\/zoom\.ogv has no WebM copy/],
    ["a JSON file does not parse", {"content/quiz/cat.json": "{"}, /cat\.json is not valid JSON/],
    ["the game was not built", {"game/puzzle-atlas.wasm": null}, /puzzle-atlas\.wasm is missing/],
  ];
  for (const [name, changes, message] of cases) {
    await t.test(name, () => {
      const run = makeSite(fixture(changes));
      assert.equal(run.status, 1);
      assert.match(run.stderr, message);
    });
  }
});
