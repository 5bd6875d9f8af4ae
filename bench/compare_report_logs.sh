#!/usr/bin/env bash
# Compares the bytes `tarvelon report` writes in every form between two builds of the program:
# the table, --csv, --json, --steps, --steps --json, --datashop and --codes on standard output,
# and the page (--html) and the summary file (--summary) beside them. Each log given is reported
# on its own, and all of them together once; a folder stands for the logs in it. Prints a line
# per log and form, "same" or "DIFFERENT", and fails when any differ.
#
# usage: bench/compare_report_logs.sh OLD_TARVELON NEW_TARVELON LOG|FOLDER ...
set -uo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 OLD_TARVELON NEW_TARVELON LOG|FOLDER ..." >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
forms=("" "--csv" "--json" "--steps" "--steps --json" "--datashop" "--codes")
different=0
compared=0

# Runs one program on one form into $work/$2.*: standard output, standard error, the exit
# status and, for the table and --csv, the page and the summary file.
run() {
  local program=$1 side=$2 options=$3
  shift 3
  local extra=()
  case "$options" in
    "" | "--csv") extra=(--html "$work/$side.html" --summary "$work/$side.summary") ;;
  esac
  # shellcheck disable=SC2086
  (cd "$work" && "$program" report $options "${extra[@]}" --jobs 2 "$@" > "$work/$side.out" 2> "$work/$side.err")
  echo $? > "$work/$side.status"
}

compare() {
  local label=$1
  shift
  for options in "${forms[@]}"; do
    rm -f "$work"/old.* "$work"/new.*
    run "$old" old "$options" "$@"
    run "$new" new "$options" "$@"
    local verdict=same
    for part in out err status html summary; do
      if [ -e "$work/old.$part" ] || [ -e "$work/new.$part" ]; then
        if ! cmp -s "$work/old.$part" "$work/new.$part"; then
          verdict="DIFFERENT ($part)"
        fi
      fi
    done
    compared=$((compared + 1))
    [ "$verdict" = same ] || different=$((different + 1))
    printf '%-9s %-14s %s (%s bytes)\n' "$verdict" "${options:-table}" "$label" "$(wc -c < "$work/old.out")"
  done
}

all=()
for given in "$@"; do
  if [ -d "$given" ]; then
    while IFS= read -r log; do
      all+=("$log")
    done < <(find "$given" -maxdepth 1 -type f ! -name '*.codes' ! -name '*.recording' | sort)
  else
    all+=("$given")
  fi
done
for log in "${all[@]}"; do
  compare "$log" "$(realpath "$log")"
done
if [ ${#all[@]} -gt 1 ]; then
  absolute=()
  for log in "${all[@]}"; do
    absolute+=("$(realpath "$log")")
  done
  compare "all ${#all[@]} logs together" "${absolute[@]}"
fi
echo "$compared compared, $different different"
[ "$different" -eq 0 ]
