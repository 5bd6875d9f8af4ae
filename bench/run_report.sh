#!/usr/bin/env bash
# Runs report_bench: `tarvelon report`'s replay on the windows' models against the replay on
# never-shown windows (the figure before the report left the windows), entries re-executed a
# second with their ratio and the goal of 30 000 a second on one core; memory after 1000 vs
# 100 replayed puzzles; and the command itself on the same 4999-entry log.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
echo "== replay: tarvelon report on a 4999-entry log; memory after 1000 vs 100 replayed puzzles"
log=$(mktemp --suffix=.txt)
json=$(mktemp --suffix=.json)
trap 'rm -f "$log" "$json"' EXIT
"$build/bench/report_bench" --write-log > "$log"
entries=$(grep -c . "$log")
start=$(date +%s.%N)
"$build/tarvelon" report --json "$log" > /dev/null
end=$(date +%s.%N)
awk -v n="$entries" -v s="$start" -v e="$end" 'BEGIN {
  printf "tarvelon report (whole command, start-up included): %d entries in %.3f s = %.0f entries/s\n",
         n, e - s, n / (e - s) }'
"$build/bench/report_bench" --benchmark_out="$json" --benchmark_out_format=json "$@"
python3 - "$json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b["items_per_second"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
models, windows = runs.get("BM_ReportOnModels"), runs.get("BM_ReplayOnWindows")
if models:
    print(f"report on models: {models:,.0f} entries/s; goal 30,000/s {'OK' if models >= 30000 else 'FAILED'}")
if models and windows:
    print(f"replay on windows: {windows:,.0f} entries/s; ratio models/windows {models / windows:.1f}")
PY
