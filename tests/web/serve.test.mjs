// The site server (tools/web/serve.mjs): it never hands out a file outside its root, names the
// types browsers insist on, answers byte ranges as video elements ask for them, and sends the
// compressed copy of a file that a browser's Accept-Encoding takes, with validators that let a
// browser's copy be confirmed (304) instead of sent again.
// Runs with node's test runner alone: node --test tests/web/serve.test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import zlib from "node:zlib";

import {startServer} from "./site_server.mjs";

let work;
let server;
let port;
const wasm = Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(400, 7)]);

// One request with the path sent exactly as written (fetch would tidy "..").
function request(urlPath, {method = "GET", headers = {}} = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({host: "127.0.0.1", port, path: urlPath, method, headers}, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
    });
    req.on("error", reject);
    req.end();
  });
}

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), "serve-test-"));
  const root = path.join(work, "site");
  fs.mkdirSync(path.join(root, "content", "clips"), {recursive: true});
  fs.writeFileSync(path.join(work, "secret.txt"), "outside the root");
  fs.writeFileSync(path.join(root, "index.html"), "<!doctype html><title>page</title>");
  fs.writeFileSync(path.join(root, "game.wasm"), wasm);
  fs.writeFileSync(path.join(root, "game.wasm.br"), zlib.brotliCompressSync(wasm));
  fs.writeFileSync(path.join(root, "game.wasm.gz"), zlib.gzipSync(wasm));
  fs.writeFileSync(path.join(root, "only-gzip.js"), "let a = 1;\n".repeat(50));
  fs.writeFileSync(path.join(root, "only-gzip.js.gz"), zlib.gzipSync("let a = 1;\n".repeat(50)));
  fs.writeFileSync(path.join(root, "manifest.webmanifest"), "{}");
  fs.writeFileSync(path.join(root, "content", "clips", "zoom.webm"), "0123456789");
  fs.writeFileSync(path.join(root, "content", "Bogotá map.json"), "[]");
  fs.symlinkSync(path.join(work, "secret.txt"), path.join(root, "link.txt"));
  fs.symlinkSync(path.join(work, "secret.txt"), path.join(root, "index.html.gz"));  // out of the root

  server = await startServer(root);
  port = server.port;
});

after(async () => {
  await server?.stop();
  fs.rmSync(work, {recursive: true, force: true});
});

describe("paths", () => {
  const outside = [
    "/../secret.txt",
    "/content/../../secret.txt",
    "/%2e%2e/secret.txt",
    "/%2E%2E%2Fsecret.txt",
    "/content/..%2f..%2fsecret.txt",
    "/..%5csecret.txt",
    "/link.txt",  // a symbolic link out of the root
    "/index.html%00.png",
    "/%zz",
  ];
  for (const p of outside)
    test(`${p} is refused`, async () => {
      const r = await request(p);
      assert.equal(r.status, 404);
      assert.ok(!r.body.toString().includes("outside the root"));
    });

  test("a missing file is not found, / is the page, and an encoded name is found", async () => {
    assert.equal((await request("/content/nothing.json")).status, 404);
    const r = await request("/?from=home");
    assert.equal(r.status, 200);
    assert.match(r.body.toString(), /<title>page<\/title>/);
    const encoded = await request("/content/Bogot%C3%A1%20map.json");
    assert.equal(encoded.status, 200);
    assert.equal(encoded.body.toString(), "[]");
  });

  test("only GET and HEAD are answered", async () => {
    assert.equal((await request("/index.html", {method: "POST"})).status, 405);
    const head = await request("/game.wasm", {method: "HEAD"});
    assert.equal(head.status, 200);
    assert.equal(head.headers["content-length"], String(wasm.length));
    assert.equal(head.body.length, 0);
  });
});

describe("types and caching", () => {
  const types = [
    ["/", "text/html; charset=utf-8"],
    ["/game.wasm", "application/wasm"],
    ["/manifest.webmanifest", "application/manifest+json"],
    ["/content/clips/zoom.webm", "video/webm"],
  ];
  for (const [p, type] of types)
    test(`${p} is ${type}, left for the service worker to cache`, async () => {
      const r = await request(p);
      assert.equal(r.status, 200);
      assert.equal(r.headers["content-type"], type);
      assert.equal(r.headers["cache-control"], "no-cache");
    });
});

describe("ranges", () => {
  const clip = "/content/clips/zoom.webm";  // "0123456789"
  const ranges = [
    ["bytes=2-5", "2345", "bytes 2-5/10"],
    ["bytes=7-", "789", "bytes 7-9/10"],
    ["bytes=-3", "789", "bytes 7-9/10"],
    ["bytes=8-100", "89", "bytes 8-9/10"],
  ];
  for (const [range, body, contentRange] of ranges)
    test(`${range} is a part of the file`, async () => {
      const r = await request(clip, {headers: {Range: range}});
      assert.equal(r.status, 206);
      assert.equal(r.headers["content-range"], contentRange);
      assert.equal(r.headers["content-length"], String(body.length));
      assert.equal(r.body.toString(), body);
    });

  test("a range past the end is unsatisfiable; a range it does not split gets the whole file", async () => {
    const past = await request(clip, {headers: {Range: "bytes=10-"}});
    assert.equal(past.status, 416);
    assert.equal(past.headers["content-range"], "bytes */10");
    const several = await request(clip, {headers: {Range: "bytes=0-1,4-5"}});
    assert.equal(several.status, 200);
    assert.equal(several.body.toString(), "0123456789");
  });
});

