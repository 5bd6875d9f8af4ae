#!/usr/bin/env bash
# Compares `tarvelon report` of two builds byte for byte: every form (table, --csv, --json,
# --steps, --steps --json, --datashop, --codes, --html) on every log under tests/data/logs and
# on the two bench logs (unique_log, report_bench --write-log), standard output, standard
# error, exit status and the page written. Prints one line per log and form, "same" or
# "DIFFERS", and exits 1 when any differs.
#
#   bench/compare_report.sh OLD_BUILD NEW_BUILD
#
# Each build directory holds tarvelon; NEW_BUILD (configured with -DTARVELON_BENCH=ON) also
# bench/unique_log and bench/report_bench, which write the bench logs. UNIQUE_ENTRIES
# (400000) and BENCH_ENTRIES (200000) set their lengths.
set -euo pipefail
old=$(cd "${1:?old build directory}" && pwd)
new=$(cd "${2:?new build directory}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

logs=("$here"/tests/data/logs/*.txt)
if [ -x "$new/bench/unique_log" ]; then
  "$new/bench/unique_log" "${UNIQUE_ENTRIES:-400000}" > "$work/unique.txt"
  "$new/bench/report_bench" --write-log "${BENCH_ENTRIES:-200000}" > "$work/bench.txt"
  logs+=("$work/unique.txt" "$work/bench.txt")
fi

status=0
run() {  # build, output prefix, options...
  local build=$1 out=$2
  shift 2
  local rc=0
  (cd "$work" && "$build/tarvelon" report --jobs 1 "$@" > "$out.out" 2> "$out.err") || rc=$?
  echo "$rc" > "$out.rc"
}
for log in "${logs[@]}"; do
  for form in "" "--csv" "--json" "--steps" "--steps --json" "--datashop" "--codes" "--html"; do
    for side in old new; do
      build=$old
      [ "$side" = new ] && build=$new
      rm -f "$work/page.html"
      if [ "$form" = "--html" ]; then
        run "$build" "$work/$side" --html page.html "$log"
        mv "$work/page.html" "$work/$side.html" 2>/dev/null || : > "$work/$side.html"
      else
        # shellcheck disable=SC2086
        run "$build" "$work/$side" $form "$log"
        : > "$work/$side.html"
      fi
    done
    verdict=same
    for part in out err rc html; do
      cmp -s "$work/old.$part" "$work/new.$part" || verdict=DIFFERS
    done
    [ "$verdict" = same ] || status=1
    printf '%-8s %-45s %s\n' "$verdict" "$(basename "$log")" "${form:-table}"
  done
done
exit "$status"
