#!/usr/bin/env bash
# Start-up of TARVELON in standard mode (the real program, its windows' library loaded at
# start) beside bare Qt programs: the time from exec to the main menu's first painted frame and
# the peak resident memory. Measured under Xvfb with a window manager, as a desktop starts it
# (goals: within 1.3 times the floor with one label, in time and in memory), and on the
# offscreen platform. STARTUP_PLATFORMS chooses (default "xvfb offscreen").
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
runs=${STARTUP_RUNS:-21}
work=$(mktemp -d)
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
measure() {
  "$build/bench/startup_launcher" "$runs" "$build/bench/libstartup_probe.so" \
    "$build/bench/floor_program" "$build/bench/floor_label_program" \
    "$build/tarvelon" --home "$work" --mute
}
for platform in ${STARTUP_PLATFORMS:-xvfb offscreen}; do
  case $platform in
    xvfb)
      Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
      pids="$pids $!"
      tries=0
      until [ -s "$work/display" ] && DISPLAY=":$(cat "$work/display")" xdotool getdisplaygeometry >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || { echo "run_startup: the X server did not start" >&2; exit 1; }
        sleep 0.1
      done
      DISPLAY=":$(cat "$work/display")" openbox >/dev/null 2>&1 &
      pids="$pids $!"
      sleep 1
      echo "== start-up under Xvfb with openbox: exec to the main menu's first frame, peak memory"
      (unset QT_QPA_PLATFORM WAYLAND_DISPLAY; DISPLAY=":$(cat "$work/display")" measure)
      ;;
    offscreen)
      echo "== start-up offscreen: exec to the main menu's first frame, peak memory"
      (unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=offscreen measure)
      ;;
    *) echo "run_startup: no platform $platform (xvfb, offscreen)" >&2; exit 2 ;;
  esac
done
