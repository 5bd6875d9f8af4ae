#!/usr/bin/env bash
# Runs report_bench: `tarvelon report`'s replay on the windows' models against the replay on
# never-shown windows (the figure before the report left the windows), entries re-executed a
# second with their ratio and the goal of 30 000 a second on one core; memory after 1000 vs
# 100 replayed puzzles; the command itself on the same 4999-entry log; and the command on a
# 200,000-entry log in three forms against the read floor (report_floor: getline, a split
# of stamp and text, the texts written), each the fastest of REPEAT runs, with the goals of their ratios.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
echo "== replay: tarvelon report on a 4999-entry log; memory after 1000 vs 100 replayed puzzles"
log=$(mktemp --suffix=.txt)
json=$(mktemp --suffix=.json)
big=$(mktemp --suffix=.txt)
trap 'rm -f "$log" "$json" "$big"' EXIT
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

echo "== report against its read floor: a 200,000-entry log, --jobs 1"
"$build/bench/report_bench" --write-log 200000 > "$big"
repeat=${REPEAT:-3}
# The fastest of $repeat runs of a command, in seconds.
fastest() {
  local best="" start end seconds
  for _ in $(seq "$repeat"); do
    start=$(date +%s.%N)
    "$@" > /dev/null
    end=$(date +%s.%N)
    seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }')
    if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
  done
  echo "$best"
}
floor=$(fastest "$build/bench/report_floor" "$big")
echo "read floor: $floor s"
for form in "--csv:4" "--json:6" "--steps --json:8"; do
  options=${form%%:*}
  goal=${form##*:}
  # shellcheck disable=SC2086
  seconds=$(fastest "$build/tarvelon" report $options --jobs 1 "$big")
  awk -v o="$options" -v s="$seconds" -v f="$floor" -v g="$goal" 'BEGIN {
    r = s / f; printf "report %s: %.3f s = %.1fx the floor (goal %dx: %s)\n", o, s, r, g, r <= g ? "OK" : "NOT MET" }'
done
