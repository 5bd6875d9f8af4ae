#!/bin/sh
# A picture of the replay window as the program draws it on a real X server with the fonts
# installed here: the Step, Play and Find buttons show their symbols, not empty boxes.
# Usage: replay_picture.sh TARVELON LOG PICTURE.png
set -eu
. "$(dirname "$0")/desktop.sh"
exe=$1 log=$2 picture=$3
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
work=$(mktemp -d)
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "replay picture: $*" >&2; [ -f "$work/out" ] && cat "$work/out" >&2; exit 1; }

start_desktop
display=$DISPLAY

HOME=$work XDG_CONFIG_HOME= XDG_DATA_HOME= "$exe" --log "$log" --lang en --mute >"$work/out" 2>&1 &
copy=$!
pids="$pids $copy"
tries=0
while :; do
  wid=$(xdotool search --onlyvisible --pid "$copy" --name '^TARVELON$' 2>/dev/null | head -n 1) || true
  [ -n "$wid" ] && break
  tries=$((tries + 1)); [ $tries -lt 200 ] || fail "the replay showed no window"
  sleep 0.1
done
sleep 2
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The part of the window on the screen.
[ $((X + WIDTH)) -le 1280 ] || WIDTH=$((1280 - X))
[ $((Y + HEIGHT)) -le 1024 ] || HEIGHT=$((1024 - Y))
mkdir -p "$(dirname "$picture")"
ffmpeg -loglevel error -y -f x11grab -video_size "${WIDTH}x${HEIGHT}" -i "$display+$X,$Y" -frames:v 1 \
  "$picture" || fail "the picture could not be taken"
kill -TERM "$copy"
wait "$copy" || fail "the replay ended with status $?"
echo "replay picture: $picture"
