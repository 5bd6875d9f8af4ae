#!/usr/bin/env bash
# A generated study through `tarvelon report --steps` to /dev/null: entries a second with
# --jobs 1 and --jobs 2 and their ratio (goal 1.8 on two cores), peak memory of each; then one
# 100,000-entry log against a 1,000-entry log (time linear in entries, memory within 10 MB).
# The study is the repository's every-screen class log repeated to LOG_ENTRIES entries a log.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
root=$(cd "$(dirname "$0")/.." && pwd)
logs=${STUDY_LOGS:-1000}
entries=${LOG_ENTRIES:-1500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$root/tests/data/logs/class_4a_every_screen.txt" "$work" "$logs" "$entries" <<'PY'
import os, sys
lines = open(sys.argv[1]).read().splitlines()
head, body, tail = lines[:3], lines[3:-2], lines[-2:]
out_dir, logs, entries = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
def log(n):
    out = list(head)
    while len(out) + len(body) + 2 <= n:
        out += body
    return "\n".join(out + tail) + "\n"
os.makedirs(f"{out_dir}/study")
text = log(entries)
for i in range(logs):
    open(f"{out_dir}/study/log{i:05d}.txt", "w").write(text)
open(f"{out_dir}/small.txt", "w").write(log(1000))
open(f"{out_dir}/big.txt", "w").write(log(100000))
PY
total=$(cat "$work"/study/* | grep -c .)
declare -A rate
for jobs in 1 2; do
  /usr/bin/time -f "%e %M" -o "$work/time" "$build/tarvelon" report --steps --jobs $jobs "$work/study" > /dev/null
  read -r seconds kb < "$work/time"
  rate[$jobs]=$(awk -v n="$total" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }')
  echo "--jobs $jobs: $total entries in $seconds s = ${rate[$jobs]} entries/s, peak $((kb / 1024)) MB"
done
awk -v a="${rate[1]}" -v b="${rate[2]}" 'BEGIN { r = b / a; ok = (r >= 1.8) ? "OK" : "NOT MET"; printf "ratio %.2f (goal 1.8: %s)\n", r, ok }'
for f in small big; do
  /usr/bin/time -f "%e %M" -o "$work/time" "$build/tarvelon" report --json "$work/$f.txt" > /dev/null
  read -r seconds kb < "$work/time"
  echo "$f log ($(grep -c . "$work/$f.txt") entries): $seconds s, peak $((kb / 1024)) MB"
done
