// The service worker: keeps the game's page, code and content in a cache of this build's
// version, so that the game starts and plays without a network once it has been loaded.
//
// Requests are answered from the cache first and fetched (and kept) otherwise. The page asks
// for every content file to be cached once its first screen is up ("cache-all"); a new build
// brings a new version, whose worker takes over and drops the old caches.
"use strict";

const VERSION = "__VERSION__";
const CACHE = "puzzle-atlas-" + VERSION;
const SHELL = __SHELL_FILES__;
const PARALLEL = 6;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("puzzle-atlas-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

async function answer(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request, {ignoreSearch: true});
  if (kept) return kept;
  const response = await fetch(request);
  // Only whole answers are kept: a range of a file is not the file.
  if (response.status === 200) cache.put(request, response.clone()).catch(() => {});
  return response;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.headers.has("range")) return;  // media ranges go to the network as they are
  event.respondWith(answer(request));
});

async function cacheAll(files) {
  const cache = await caches.open(CACHE);
  const queue = files.slice();
  let count = 0;
  const worker = async () => {
    while (queue.length) {
      const file = queue.shift();
      if (!(await cache.match(file))) {
        const response = await fetch(file);
        if (response.status !== 200) throw new Error(file + ": the server answered " + response.status);
        await cache.put(file, response);
      }
      ++count;
    }
  };
  await Promise.all(Array.from({length: PARALLEL}, worker));
  return count;
}

self.addEventListener("message", (event) => {
  const port = event.ports[0];
  if (!port || !event.data || event.data.type !== "cache-all" || !Array.isArray(event.data.files)) return;
  // Only this site's own files are fetched on the page's word.
  const files = event.data.files.filter((f) => new URL(f, self.location).origin === self.location.origin);
  event.waitUntil(cacheAll(files).then(
    (count) => port.postMessage({type: "cached", files: count}),
    (error) => port.postMessage({type: "failed", error: String(error.message || error)})));
});
