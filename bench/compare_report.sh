#!/usr/bin/env bash
# Compares the output of two builds of `tarvelon report` byte for byte over every form, on the
# repository's sample logs (with codes marked beside some of them), on a generated study, on
# broken logs and, when the benchmark programs stand beside STUDY_LOGS_PROGRAM, on the two
# bench logs (unique_log's puzzles that never repeat, UNIQUE_ENTRIES, 400,000 unless told, and
# report_bench's repeating log, BENCH_ENTRIES, 200,000):
#   bench/compare_report.sh OLD_PROGRAM NEW_PROGRAM STUDY_LOGS_PROGRAM [LOGS]
# Each form's standard output, standard error, exit status, page (--html) and summary file
# (--summary) are compared; every difference is named and the status is 1 when there is one.
set -uo pipefail
old=$(realpath "${1:?the program to compare against}")
new=$(realpath "${2:?the program compared}")
study_logs=$(realpath "${3:?the study generator (bench/study_logs)}")
count=${4:-200}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/samples"
cp "$here"/tests/data/logs/*.txt "$work/samples/"
# Codes beside two logs: one inside a session, one after its last step, one with a note.
cat > "$work/samples/class_4a_every_screen.txt.codes" << 'CODES'
kind,key,session,stamp,code,note
code,1,,,off task,
mark,,1,5000,off task,
mark,,1,70000,asks the teacher,"looks out of the window, then back"
mark,,1,999999999,off task,
CODES
cp "$work/samples/class_4a_every_screen.txt.codes" "$work/samples/file_puzzle_given_up.txt.codes"
# Logs with what the messages name: no start, a start without a zone, bytes that are not
# text, stamps below zero and running back, an unknown entry, a folder without logs.
mkdir -p "$work/broken/empty"
sed 1d "$work/samples/file_puzzle_given_up.txt" > "$work/broken/no_start.txt"
sed '1s/.*/0,"Start: 9 Dec 2025, 12:00:00"/' "$work/samples/file_puzzle_given_up.txt" > "$work/broken/no_zone.txt"
{ head -5 "$work/samples/class_4a_every_screen.txt"; printf '9,"\xff\xfe"\n-4,"Guess: 3"\n2,"Hum: a verb never written"\n'
  tail -n +6 "$work/samples/class_4a_every_screen.txt"; } > "$work/broken/damaged.txt"
"$study_logs" "$work/study" "$count" 400 "$((count / 4))" > /dev/null
forms=("" "--csv" "--json" "--steps" "--steps --json" "--datashop" "--codes")
differences=0
compare() {  # name, arguments...
  local name=$1
  shift
  for which in old new; do
    local program=$old
    [ "$which" = new ] && program=$new
    mkdir -p "$work/$which"
    (cd "$work" && "$program" report "$@" --summary "$which/summary.jsonl" --html "$which/page.html" \
      > "$which/out" 2> "$which/err"; echo $? > "$which/status")
  done
  for file in out err status summary.jsonl page.html; do
    if [ -e "$work/old/$file" ] || [ -e "$work/new/$file" ] && ! cmp -s "$work/old/$file" "$work/new/$file"; then
      echo "DIFFERS: $name: $file"
      differences=$((differences + 1))
    fi
  done
  rm -rf "$work/old" "$work/new"
}
bench=$(dirname "$study_logs")
inputs=(samples study broken)
if [ -x "$bench/unique_log" ] && [ -x "$bench/report_bench" ]; then
  mkdir "$work/unique" "$work/bench"
  "$bench/unique_log" "${UNIQUE_ENTRIES:-400000}" > "$work/unique/unique.txt"
  "$bench/report_bench" --write-log "${BENCH_ENTRIES:-200000}" > "$work/bench/bench.txt"
  inputs+=(unique bench)
fi
runs=0
for input in "${inputs[@]}"; do
  for form in "${forms[@]}"; do
    for extra in "" "--jobs 3" "--pseudonymise key"; do
      # shellcheck disable=SC2086
      compare "$input ${form:-table} $extra" $form $extra "$input"
      runs=$((runs + 1))
    done
  done
done
if ! cmp -s <("$old" report --codebook) <("$new" report --codebook); then
  echo "DIFFERS: --codebook"
  differences=$((differences + 1))
fi
runs=$((runs + 1))
echo "compared $runs runs of each program (every form, page and summary file): $differences differences"
[ "$differences" -eq 0 ]
