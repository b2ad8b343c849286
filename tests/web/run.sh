#!/usr/bin/env bash
# The browser tests: the web build played on a phone-sized touch screen in two engines. The
# chromium lane runs every tests/web/*.test.mjs in headless chromium (playwright-core); the
# firefox lane runs the main paths (the files in firefox_files below) in Debian's firefox-esr
# (puppeteer-core over WebDriver BiDi) in a real window on a virtual display (xvfb-run).
# Installs the npm packages into build/web-tests/node_modules (never into git), builds the site
# with scripts/build_web, serves it on 127.0.0.1 and runs the tests with node's own test
# runner; exits with the tests' status.
# Usage: tests/web/run.sh [--no-build] [--site DIR] [--lane chromium|firefox] [TEST FILE...]
#   --no-build  serve the site as it is (default: build/web/site, built first)
#   --site DIR  serve another site (a stand-in while developing); implies --no-build
#   --lane L    only that engine's lane (default: both)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/build/web-tests"
site="$root/build/web/site"
build=1
files=()
lanes=(chromium firefox)
# The main paths, which the firefox lane plays too.
firefox_files=(game quiz offline sound delivery quiet storage two_tabs teaching)
while (($#)); do
  case "$1" in
    --no-build) build=0 ;;
    --site) site="$(cd "${2:?--site needs a folder}" && pwd)"; build=0; shift ;;
    --lane)
      case "${2:-}" in
        chromium | firefox) lanes=("$2") ;;
        *) echo "web tests: --lane takes chromium or firefox" >&2; exit 2 ;;
      esac
      shift ;;
    *) files+=("$(realpath "$1")") ;;
  esac
  shift
done
((${#files[@]})) || files=("$here"/*.test.mjs)

chromium="$(command -v chromium || true)"
firefox="$(command -v firefox-esr || true)"
for lane in "${lanes[@]}"; do
  browser="$chromium"
  [[ "$lane" == firefox ]] && browser="$firefox"
  if [[ -z "$browser" ]]; then
    echo "web tests: $lane is not on PATH; scripts/setup installs it (Debian package ${lane/firefox/firefox-esr})" >&2
    exit 1
  fi
done

mkdir -p "$out/screenshots"
if ! cmp -s "$here/package-lock.json" "$out/package-lock.json" || [[ ! -d "$out/node_modules" ]]; then
  echo "web tests: npm packages into $out/node_modules"
  cp "$here/package.json" "$here/package-lock.json" "$here/.npmrc" "$out/"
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
echo "web tests: $site at $url"
export PA_WEB_URL="$url" PA_WEB_SITE="$site" PA_WEB_MODULES="$out/node_modules"

# One file at a time: each drives its own browser, and a software-drawn page is slow enough alone.
status=0
for lane in "${lanes[@]}"; do
  if [[ "$lane" == chromium ]]; then
    echo "== web tests in chromium $("$chromium" --version 2>/dev/null | sed -n 's/^Chromium \([^ ]*\).*/\1/p')"
    PA_WEB_BROWSER=chromium PA_CHROMIUM="$chromium" PA_WEB_SCREENSHOTS="$out/screenshots" \
      node --test --test-concurrency=1 "${files[@]}" || status=$?
    continue
  fi
  lane_files=()
  for f in "${files[@]}"; do
    for name in "${firefox_files[@]}"; do
      [[ "$(basename "$f")" == "$name.test.mjs" ]] && lane_files+=("$f")
    done
  done
  if ((${#lane_files[@]} == 0)); then
    echo "== web tests in firefox: none of the files given is on its lane"
    continue
  fi
  echo "== web tests in $("$firefox" --version 2>/dev/null)"
  # Firefox draws WebGL only in a window: on a virtual display of its own, whatever the
  # terminal has.
  PA_WEB_BROWSER=firefox PA_FIREFOX="$firefox" PA_WEB_SCREENSHOTS="$out/screenshots/firefox" \
    xvfb-run -a -s "-screen 0 1280x800x24 -noreset" node --test --test-concurrency=1 "${lane_files[@]}" || status=$?
done
exit "$status"
