# The virtual desktop on which the install tests drive the real program: an X server of its
# own on a free display, with a window manager, and the robot that answers the program's
# research prompts. Sourced by a test that has set work (its scratch folder), pids (what its
# cleanup ends) and fail.

# Starts the X server (it writes the number of the display it took to descriptor 3) and the
# window manager, and exports DISPLAY.
start_desktop() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids="$pids $!"
  tries=0
  until [ -s "$work/display" ] && DISPLAY=":$(cat "$work/display")" xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "the X server did not start"; sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")"
  openbox >/dev/null 2>&1 &
  pids="$pids $!"
  sleep 1
}

# Waits for a window titled "TARVELON Research Mode" of process PID (a prompt, or a message
# such as the log being in use), types TEXT (when not empty), presses Enter and waits for the
# window to close.
answer_prompt() {
  pid=$1 text=$2 tries=0
  while :; do
    wid=$(xdotool search --onlyvisible --pid "$pid" --name '^TARVELON Research Mode$' 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    tries=$((tries + 1)); [ $tries -lt 200 ] || fail "copy $pid showed no window for \"$text\""
    sleep 0.1
  done
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  [ -z "$text" ] || xdotool type --delay 30 "$text"
  xdotool key Return
  tries=0
  while xdotool search --onlyvisible --pid "$pid" --name '^TARVELON Research Mode$' 2>/dev/null | grep -qx "$wid"; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "the window for \"$text\" did not close"
    sleep 0.1
  done
}
