#!/usr/bin/env bash
# The whole test run as CI makes it, timed: a fresh clone of the committed checkout runs
# scripts/test pinned to the given processors, with the compiler cache off (a cold build), and
# the machine's load is read before and after. Prints the stage times that scripts/test reports,
# then one Markdown row for docs/benchmarks.md. A benchmark, not a test: scripts/test does not
# run it. The packages must be installed already (scripts/setup), as on a developer's machine.
# Usage: bench/test_run.sh [CPUS] [LOG] [COMMIT]
#   CPUS    the processors to pin to (default 0,1: two cores)
#   LOG     where the run's output goes (default: beside the clone, in a temporary folder)
#   COMMIT  another commit to run (default: the checkout's HEAD); one from before the stages
#           timed themselves gives the whole run's time only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cpus=${1:-0,1}
work=$(mktemp -d)
log=${2:-$work/test.log}
git clone -q "$root" "$work/clone"
[ -z "${3:-}" ] || git -C "$work/clone" checkout -q "$3"
commit=$(git -C "$work/clone" log -1 --format=%h)
cores=$(taskset -c "$cpus" nproc)
load_before=$(cut -d' ' -f1 /proc/loadavg)
start=$SECONDS
status=0
(cd "$work/clone" && CCACHE_DISABLE=1 taskset -c "$cpus" scripts/test) >"$log" 2>&1 || status=$?
wall=$((SECONDS - start))
rm -rf "$work/clone"  # its builds are gigabytes; the log stays
load_after=$(cut -d' ' -f1 /proc/loadavg)
sed -n '/^== stage times/,$p' "$log"
echo "log: $log"
result=passed
((status == 0)) || result="FAILED (exit $status)"
# commit | cores | wall | result | load before / after | stage times
stage_times=$(sed -n '/^== stage times/,$p' "$log" | sed -n 's/^ *\([0-9]*\)s  \(.*\)$/\2 \1 s/p' |
  { grep -v '^in all' || true; } | paste -sd ';' | sed 's/;/; /g')
[ -n "$stage_times" ] || stage_times="(this commit's scripts/test times no stages)"
printf '| %s | %s (taskset -c %s) | %d min %02d s | %s | %s / %s | %s |\n' "$commit" "$cores" "$cpus" \
  $((wall / 60)) $((wall % 60)) "$result" "$load_before" "$load_after" "$stage_times"
exit "$status"
