#!/bin/sh
# Two copies of the program started by one pupil on one research log, under a real X server
# with a window manager: the second copy finds the log in use, says so and writes a log of its
# own, and each log holds one whole session. Usage: two_copies.sh TARVELON
set -eu
exe=$1
# The copies run on the X server below, whatever platform the caller's tests use.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Under the sanitizers: the X keyboard library hands strndup a buffer with no NUL after its
# length, which strict string checks take for an overflow; the program's own strings keep the
# check in every other test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
work=$(mktemp -d)
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "two copies: $*" >&2
  for f in "$work"/*.txt "$work"/*.out; do [ -f "$f" ] && { echo "== $f"; head -c 20000 "$f"; }; done
  exit 1
}

# The server picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids="$!"
tries=0
until [ -s "$work/display" ] && DISPLAY=":$(cat "$work/display")" xdotool getdisplaygeometry >/dev/null 2>&1; do
  tries=$((tries + 1)); [ $tries -lt 100 ] || fail "the X server did not start"; sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids="$pids $!"
sleep 1

# Waits for a window titled "TARVELON Research Mode" of the copy (a prompt, or the message
# that the log is in use), types the text and presses Enter.
answer() {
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
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "the prompt for \"$text\" did not close"
    sleep 0.1
  done
}

"$exe" --mode research --home "$work" --lang en --mute >"$work/first.out" 2>&1 &
first=$!
pids="$pids $first"
answer "$first" 7a
answer "$first" Ann

"$exe" --mode research --home "$work" --lang en --mute >"$work/second.out" 2>&1 &
second=$!
pids="$pids $second"
# The second copy first says that the log is in use; Enter closes that message. (Were the
# log not locked, this Enter would meet an empty class prompt, which asks again.)
answer "$second" ""
answer "$second" 7b
answer "$second" Ben

# A shutdown ends each copy in order: the log records Quit and is written whole.
kill -TERM "$second"; wait "$second" || fail "the second copy ended with status $?"
kill -TERM "$first"; wait "$first" || fail "the first copy ended with status $?"

# One whole session per log: one start, its own class and names, stamps never running back.
check() {
  log=$1 class=$2 name=$3
  [ -f "$log" ] || fail "$(basename "$log") was not written"
  [ "$(grep -c '"Start: ' "$log")" -eq 1 ] || fail "$(basename "$log") does not hold one session"
  grep -q "\"Class: $class\"" "$log" || fail "$(basename "$log") lacks class $class"
  grep -q "\"Students: $name\"" "$log" || fail "$(basename "$log") lacks $name"
  grep -q '"Quit"' "$log" || fail "$(basename "$log") does not end with Quit"
  cut -d, -f1 "$log" | awk 'NR > 1 && $1 + 0 < last { bad = 1 } { last = $1 + 0 } END { exit bad }' \
    || fail "the stamps of $(basename "$log") run backwards"
}
check "$work/logfile.txt" 7a Ann
check "$work/logfile-2.txt" 7b Ben
if grep -q '7b\|Ben' "$work/logfile.txt" || grep -q '7a\|Ann' "$work/logfile-2.txt"; then
  fail "the two sessions are mixed"
fi
echo "two copies: two whole logs"
