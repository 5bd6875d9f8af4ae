#!/bin/sh
# The report's CSV, JSON Lines, summary file and DataShop file of a generated study, read with
# pandas by report_columns.py. Exits 77 (skipped) where no Python with pandas is found.
# Usage: report_pandas.sh TARVELON WRITER CHECK
set -eu
exe=$1
writer=$2
check=$3
python=
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" > /dev/null && "$candidate" -c "import pandas" 2> /dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "skipped: no python3 with pandas (install python3-pandas)" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work/study"
"$exe" report --csv --summary "$work/summary.jsonl" "$work/study" > "$work/sections.csv"
"$exe" report --json "$work/study" > "$work/sections.jsonl"
"$exe" report --steps "$work/study" > "$work/steps.csv"
"$exe" report --steps --json "$work/study" > "$work/steps.jsonl"
"$exe" report --datashop "$work/study" > "$work/datashop.txt"
"$python" "$check" "$work"
