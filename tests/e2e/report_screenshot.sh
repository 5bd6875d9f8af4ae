#!/bin/sh
# The report's page rendered by headless Chromium: for a folder of logs into
# SCREENS/report.png, or, with --study, for the study WRITER generates (three classes of a few
# learners, several sessions each) into SCREENS/study.png.
# Usage: report_screenshot.sh TARVELON LOGS SCREENS
#        report_screenshot.sh TARVELON --study WRITER SCREENS
set -eu
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$2" = "--study" ]; then
  "$3" "$work/study"
  logs=$work/study
  screens=$4
  name=study
else
  logs=$2
  screens=$3
  name=report
fi
mkdir -p "$screens"
"$exe" report --html "$work/report.html" "$logs" > /dev/null || [ $? -eq 1 ]
grep -q "<svg" "$work/report.html"
if [ "$name" = study ]; then
  # The classes side by side, then a section per class with a row per learner.
  for class in 7a 7b 8c; do
    grep -q "<h2>Class $class</h2>" "$work/report.html"
  done
  [ "$(grep -o '<svg class="spark"' "$work/report.html" | wc -l)" -eq 10 ]
fi
if ! command -v chromium > /dev/null; then
  echo "chromium is not installed: no screenshot" >&2
  exit 0
fi
timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --screenshot="$screens/$name.png" --window-size=1200,1600 \
  "file://$work/report.html" > /dev/null 2>&1
test -s "$screens/$name.png"
