#!/usr/bin/env bash
# Streaming large files. A real 200 MB file of entries, a research log whose puzzles are all
# different, through `tarvelon report --csv` against the read floor (report_floor) in RUNS (11)
# paired runs: time and peak memory, memory against a 1,000-entry log's (a stream keeps it
# flat). Then tarvelon check on 200 MB files of equations, one of many lines (it reads the
# first 100 entries and stops, so only memory tells) and one of a single line; and tarvelon
# generate with a count of a billion until 10 MB of output.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/tarvelon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# About 25.7 bytes an entry.
{ "$build/bench/unique_log" 8160000 || true; } | head -c 200M | sed '$d' > "$work/log.txt"
"$build/bench/unique_log" 1000 > "$work/small.txt"
echo "== report --csv streaming a 200 MB log: $(grep -c . "$work/log.txt") entries, $(($(stat -c %s "$work/log.txt") / 1048576)) MB"
python3 "$here/paired.py" --label "report --csv, 200 MB log, against the read floor" --goal 4 \
  --floor "'$build/bench/report_floor' '$work/log.txt'" \
  --figure "'$program' report --csv --jobs 1 '$work/log.txt'"
python3 "$here/paired.py" --label "report --csv, memory of the 200 MB log against a 1,000-entry log's" \
  --memory-only --memory-goal 1.25 --floor "'$program' report --csv --jobs 1 '$work/small.txt'" \
  --figure "'$program' report --csv --jobs 1 '$work/log.txt'"
printf '2b = 10\n' >"$work/small.txt"
yes '3b + 5 = 2b + 9' | head -c 200M >"$work/lines.txt" || true  # yes ends on SIGPIPE
head -c 200M /dev/zero | tr '\0' 'b' >"$work/oneline.txt"
echo "== check: peak memory and time against a one-line file"
for name in lines oneline; do
  python3 "$here/paired.py" --runs 3 --label "check 200 MB ($name)" --memory-goal 1.5 \
    --memory-only --floor "'$program' check '$work/small.txt' || true" \
    --figure "'$program' check '$work/$name.txt' || true"
done
echo "== generate --count 1000000000: the first 10 MB of output"
/usr/bin/time -f '%M %e' -o "$work/time" bash -c \
  "\"$program\" generate --level 5 --count 1000000000 --seed 1 | head -c 10M >/dev/null" || true
read -r kb s < <(tail -n 1 "$work/time")
echo "generate: 10 MB of puzzles in ${s} s, peak ${kb} kB (the shell's and head's included)"
