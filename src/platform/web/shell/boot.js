// The page's side of the game: fetches the content a scene needs into the runtime's file
// system (the start scene's before the game starts, later ones as the game loads them), keeps
// the video elements that the quiz's clips play in, registers the service worker that caches
// everything for offline play (only what was visited, on a connection that asks to save
// data), names the current scene in the canvas's text alternative, and offers
// window.puzzleAtlas, a read-only hook on the running game for tests and for people at the
// console.
"use strict";

(function () {
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  const contentUrl = "content/";
  const contentRoot = "/content/";
  const parallelFetches = 6;

  let index = null;              // content-index.json: the files each scene needs
  const scenes = new Map();      // scene file -> {state: "fetching" | "ready" | "failed", error}
  const present = new Set();     // content files already fetched (or their clips registered)
  const clips = new Map();       // a clip's content file (.ogv) -> {url, width, height, duration}
  const players = new Map();     // a player's id -> its video element
  let nextPlayer = 1;

  let resolveReady, resolveOffline, rejectOffline;
  const ready = new Promise((resolve) => (resolveReady = resolve));
  const offlineReady = new Promise((resolve, reject) => {
    resolveOffline = resolve;
    rejectOffline = reject;
  });
  offlineReady.catch(() => {});  // a failed caching is reported; nothing waits on it by force

  let hideTimer = 0;
  function showStatus(text, failed) {
    clearTimeout(hideTimer);  // a newer notice outlives an older one's timer
    status.textContent = text;
    status.classList.toggle("failed", !!failed);
    status.hidden = false;
  }

  // A lost WebGL context (the browser or the driver took it back) leaves the canvas black until
  // it comes back, when the game draws everything again: meanwhile the player is told.
  canvas.addEventListener("webglcontextlost", () => {
    console.warn("the WebGL context was lost");
    showStatus("The picture is lost for a moment; it will come back.");
  });
  canvas.addEventListener("webglcontextrestored", () => {
    status.hidden = true;
  });

  async function fetchOk(url) {
    let response;
    try {
      response = await fetch(url);
    } catch (e) {
      throw new Error(url + ": cannot be fetched (" + (navigator.onLine ? "network error" : "offline") + ")");
    }
    if (!response.ok) throw new Error(url + ": the server answered " + response.status);
    keepForOffline(url, response);
    return response;
  }

  // What the page fetches goes into the offline cache of this build as it comes, so that the
  // service worker, which keeps every file, need not download it again.
  let offlineCache = null;
  function keepForOffline(url, response) {
    if (!index || response.status !== 200 || typeof caches === "undefined") return;
    const copy = response.clone();
    offlineCache = offlineCache || caches.open("puzzle-atlas-" + index.version);
    offlineCache.then((cache) => cache.put(url, copy)).catch(() => {});
  }

  function makeFolders(path) {
    const parts = path.split("/").slice(0, -1);
    let at = "";
    for (const part of parts) {
      if (!part) continue;
      at += "/" + part;
      try {
        Module.FS.mkdir(at);
      } catch (e) {
        // already there
      }
    }
  }

  // A clip plays from its WebM copy; its metadata is read here, while the scene is fetched.
  async function fetchClip(file) {
    const webm = file.replace(/\.ogv$/, ".webm");
    const blob = await (await fetchOk(contentUrl + webm)).blob();
    const url = URL.createObjectURL(blob);
    const meta = await new Promise((resolve, reject) => {
      const video = document.createElement("video");
      video.muted = true;
      video.preload = "metadata";
      video.onloadedmetadata = () =>
        resolve({width: video.videoWidth, height: video.videoHeight, duration: video.duration});
      video.onerror = () => reject(new Error(contentUrl + webm + ": the browser cannot play this clip"));
      video.src = url;
    });
    clips.set(file, Object.assign({url}, meta));
  }

  async function fetchFile(file) {
    if (present.has(file)) return;
    if (file.endsWith(".ogv")) {
      await fetchClip(file);
    } else {
      const bytes = new Uint8Array(await (await fetchOk(contentUrl + file)).arrayBuffer());
      makeFolders(contentRoot + file);
      Module.FS.writeFile(contentRoot + file, bytes);
    }
    present.add(file);
  }

  async function fetchAll(files, progress) {
    const queue = files.filter((f) => !present.has(f));
    const total = queue.length;
    let done = 0;
    const worker = async () => {
      while (queue.length) {
        await fetchFile(queue.shift());
        if (progress) progress(++done, total);
      }
    };
    await Promise.all(Array.from({length: parallelFetches}, worker));
  }

  function filesOf(sceneFile) {
    return (index && index.scenes[sceneFile]) || [sceneFile];
  }

  // What the game calls (through its EM_JS functions).
  const page = {
    sceneContent(file) {
      let scene = scenes.get(file);
      if (!scene) {
        scene = {state: "fetching"};
        scenes.set(file, scene);
        // A fetch that takes a moment says so, while the current scene stays on screen.
        let shown = false;
        const notice = setTimeout(() => (shown = true) && showStatus("Loading…"), 300);
        const done = () => {
          clearTimeout(notice);
          if (shown) status.hidden = true;
        };
        fetchAll(filesOf(file), (n, all) => shown && showStatus("Loading… " + n + " / " + all)).then(
          () => {
            done();
            scene.state = "ready";
          },
          (e) => {
            done();
            Object.assign(scene, {state: "failed", error: String(e.message || e)});
            // The game stays where it is; the player learns why nothing happened.
            showStatus(navigator.onLine ? "That part of the game could not be loaded." :
                                          "That part of the game needs a network connection.", true);
            hideTimer = setTimeout(() => (status.hidden = true), 4000);
          });
      }
      if (scene.state === "failed") {
        scenes.delete(file);  // the next request tries again
        return {failed: scene.error};
      }
      return {ready: scene.state === "ready"};
    },
    videoMetadata(file) {
      const clip = clips.get(file);
      if (!clip) return {ok: false, error: "no playable copy (" + file.replace(/\.ogv$/, ".webm") + ") was fetched"};
      return {ok: true, width: clip.width, height: clip.height, duration: clip.duration};
    },
    videoOpen(file) {
      const clip = clips.get(file);
      if (!clip) return 0;
      const video = document.createElement("video");
      video.muted = true;  // the clips are silent, and muted video may play without a gesture
      video.playsInline = true;
      video.preload = "auto";
      video.src = clip.url;
      const id = nextPlayer++;
      players.set(id, video);
      return id;
    },
    videoClose(id) {
      const video = players.get(id);
      if (!video) return;
      video.pause();
      video.removeAttribute("src");
      video.load();
      players.delete(id);
    },
    // Keeps the element at the player's state; true when it has a picture not yet copied.
    videoShow(id, seconds, playing) {
      const video = players.get(id);
      if (!video) return false;
      if (playing && video.paused && !video.playRequested) {
        video.playRequested = true;
        video.play().catch(() => {}).finally(() => (video.playRequested = false));
      } else if (!playing && !video.paused) {
        video.pause();
      }
      const target = Math.min(seconds, Number.isFinite(video.duration) ? video.duration : seconds);
      if (!video.seeking && Math.abs(video.currentTime - target) > 0.25) video.currentTime = target;
      return video.readyState >= 2 && video.currentTime !== video.copiedTime;
    },
    videoElement(id) {
      return players.get(id) || null;
    },
    firstFrame() {
      status.hidden = true;
      resolveReady();
      setTimeout(cacheForOffline, 1000);  // after the first screen, so it never competes with it
    },
    failed(why) {
      showStatus("Puzzle Atlas cannot start: " + why, true);
    },
    // The canvas's density cap: its data-max-pixel-ratio, or ?max-pixel-ratio=N in the address.
    maxPixelRatio() {
      const asked = new URLSearchParams(location.search).get("max-pixel-ratio") ?? canvas.dataset.maxPixelRatio;
      const ratio = Number(asked);
      return Number.isFinite(ratio) && ratio > 0 ? ratio : 2;
    },
    // Pixels per CSS pixel for the canvas, as the game works it out (canvas_density.h): the
    // device's ratio, at most the density cap, and within a 4K screen's worth of pixels.
    canvasPixelRatio(width, height) {
      let ratio = Math.min(window.devicePixelRatio || 1, page.maxPixelRatio());
      if (!(ratio > 0)) ratio = 1;
      const maxPixels = 3840 * 2160;
      if (width * height > 0 && width * height * ratio * ratio > maxPixels) ratio = Math.sqrt(maxPixels / (width * height));
      return ratio;
    },
    // What a screen reader says of the canvas: where the player is.
    sceneShown(name) {
      const label = name ? "Puzzle Atlas: " + name : "Puzzle Atlas";
      canvas.setAttribute("aria-label", label);
      canvas.textContent = label;
    },
  };

  // A connection that asks to save data gets no download of the whole game: the worker keeps
  // the files fetched so far, and then those of each scene as it is visited (it keeps every
  // file it fetches).
  const savesData = () => !!(navigator.connection && navigator.connection.saveData);

  // The service worker keeps every file for offline play; it says when all are in.
  async function cacheForOffline() {
    if (!("serviceWorker" in navigator)) {
      rejectOffline(new Error("this browser has no service workers"));
      return;
    }
    try {
      const worker = await activeWorker(await navigator.serviceWorker.register("sw.js"));
      const visitedOnly = savesData();
      const files = (visitedOnly ? [...present].map((f) => f.replace(/\.ogv$/, ".webm")) : index.files)
        .map((f) => contentUrl + f);
      const answer = await new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = (e) => resolve(e.data);
        worker.postMessage({type: "cache-all", files}, [channel.port2]);
      });
      if (answer.type !== "cached") throw new Error(answer.error || "caching failed");
      if (visitedOnly) {
        const why = "the connection saves data: scenes are kept for offline play as they are visited";
        console.log("offline play: " + why);
        rejectOffline(new Error(why));
      } else {
        resolveOffline(answer.files);
      }
    } catch (e) {
      const why = "offline play is not ready: " + (e.message || e);
      console.error(why);
      showStatus(why.charAt(0).toUpperCase() + why.slice(1), true);
      hideTimer = setTimeout(() => (status.hidden = true), 8000);
      rejectOffline(e);
    }
  }

  // The registration's worker once it is active. A worker that fails to install (its files do
  // not fit in the storage the browser grants) is dropped, and navigator.serviceWorker.ready
  // would then wait for ever: its state says so instead.
  function activeWorker(registration) {
    if (registration.active) return Promise.resolve(registration.active);
    const worker = registration.installing || registration.waiting;
    if (!worker) return navigator.serviceWorker.ready.then((r) => r.active);
    return new Promise((resolve, reject) => {
      const check = () => {
        if (worker.state === "activated") resolve(worker);
        else if (worker.state === "redundant")
          reject(new Error("the offline copy of the game could not be kept (the browser's storage may be full)"));
      };
      worker.addEventListener("statechange", check);
      check();
    });
  }

  function call(name, type, args) {
    return Module.ccall(name, type, args.map((a) => (typeof a === "number" ? "number" : "string")), args);
  }

  window.puzzleAtlas = {
    ready,
    offlineReady,
    scene: () => JSON.parse(call("pa_hook_scene", "string", [])),
    frame: () => call("pa_hook_frame", "number", []),
    drawn: () => call("pa_hook_drawn", "number", []),
    callbacks: () => call("pa_hook_callbacks", "number", []),
    runFrames: (count) => call("pa_hook_run_frames", null, [count]),
    query: (line) => JSON.parse(call("pa_hook_query", "string", [line])),
    locate: (path, index = 0) => JSON.parse(call("pa_hook_locate", "string", [path, index])),
    pieces: () => JSON.parse(call("pa_hook_pieces", "string", [])),
    topPiece: (x, y) => JSON.parse(call("pa_hook_top_piece", "string", [x, y])),
    load: (scene) => call("pa_hook_load", null, [scene]),
    pressTakes: (x, y) => call("pa_hook_press_takes", "number", [x, y]) === 1,
  };

  // The start: the content index, then the files every scene uses and the first scene's.
  async function fetchStartContent() {
    index = await (await fetchOk("content-index.json")).json();
    const files = index.always.concat(filesOf(index.start));
    await fetchAll(files, (done, all) => showStatus("Loading Puzzle Atlas… " + done + " / " + all));
    scenes.set(index.start, {state: "ready"});
  }

  // The canvas's WebGL context is made now, at the size the game gives the canvas and with the
  // attributes it asks for, while the code and the start's files download: the game then finds
  // it made, and its start is that much shorter. (Whatever differs, the game makes it right.)
  try {
    const box = canvas.getBoundingClientRect();
    const ratio = page.canvasPixelRatio(box.width, box.height);
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    canvas.getContext("webgl", {alpha: false, depth: true, stencil: false, antialias: true,
                                premultipliedAlpha: true, preserveDrawingBuffer: false,
                                powerPreference: "default", failIfMajorPerformanceCaveat: false});
  } catch (e) {
    // the game makes its own context, or says why it cannot
  }

  window.Module = {
    page,
    canvas,
    preRun: [
      () => {
        Module.addRunDependency("start-content");
        fetchStartContent().then(
          () => Module.removeRunDependency("start-content"),
          (e) => showStatus("Puzzle Atlas cannot start: " + (e.message || e) +
                            (navigator.onLine ? "" : ". Its first start needs a network connection."), true));
      },
    ],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: (what) => showStatus("Puzzle Atlas stopped: " + what, true),
  };

  const script = document.createElement("script");
  script.src = "puzzle-atlas.js";
  script.onerror = () => showStatus("Puzzle Atlas cannot start: puzzle-atlas.js cannot be fetched", true);
  document.body.appendChild(script);
})();
