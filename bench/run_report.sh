#!/usr/bin/env bash
# Runs report_bench and times `tarvelon report` itself on the same 4999-entry log: entries
# re-executed a second against the goal of 2000, and memory after 1000 vs 100 puzzles.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
echo "== replay: tarvelon report on a 4999-entry log; memory after 1000 vs 100 replayed puzzles"
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$build/bench/report_bench" --write-log > "$log"
entries=$(grep -c . "$log")
start=$(date +%s.%N)
"$build/tarvelon" report --json "$log" > /dev/null
end=$(date +%s.%N)
awk -v n="$entries" -v s="$start" -v e="$end" 'BEGIN {
  t = e - s; rate = n / t;
  printf "tarvelon report: %d entries in %.3f s = %.0f entries/s; goal 2000/s, ratio %.2f %s\n",
         n, t, rate, rate / 2000, (rate >= 2000 ? "OK" : "FAILED") }'
"$build/bench/report_bench" "$@"
