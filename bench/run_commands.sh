#!/usr/bin/env bash
# The commands as processes, exec to exit: a single `tarvelon simplify 2x` beside a QtCore
# program that prints one line (goal: at most 1.5 times as long), and `tarvelon simplify`
# answering both sides of every corpus equation on standard input beside a GiNaC program that
# parses, expands and prints the same lines (goal: at most as long). Beside the last, the
# QtCore floor against the GiNaC program shows what loading QtCore alone costs.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$root/../shared/bench
[ -f "$corpus/corpus.txt" ] || corpus=$root/bench/corpus
runs=${COMMAND_RUNS:-41}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both sides of each equation, one a line; GiNaC reads the sides with every product written out.
sides() { tr -d ' ' <"$1" | awk -F= 'NF == 2 { print $1; print $2 }'; }
sides "$corpus/corpus.txt" >"$work/sides.txt"
sides "$corpus/corpus_explicit.txt" >"$work/sides_explicit.txt"
[ "$(wc -l <"$work/sides.txt")" = "$(wc -l <"$work/sides_explicit.txt")" ] || {
  echo "run_commands: the two corpus files split into different sides" >&2; exit 1; }

echo "== one command's start: tarvelon simplify 2x, exec to exit"
"$build/bench/command_timer" "$runs" 1.5 "floor: QtCore program printing one line" - \
  "tarvelon simplify 2x" - \
  "$build/bench/core_floor_program" 2x -- "$build/tarvelon" simplify 2x

echo "== the corpus as a process: $(wc -l <"$work/sides.txt") sides on standard input, exec to exit"
"$build/bench/command_timer" "$runs" 1.0 \
  "peer: GiNaC parse + expand + print" "$work/sides_explicit.txt" \
  "tarvelon simplify" "$work/sides.txt" \
  "$build/bench/ginac_lines" -- "$build/tarvelon" simplify
"$build/bench/command_timer" "$runs" - \
  "peer: GiNaC parse + expand + print" "$work/sides_explicit.txt" \
  "floor: QtCore program printing one line" - \
  "$build/bench/ginac_lines" -- "$build/bench/core_floor_program" 2x
