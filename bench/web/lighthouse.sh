#!/usr/bin/env bash
# The Lighthouse audit of the served web build (a benchmark: scripts/test does not run it).
# Installs the one npm package (lighthouse, pinned in bench/web/package-lock.json) into
# build/web-bench/node_modules, then runs bench/web/lighthouse.mjs with the arguments given.
# package.json pins two of its packages that one of its own asks for as "latest" (which npm ci
# would otherwise find out of step with the lock as soon as a newer one is published).
# Usage: bench/web/lighthouse.sh [--site build/web/site] [--runs 3]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/build/web-bench"
mkdir -p "$out"
if ! cmp -s "$here/package-lock.json" "$out/package-lock.json" || [[ ! -d "$out/node_modules" ]]; then
  echo "lighthouse: npm packages into $out/node_modules" >&2
  cp "$here/package.json" "$here/package-lock.json" "$here/.npmrc" "$out/"
  (cd "$out" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi
exec node "$here/lighthouse.mjs" --modules "$out/node_modules" --reports "$out" "$@"
