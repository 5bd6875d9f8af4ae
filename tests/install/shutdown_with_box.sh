#!/bin/sh
# A shutdown (SIGTERM, SIGHUP as a logout sends them) ends the real program on an X server
# whatever box is open: the class prompt, or the disk-error box of a log that cannot be
# written. Usage: shutdown_with_box.sh TARVELON
set -eu
. "$(dirname "$0")/desktop.sh"
exe=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
work=$(mktemp -d)
pids=
cleanup() {
  for pid in $pids; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "shutdown with a box: $*" >&2; exit 1; }

start_desktop

# Waits for the copy's window with the title, types the text (if any) and presses Enter.
waitfor() {
  title=$1 tries=0
  while :; do
    wid=$(xdotool search --onlyvisible --pid "$copy" --name "^$title\$" 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && return 0
    tries=$((tries + 1)); [ $tries -lt 200 ] || fail "no window \"$title\""
    sleep 0.1
  done
}
answer() {
  waitfor "TARVELON Research Mode"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool type --delay 30 "$1"
  xdotool key Return
  while xdotool search --onlyvisible --pid "$copy" --name '^TARVELON Research Mode$' 2>/dev/null | grep -qx "$wid"; do
    sleep 0.1
  done
}
# Sends the signal and waits at most five seconds for the copy to end; gives its status.
ends() {
  kill -"$1" "$copy"
  tries=0
  while kill -0 "$copy" 2>/dev/null; do
    tries=$((tries + 1)); [ $tries -lt 50 ] || fail "SIGTERM/SIGHUP left the program running with $2 open"
    sleep 0.1
  done
  status=0
  wait "$copy" || status=$?
}

# The class prompt open: the program ends as Quit does, the log holds the start and Quit.
mkdir "$work/prompt"
"$exe" --mode research --home "$work/prompt" --lang en --mute >"$work/prompt.out" 2>&1 &
copy=$!
pids="$pids $copy"
waitfor "TARVELON Research Mode"
ends HUP "the class prompt"
[ $status -eq 0 ] || fail "with the prompt open the program ended with status $status"
grep -q '"Quit"' "$work/prompt/logfile.txt" || fail "the log of the prompt's run lacks Quit"

# The disk-error box open: the batch it retries is given up, and the program ends.
mkdir "$work/disk"
printf '"a"\r\n"b"\r\n"FEEDBACK=N"\r\n"%s"\r\n""\r\n' "$work/disk/plainfile/logs" >"$work/disk/tarvelon.ini"
: >"$work/disk/plainfile"
"$exe" --mode research --home "$work/disk" --lang en --mute >"$work/disk.out" 2>&1 &
copy=$!
pids="$pids $copy"
answer 7a
answer Ann
waitfor "TARVELON cannot write the research log"
ends TERM "the disk-error box"
[ $status -eq 1 ] || fail "with the disk-error box open the program ended with status $status, not 1"
grep -q 'Disk error in TarvelonModule_LogInput' "$work/disk.out" || fail "standard error does not name the disk error"
echo "shutdown with a box: the prompt and the disk-error box let the program end"
