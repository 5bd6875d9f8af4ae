#!/usr/bin/env bash
# Start-up of TARVELON in standard mode beside a bare Qt main window with an MDI area:
# time from exec to the main menu's first painted frame, and peak resident memory.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
echo "== start-up: exec to the main menu's first frame, peak memory (platform ${QT_QPA_PLATFORM:-default})"
"$build/bench/startup_launcher" "$build/bench/floor_program" "$build/bench/startup_program" \
  "${STARTUP_RUNS:-21}" "$build/bench/floor_label_program"
