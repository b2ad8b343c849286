// Serves the web build's static site (build/web/site) for playing and for the browser tests.
// Only node's own modules: GET and HEAD of files inside the root, with their MIME types, byte
// ranges for media (browsers fetch video that way) and "Cache-Control: no-cache", so that the
// game's service worker alone decides what is kept. Every file carries validators (an ETag and
// its Last-Modified), and a request whose copy is still current (If-None-Match, or else
// If-Modified-Since) is answered 304 without the body: a browser that asks again for what it
// holds downloads it once.
//
// A file with a compressed copy beside it (FILE.br, FILE.gz, which the site tool writes) is
// sent as that copy to a browser whose Accept-Encoding takes it, brotli first, with its
// Content-Encoding and "Vary: Accept-Encoding". A request for a byte range gets the file as it
// is: ranges count the bytes of the file itself.
//
// Usage: node tools/web/serve.mjs --root DIR [--host 127.0.0.1] [--port 8080] [--log]
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const usage = `usage: node tools/web/serve.mjs --root DIR [--host ADDR] [--port N] [--log]

Serves the files under DIR. It binds 127.0.0.1 (this machine only) unless --host names another
address: --host 0.0.0.0, or this machine's address in the local network, lets a phone in the
same network open the game at http://ADDR:PORT/. --port 0 picks a free port (default 8080).
--log prints a line for every answer: "answered GET /PATH STATUS BYTES" (the body's bytes).`;

const mimeTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".jpeg": "image/jpeg",
  ".ogg": "audio/ogg",
  ".wav": "audio/wav",
  ".webm": "video/webm",
  ".ttf": "font/ttf",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".txt": "text/plain; charset=utf-8",
  ".md": "text/plain; charset=utf-8",
};

function options(argv) {
  const o = {host: "127.0.0.1", port: 8080};
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    if (arg === "--help" || arg === "-h") {
      console.log(usage);
      process.exit(0);
    }
    if (arg === "--log") {
      o.log = true;
      continue;
    }
    const value = argv[++i];
    if (value === undefined) fail(`serve: ${arg} needs a value\n${usage}`);
    if (arg === "--root") o.root = value;
    else if (arg === "--host") o.host = value;
    else if (arg === "--port") o.port = Number(value);
    else fail(`serve: unknown option ${arg}\n${usage}`);
  }
  if (!o.root) fail(`serve: --root is missing\n${usage}`);
  if (!Number.isInteger(o.port) || o.port < 0 || o.port > 65535) fail("serve: --port must be 0 to 65535");
  if (!fs.statSync(o.root, {throwIfNoEntry: false})?.isDirectory()) fail(`serve: ${o.root} is not a folder`);
  o.realRoot = fs.realpathSync(o.root);
  return o;
}

function fail(message) {
  console.error(message);
  process.exit(2);
}

// The file a request path names, or null when it names none inside the root. The path is
// decoded first, so "%2e%2e" climbs no further than ".."; symbolic links are followed and
// must still end inside the root.
function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes("\0") || decoded.includes("\\")) return null;
  const parts = decoded.split("/").filter((p) => p !== "" && p !== ".");
  if (parts.includes("..")) return null;
  let file = path.join(root, ...parts);
  let stat = fs.statSync(file, {throwIfNoEntry: false});
  if (stat?.isDirectory()) {
    file = path.join(file, "index.html");
    stat = fs.statSync(file, {throwIfNoEntry: false});
  }
  if (!stat?.isFile()) return null;
  const real = fs.realpathSync(file);
  if (real !== root && !real.startsWith(root + path.sep)) return null;
  return {file: real, size: stat.size, mtimeMs: stat.mtimeMs};
}

// A single "bytes=" range of a file of `size` bytes: {start, end} (inclusive), "unsatisfiable",
// or null to send the whole file (no range, or one this server does not split: several parts).
function parseRange(header, size) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(header.trim());
  if (!m || (m[1] === "" && m[2] === "")) return null;
  let start;
  let end;
  if (m[1] === "") {
    // "bytes=-N": the last N bytes.
    start = Math.max(0, size - Number(m[2]));
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === "" ? size - 1 : Math.min(Number(m[2]), size - 1);
  }
  if (start >= size || start > end) return "unsatisfiable";
  return {start, end};
}

