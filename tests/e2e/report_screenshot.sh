#!/bin/sh
# The report's page of charts for the repository's logs, rendered by headless Chromium into
# build/screens/report.png. Usage: report_screenshot.sh TARVELON LOGS SCREENS
set -eu
exe=$1
logs=$2
screens=$3
mkdir -p "$screens"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$exe" report --html "$work/report.html" "$logs" > /dev/null || [ $? -eq 1 ]
grep -q "<svg" "$work/report.html"
if ! command -v chromium > /dev/null; then
  echo "chromium is not installed: no screenshot" >&2
  exit 0
fi
timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --screenshot="$screens/report.png" --window-size=1200,1600 \
  "file://$work/report.html" > /dev/null 2>&1
test -s "$screens/report.png"
