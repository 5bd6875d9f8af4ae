#!/bin/sh
# The beeps of the Windows program heard under Wine: a sound server of the test's own with one
# sink that plays nowhere, Wine's sound driver speaking to it, windows_tunes.exe playing the
# program's sounds through its sound library (the system's wave output), and the sink's
# monitor recorded meanwhile; heard.py then measures the tones in the recording.
# Usage: heard.sh BUILD   (the Windows build folder; WINE_BUILD_DIR and QT_WINDOWS as wine-run wants)
set -eu
build=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
run="$here/packaging/windows/wine-run"
rate=22050
work=$WINE_BUILD_DIR/heard
rm -rf "$work"
mkdir -p "$work/home" "$work/run/pulse" "$work/state"
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
fail() {
  echo "Wine sound: $*" >&2
  [ -f "$work/server.log" ] && { echo "== the sound server:"; tail -20 "$work/server.log"; } >&2
  [ -f "$work/tunes.out" ] && { echo "== windows_tunes.exe:"; tail -20 "$work/tunes.out"; } >&2
  exit 1
}

# Everything of the sound server's in the work folder, none of the machine's or the desktop's.
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_SERVER="unix:$work/run/native" PULSE_CLIENTCONFIG="$work/client.conf"
export PULSE_RUNTIME_PATH="$work/run/pulse" PULSE_STATE_PATH="$work/state"
unset DBUS_SESSION_BUS_ADDRESS
cat >"$work/server.pa" <<PA
load-module module-native-protocol-unix socket=$work/run/native auth-anonymous=1
load-module module-null-sink sink_name=rec rate=$rate channels=1
set-default-sink rec
PA
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" pulseaudio -n -F "$work/server.pa" --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=stderr \
  </dev/null >"$work/server.log" 2>&1 &
pids="$pids $!"
tries=0
until pactl info >/dev/null 2>&1; do
  tries=$((tries + 1)); [ $tries -lt 100 ] || fail "the sound server does not answer"
  sleep 0.1
done

# Records the sink into FILE until stopped, once it gives samples (silence while nothing plays).
record() {
  parec --device=rec.monitor --format=s16le --rate=$rate --channels=1 --latency-msec=20 --raw \
    </dev/null >"$1" 2>>"$work/parec.log" &
  recorder=$!
  pids="$pids $recorder"
  tries=0
  until [ "$(stat -c %s "$1")" -gt $((rate / 5)) ]; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "the sink's monitor records nothing"
    sleep 0.1
  done
}
stop_recording() {
  sleep 0.5
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
}

start=$(date +%s)
record "$work/tunes.raw"
# Wine chooses its sound driver as it starts: the server is up before Wine is.
(cd "$build" && "$run" windows_tunes.exe) >"$work/tunes.out" 2>&1 || fail "windows_tunes.exe failed"
stop_recording
grep -q 'played tune 202020201' "$work/tunes.out" || fail "windows_tunes.exe played nothing"
/usr/bin/python3 "$here/tests/windows/heard.py" "$work/tunes.raw" $rate >"$work/heard.txt" ||
  { cat "$work/heard.txt" >&2; fail "the recording does not hold the beeps as the program sent them (build-windows/heard/tunes.raw)"; }
sed 's/^/Wine sound: /' "$work/heard.txt"
echo "Wine sound: the beeps of the Windows program heard as sent through Wine's sound driver ($(($(date +%s) - start)) s)"
