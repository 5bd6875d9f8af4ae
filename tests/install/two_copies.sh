#!/bin/sh
# Two copies of the program started by one pupil on one research log, under a real X server
# with a window manager: the second copy finds the log in use, says so and writes a log of its
# own, and each log holds one whole session. Usage: two_copies.sh TARVELON
set -eu
. "$(dirname "$0")/desktop.sh"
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

start_desktop


"$exe" --mode research --home "$work" --lang en --mute >"$work/first.out" 2>&1 &
first=$!
pids="$pids $first"
answer_prompt "$first" 7a
answer_prompt "$first" Ann

"$exe" --mode research --home "$work" --lang en --mute >"$work/second.out" 2>&1 &
second=$!
pids="$pids $second"
# The second copy first says that the log is in use; Enter closes that message. (Were the
# log not locked, this Enter would meet an empty class prompt, which asks again.)
answer_prompt "$second" ""
answer_prompt "$second" 7b
answer_prompt "$second" Ben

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