// The encodings a request's Accept-Encoding takes ("br", "gzip", "*"), without those it
// refuses with q=0.
function acceptedEncodings(header) {
  const taken = new Set();
  for (const part of (header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    if (!name) continue;
    const q = params.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    if (q && Number(q[1]) === 0) continue;
    taken.add(name.trim());
  }
  return taken;
}

const encodings = [["br", ".br"], ["gzip", ".gz"]];

// The compressed copy of `found` to send for `header`: {file, size, encoding}, or null.
function compressedCopy(root, found, header) {
  const taken = acceptedEncodings(header);
  for (const [encoding, suffix] of encodings) {
    if (!taken.has(encoding)) continue;
    const stat = fs.statSync(found.file + suffix, {throwIfNoEntry: false});
    if (!stat?.isFile()) continue;
    const real = fs.realpathSync(found.file + suffix);
    if (!real.startsWith(root + path.sep)) continue;
    return {file: real, size: stat.size, mtimeMs: stat.mtimeMs, encoding};
  }
  return null;
}

const hasCompressedCopy = (file) => encodings.some(([, suffix]) => fs.existsSync(file + suffix));

// A file's validator: its size and modification time, and the encoding of the copy sent (each
// copy is a representation of its own).
const etagOf = (found, encoding) =>
  `"${found.size.toString(16)}-${Math.floor(found.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`;

// Whether the browser's copy is current: If-None-Match when it is given, else If-Modified-Since.
function stillCurrent(req, etag, mtimeMs) {
  const match = req.headers["if-none-match"];
  if (match !== undefined)
    return match.split(",").some((tag) => {
      const t = tag.trim().replace(/^W\//, "");
      return t === "*" || t === etag;
    });
  const since = Date.parse(req.headers["if-modified-since"] || "");
  return Number.isFinite(since) && Math.floor(mtimeMs / 1000) * 1000 <= since;
}

function notFound(res) {
  res.writeHead(404, {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-cache"});
  res.end("not found\n");
}

function handle(root, req, res) {
  if (req.method !== "GET" && req.method !== "HEAD") {
    res.writeHead(405, {Allow: "GET, HEAD", "Content-Type": "text/plain; charset=utf-8"});
    res.end("only GET and HEAD\n");
    return;
  }
  const urlPath = (req.url || "/").split(/[?#]/)[0];
  let found = urlPath.startsWith("/") ? resolveFile(root, urlPath) : null;
  if (!found) return notFound(res);
  const headers = {
    "Content-Type": mimeTypes[path.extname(found.file).toLowerCase()] || "application/octet-stream",
    "Cache-Control": "no-cache",
    "Accept-Ranges": "bytes",
  };
  if (hasCompressedCopy(found.file)) {
    headers.Vary = "Accept-Encoding";
    const copy = req.headers.range ? null : compressedCopy(root, found, req.headers["accept-encoding"]);
    if (copy) {
      found = copy;
      headers["Content-Encoding"] = copy.encoding;
    }
  }
  const original = found.encoding ? resolveFile(root, urlPath) : found;
  headers.ETag = etagOf(original, found.encoding);
  headers["Last-Modified"] = new Date(original.mtimeMs).toUTCString();
  if (stillCurrent(req, headers.ETag, original.mtimeMs)) {
    delete headers["Content-Type"];
    res.writeHead(304, headers);
    res.end();
    return;
  }
  let status = 200;
  let range = {start: 0, end: found.size - 1};
  if (req.headers.range) {
    const asked = parseRange(req.headers.range, found.size);
    if (asked === "unsatisfiable") {
      res.writeHead(416, {"Content-Range": `bytes */${found.size}`, "Cache-Control": "no-cache"});
      res.end();
      return;
    }
    if (asked) {
      status = 206;
      range = asked;
      headers["Content-Range"] = `bytes ${range.start}-${range.end}/${found.size}`;
    }
  }
  headers["Content-Length"] = String(Math.max(0, range.end - range.start + 1));
  res.bodyBytes = req.method === "HEAD" ? 0 : Number(headers["Content-Length"]);  // for --log
  res.writeHead(status, headers);
  if (req.method === "HEAD" || found.size === 0) {
    res.end();
    return;
  }
  const stream = fs.createReadStream(found.file, {start: range.start, end: range.end});
  stream.on("error", () => res.destroy());
  stream.pipe(res);
}

const o = options(process.argv.slice(2));
const server = http.createServer((req, res) => {
  if (o.log)
    res.on("finish", () => {
      console.log(`answered ${req.method} ${(req.url || "/").split(/[?#]/)[0]} ${res.statusCode} ${res.bodyBytes || 0}`);
    });
  handle(o.realRoot, req, res);
});
server.on("error", (e) => fail(`serve: cannot listen on ${o.host}:${o.port} (${e.message})`));
server.listen(o.port, o.host, () => {
  const {address, port} = server.address();
  const host = address.includes(":") ? `[${address}]` : address;
  console.log(`serving ${o.root} at http://${host}:${port}/`);
});

// Open keep-alive connections would hold the process: they are cut on the way out.
const stop = () => {
  server.close(() => process.exit(0));
  server.closeAllConnections();
};
process.on("SIGINT", stop);
process.on("SIGTERM", stop);
