#!/usr/bin/env bash
# The browser tests: the web build played in headless chromium on a phone-sized touch screen.
# Installs the one npm package (playwright-core) into build/web-tests/node_modules (never into
# git), builds the site with scripts/build_web, serves it on 127.0.0.1 and runs tests/web/*.test.mjs
# with node's own test runner; exits with the tests' status.
# Usage: tests/web/run.sh [--no-build] [--site DIR] [TEST FILE...]
#   --no-build  serve the site as it is (default: build/web/site, built first)
#   --site DIR  serve another site (a stand-in while developing); implies --no-build
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/build/web-tests"
site="$root/build/web/site"
build=1
files=()
while (($#)); do
  case "$1" in
    --no-build) build=0 ;;
    --site) site="$(cd "${2:?--site needs a folder}" && pwd)"; build=0; shift ;;
    *) files+=("$(realpath "$1")") ;;
  esac
  shift
done
((${#files[@]})) || files=("$here"/*.test.mjs)

chromium="$(command -v chromium || true)"
if [[ -z "$chromium" ]]; then
  echo "web tests: chromium is not on PATH; scripts/setup installs it (Debian package chromium)" >&2
  exit 1
fi

mkdir -p "$out/screenshots"
if ! cmp -s "$here/package-lock.json" "$out/package-lock.json" || [[ ! -d "$out/node_modules" ]]; then
  echo "web tests: npm packages into $out/node_modules"
  cp "$here/package.json" "$here/package-lock.json" "$out/"
  (cd "$out" && npm ci --no-audit --no-fund --loglevel=error)
fi

((build)) && "$root/scripts/build_web"
if [[ ! -f "$site/index.html" ]]; then
  echo "web tests: $site has no index.html (scripts/build_web makes the site)" >&2
  exit 1
fi

# The server prints its address once it listens; port 0 lets it pick a free one.
log="$out/server.log"
node "$root/tools/web/serve.mjs" --root "$site" --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
url=""
for _ in $(seq 100); do
  url="$(sed -n 's|^serving .* at \(http://127\.0\.0\.1:[0-9]*/\)$|\1|p' "$log")"
  [[ -n "$url" ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$url" ]]; then
  echo "web tests: the site server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "web tests: $site at $url, chromium $("$chromium" --version 2>/dev/null | sed -n 's/^Chromium \([^ ]*\).*/\1/p')"

# One file at a time: each drives its own browser, and a software-drawn page is slow enough alone.
status=0
PA_WEB_URL="$url" PA_WEB_SITE="$site" PA_WEB_MODULES="$out/node_modules" PA_CHROMIUM="$chromium" \
  PA_WEB_SCREENSHOTS="$out/screenshots" node --test --test-concurrency=1 "${files[@]}" || status=$?
exit "$status"