describe("compressed copies", () => {
  const unpack = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (b) => b};
  const cases = [
    // [path, Accept-Encoding, the encoding sent]
    ["/game.wasm", "gzip, deflate, br", "br"],
    ["/game.wasm", "gzip", "gzip"],
    ["/game.wasm", "br;q=0, gzip;q=0.5", "gzip"],
    ["/game.wasm", "identity", undefined],
    ["/game.wasm", undefined, undefined],
    ["/game.wasm", "*", undefined],
    ["/only-gzip.js", "br, gzip", "gzip"],
    ["/only-gzip.js", "br", undefined],
  ];
  for (const [p, accept, encoding] of cases)
    test(`${p} for Accept-Encoding ${JSON.stringify(accept)} is sent as ${encoding ?? "it is"}`, async () => {
      const r = await request(p, {headers: accept === undefined ? {} : {"Accept-Encoding": accept}});
      assert.equal(r.status, 200);
      assert.equal(r.headers["content-encoding"], encoding);
      assert.equal(r.headers.vary, "Accept-Encoding", "caches keep one copy per encoding");
      assert.equal(r.headers["content-type"], p.endsWith(".wasm") ? "application/wasm" : "text/javascript; charset=utf-8");
      assert.equal(r.headers["content-length"], String(r.body.length));
      const original = fs.readFileSync(path.join(work, "site", p));
      assert.ok(unpack[encoding](r.body).equals(original), "the body unpacks to the file");
    });

  test("HEAD names the compressed copy's length; a range is of the file itself", async () => {
    const head = await request("/game.wasm", {method: "HEAD", headers: {"Accept-Encoding": "br"}});
    assert.equal(head.headers["content-encoding"], "br");
    assert.equal(head.headers["content-length"], String(fs.statSync(path.join(work, "site/game.wasm.br")).size));
    const part = await request("/game.wasm", {headers: {"Accept-Encoding": "br", Range: "bytes=1-3"}});
    assert.equal(part.status, 206);
    assert.equal(part.headers["content-encoding"], undefined);
    assert.equal(part.body.toString("latin1"), "asm");
  });

  test("a file without copies names no Vary; a copy that links out of the root is not sent", async () => {
    const plain = await request("/manifest.webmanifest", {headers: {"Accept-Encoding": "br, gzip"}});
    assert.equal(plain.headers.vary, undefined);
    assert.equal(plain.headers["content-encoding"], undefined);
    const page = await request("/index.html", {headers: {"Accept-Encoding": "gzip"}});
    assert.equal(page.status, 200);
    assert.equal(page.headers["content-encoding"], undefined);
    assert.match(page.body.toString(), /<title>page<\/title>/);
  });
});

describe("validators", () => {
  test("a copy the browser holds is confirmed without its body, by ETag or by date", async () => {
    const first = await request("/game.wasm", {headers: {"accept-encoding": "br"}});
    assert.equal(first.status, 200);
    assert.match(first.headers.etag, /^"[0-9a-f]+-[0-9a-f]+-br"$/);
    assert.ok(Date.parse(first.headers["last-modified"]) > 0);
    const again = await request("/game.wasm", {headers: {"accept-encoding": "br", "if-none-match": first.headers.etag}});
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    assert.equal(again.headers.etag, first.headers.etag);
    const byDate = await request("/game.wasm", {headers: {"if-modified-since": first.headers["last-modified"]}});
    assert.equal(byDate.status, 304);
  });

  test("another encoding, a stale tag or an older date gets the whole file", async () => {
    const br = await request("/game.wasm", {headers: {"accept-encoding": "br"}});
    const plain = await request("/game.wasm", {headers: {"if-none-match": br.headers.etag}});
    assert.equal(plain.status, 200, "the plain file is another representation");
    assert.deepEqual(plain.body, wasm);
    assert.notEqual(plain.headers.etag, br.headers.etag);
    const stale = await request("/index.html", {headers: {"if-none-match": '"0-0", W/"1-1"'}});
    assert.equal(stale.status, 200);
    // A tag given wins over a date: the date alone would have said current.
    const both = await request("/index.html", {headers: {"if-none-match": '"0-0"', "if-modified-since": new Date().toUTCString()}});
    assert.equal(both.status, 200);
    const older = await request("/index.html", {headers: {"if-modified-since": new Date(0).toUTCString()}});
    assert.equal(older.status, 200);
  });
});

test("SIGTERM stops a server, and its port is free again", async () => {
  const other = await startServer(path.join(work, "site"));
  assert.equal(await other.stop(), 0);
  await assert.rejects(new Promise((resolve, reject) =>
    http.get({host: "127.0.0.1", port: other.port, path: "/"}, resolve).on("error", reject)), {code: "ECONNREFUSED"});
});
