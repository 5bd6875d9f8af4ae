#!/usr/bin/env bash
# tarvelon check on a 200 MB file of equations beside a one-line file: peak resident memory
# and time; and tarvelon generate with a count of a billion: time and memory until 10 MB of
# output. The reading is a stream, so the figures should barely differ.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
program=$build/tarvelon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '2b = 10\n' >"$work/small.txt"
yes '3b + 5 = 2b + 9' | head -c 200M >"$work/lines.txt" || true  # yes ends on SIGPIPE
head -c 200M /dev/zero | tr '\0' 'b' >"$work/oneline.txt"
echo "== check: peak memory and time"
measure() {
  /usr/bin/time -f '%M %e' -o "$work/time" "$@" >/dev/null 2>&1 || true
  # The last line: GNU time puts "Command exited with non-zero status" before it.
  tail -n 1 "$work/time"
}
read -r small_kb small_s < <(measure "$program" check "$work/small.txt")
for name in lines oneline; do
  read -r kb s < <(measure "$program" check "$work/$name.txt")
  echo "check 200 MB ($name): ${kb} kB, ${s} s; one-line file: ${small_kb} kB, ${small_s} s; difference $((kb - small_kb)) kB"
done
echo "== generate --count 1000000000: the first 10 MB of output"
/usr/bin/time -f '%M %e' -o "$work/time" bash -c \
  "\"$program\" generate --level 5 --count 1000000000 --seed 1 | head -c 10M >/dev/null" || true
read -r kb s < <(tail -n 1 "$work/time")
echo "generate: 10 MB of puzzles in ${s} s, peak ${kb} kB (the shell's and head's included)"
