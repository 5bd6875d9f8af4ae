#!/usr/bin/env bash
# `tarvelon report` against its read floor (report_floor: getline, a split at the first comma,
# the text written), on a log of UNIQUE_ENTRIES entries (4,000,000 unless told) whose puzzles
# are all different and on the repeating bench log of BENCH_ENTRIES (200,000), in the forms
# --csv, --json, --steps --json and --datashop with --jobs 1. Each figure is the median of RUNS
# (11) paired runs, floor and command one after the other, printed with its floor, the ratio's
# spread (min/median/max of the pairs) and its goal. Then report_bench: the replay on the
# windows' models, each run on a log it has never seen, against the floor's rate and the goal of
# --csv, and the replay on never-shown windows beside it; memory after 1000 vs 100 puzzles.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/unique_log" "${UNIQUE_ENTRIES:-4000000}" > "$work/unique.txt"
"$build/bench/report_bench" --write-log "${BENCH_ENTRIES:-200000}" > "$work/bench.txt"
floor_rate=""
for log in unique bench; do
  entries=$(grep -c . "$work/$log.txt")
  echo "== report against its read floor: the $log log, $entries entries, $runs paired runs; load $(cut -d' ' -f1-3 /proc/loadavg)"
  for form in "--csv:4" "--json:5" "--steps --json:8" "--datashop:10"; do
    options=${form%%:*}
    python3 "$here/paired.py" --runs "$runs" --label "report $options" --goal "${form##*:}" \
      --floor "'$build/bench/report_floor' '$work/$log.txt'" \
      --figure "'$build/tarvelon' report $options --jobs 1 '$work/$log.txt'"
  done
  if [ "$log" = unique ]; then
    # The floor's rate, entries a second, for the replay's figures below.
    floor_rate=$(python3 - "$build/bench/report_floor" "$work/$log.txt" "$entries" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
times = []
for _ in range(int(sys.argv[4])):
    start = time.monotonic()
    subprocess.run([sys.argv[1], sys.argv[2]], stdout=subprocess.DEVNULL, check=True)
    times.append(time.monotonic() - start)
print(f"{int(sys.argv[3]) / statistics.median(times):.0f}")
PY
)
  fi
done

echo "== replay: each run on a 4999-entry log it has never seen; $runs repetitions"
json=$work/bench.json
"$build/bench/report_bench" --benchmark_out="$json" --benchmark_out_format=json \
  --benchmark_repetitions="$runs" "$@"
python3 - "$json" "$floor_rate" <<'PY'
import json, statistics, sys
floor = float(sys.argv[2])
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type", "iteration") == "iteration":
        runs.setdefault(b["name"].split("/")[0], []).append(b["items_per_second"])
def line(name, label, goal):
    rates = runs.get(name)
    if not rates:
        return
    ratios = sorted(floor / r for r in rates)
    ratio = statistics.median(ratios)
    verdict = f"goal <= {goal}x (the goal of --csv): {'OK' if ratio <= goal else 'NOT MET'}" if goal else "no goal"
    print(f"{label}: {statistics.median(rates):,.0f} entries/s; floor {floor:,.0f} entries/s; ratio "
          f"{ratio:.1f}x (min/median/max {ratios[0]:.1f}/{ratio:.1f}/{ratios[-1]:.1f}, {len(rates)} runs); {verdict}")
line("BM_ReportOnModels", "replay on models (the report)", 4)
line("BM_ReplayOnWindows", "replay on never-shown windows (the replay window's)", None)
PY
