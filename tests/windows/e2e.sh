#!/bin/sh
# The Windows program end to end under Wine, on Xvfb with a window manager: a copy of the
# program's folder (which it may write, so the log goes beside the program) started in
# research mode, a balance puzzle played by keyboard, Quit; then the log it wrote replayed by
# tarvelon.exe report and compared with the Linux program's report of the same log.
# Screenshots of the main menu and the puzzle go to SCREENS.
# Then a run ended by the end of the Windows session (logoff, shutdown: Wine's
# wineboot --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION) and one ended by Ctrl+C
# on its console, each of which ends it as Quit does, the log saying how it was ended; the
# log's folder chosen on a drive D: in the folder chooser, that log opened by typing its
# D:\ path into the replay's file chooser, a folder typed with C:\ and "\" in the settings,
# and a run beside a log that another account owns.
# Usage: e2e.sh FOLDER SCREENS LINUX-TARVELON   (WINE_BUILD_DIR and QT_WINDOWS as wine-run wants)
set -eu
. "$(dirname "$0")/../install/desktop.sh"
folder=$1 screens=$2
linux=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
here=$(cd "$(dirname "$0")/../.." && pwd)
run="$here/packaging/windows/wine-run"
work=$WINE_BUILD_DIR/e2e
rm -rf "$work"
mkdir -p "$work" "$screens"
cp -r "$folder" "$work/TARVELON"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
pids=
# The log the checks read: beside the program, until a run writes it elsewhere.
log=$work/TARVELON/logfile.txt
# The drive D: of the dialogs' checks, a folder of the test's own in the Wine prefix's
# drives. Wine reads its drives as it starts: the test waits for the Wine of earlier runs to
# end after making the drive.
drive_d=$WINE_BUILD_DIR/wineprefix/dosdevices/d:
mkdir -p "$work/drive-d/logs"
ln -sfn "$work/drive-d" "$drive_d"
WINEPREFIX=$WINE_BUILD_DIR/wineprefix wineserver -w
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -f "$drive_d"
}
trap cleanup EXIT
fail() {
  echo "Wine end to end: $*" >&2
  [ -f "$log" ] && { echo "== the log:"; cat "$log"; } >&2
  [ -f "$work/program.out" ] && { echo "== the program's output:"; tail -20 "$work/program.out"; } >&2
  exit 1
}

start_desktop

# Waits for a window whose title matches, activates it and prints its id.
window() {
  tries=0
  while :; do
    wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    tries=$((tries + 1)); [ $tries -lt 600 ] || fail "no window \"$1\""
    sleep 0.1
  done
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
  sleep 1.5
  echo "$wid"
}
# Presses keys, one at a time, and gives the program a moment after them. (Activating the
# window again before each would have Wine hand the keyboard back to the main window.)
keys() {
  xdotool key --delay 250 "$@"
  sleep 1.2
}
# Presses a key until the screen changes (Wine may not have handed the keyboard to the
# window yet when the first press comes).
press_until_changed() {
  import -window root "$work/before.png"
  tries=0
  while :; do
    keys "$1"
    import -window root "$work/after.png"
    cmp -s "$work/before.png" "$work/after.png" || break
    tries=$((tries + 1)); [ $tries -lt 5 ] || fail "$1 changed nothing on the screen"
  done
}
# Waits until the log's last line is the text given.
logged() {
  tries=0
  until [ -f "$log" ] &&
        tail -n 1 "$log" | tr -d '\r' | grep -q ",\"$1\"\$"; do
    tries=$((tries + 1)); [ $tries -lt 150 ] || fail "the log does not end in \"$1\""
    sleep 0.1
  done
}

(cd "$work/TARVELON" && exec "$run" tarvelon.exe --mode research --lang en --mute) >"$work/program.out" 2>&1 &
program=$!
pids="$pids $program"
window '^TARVELON Research Mode$' >/dev/null
xdotool type --delay 40 4a
xdotool key Return
# The log is written at each separator: the students' prompt is a second window of the title.
sleep 1.5
window '^TARVELON Research Mode$' >/dev/null
xdotool type --delay 40 Ann
xdotool key Return
logged "====================="
main=$(window '^TARVELON$')
import -window root "$screens/windows-main-menu.png"
# Solve a puzzle has the focus: Return opens the balance puzzle of level 1.
press_until_changed Return
sleep 1
import -window root "$screens/windows-balance-puzzle.png"
# Guess has the focus; a wrong weight first (no barrel of level 1 weighs 99), then Give up.
keys Return
keys 9 9 Return
import -window root "$screens/windows-wrong-guess.png"
keys Tab Return
logged "====================="
grep -q '"Puzzle: ' "$work/TARVELON/logfile.txt" || fail "no puzzle was played"
puzzle=$(grep '"Puzzle: ' "$work/TARVELON/logfile.txt" | tail -n 1 | tr -d '\r' | sed 's/^[0-9]*,//')
# Quit is the sixth button of the main menu, after Make a file of equations and About.
keys Tab Tab Tab Tab Tab Return
wait "$program" || fail "the program ended with status $?"
pids=${pids% *}
logged ""
grep -q '"Quit"' "$work/TARVELON/logfile.txt" || fail "no Quit in the log"

# The log it wrote, replayed by the Windows program and by the Linux program: the same report.
# The log's start has the date and time as Windows' locale writes them (Wine's, from the
# environment's C or English locale: en-US, where "1/5/27" could be either day first or month
# first), without a time zone: the report is told both.
(cd "$work/TARVELON" && "$run" tarvelon.exe report --timezone UTC --date-locale en_US logfile.txt) >"$work/windows-report.txt" 2>&1 ||
  fail "tarvelon.exe report failed: $(cat "$work/windows-report.txt")"
(cd "$work/TARVELON" && "$linux" report --timezone UTC --date-locale en_US logfile.txt) >"$work/linux-report.txt" 2>&1 ||
  fail "the Linux report failed"
cmp -s "$work/windows-report.txt" "$work/linux-report.txt" ||
  fail "the replays differ: $(diff "$work/linux-report.txt" "$work/windows-report.txt" | head)"
[ -s "$work/windows-report.txt" ] || fail "the replay shows nothing"
# Runs the command given, which starts the program in research mode, in the background,
# answers its prompts with CLASS and STUDENT, and waits for the main menu's separator in the log.
start_research() {
  class=$1 student=$2
  shift 2
  rm -f "$log"
  (cd "$work/TARVELON" && exec "$@") >"$work/program.out" 2>&1 </dev/null &
  program=$!
  pids="$pids $program"
  answer_prompts "$class" "$student"
}
answer_prompts() {
  window '^TARVELON Research Mode$' >/dev/null
  xdotool type --delay 40 "$1"
  xdotool key Return
  sleep 1.5
  window '^TARVELON Research Mode$' >/dev/null
  xdotool type --delay 40 "$2"
  xdotool key Return
  logged "====================="
}
# Waits for the program to end with status 0 and checks that its log ends as Quit does, after
# saying how the run was ended: "Ended: HOW", "Quit", "".
ended_as_quit() {
  wait "$program" || fail "the program ended with status $? on $1"
  pids=${pids% *}
  logged ""
  tail -n 3 "$log" | tr -d '\r' | sed 's/^[0-9]*,//' | tr '\n' '|' |
    grep -qx "\"Ended: $2\"|\"Quit\"|\"\"|" || fail "the log does not end as Quit does after \"Ended: $2\" on $1"
}

# The session's end (a logoff, a shutdown): the program ends as Quit does.
options="--mode research --lang en --mute"
start_research 5b Cy "$run" tarvelon.exe $options
"$run" wineboot --end-session >/dev/null 2>&1 || fail "wineboot --end-session failed"
ended_as_quit "the session's end" logout

# Ctrl+C on the program's console, sent by a helper on the same console (script gives Wine a
# terminal, without which a Wine program has no console to share): the program ends as Quit
# does. (Wine passes on no Ctrl+Break, and a closed terminal ends its programs without an event.)
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
start_research 6c Dee script -qfec "'$run' '$WINE_BUILD_DIR/windows_consolectrl.exe' c '$(windows_path "$work/ready")' '$(windows_path "$work/TARVELON/tarvelon.exe")' $options" /dev/null
touch "$work/ready"
ended_as_quit "Ctrl+C" "Ctrl+C"

# Drive letters and "\" in the folders. The settings ask for the log's folder ("?"): the
# chooser lists the computer's drives, and D:\logs, chosen by keyboard, gets the log.
settings() { printf '"TARVELON"\r\n"Notes"\r\n"FEEDBACK=N"\r\n"%s"\r\n""\r\n""\r\n""\r\n' "$1" >"$work/TARVELON/tarvelon.ini"; }
settings '?'
log=$work/drive-d/logs/logfile.txt
(cd "$work/TARVELON" && exec "$run" tarvelon.exe $options) >"$work/program.out" 2>&1 </dev/null &
program=$!
pids="$pids $program"
chooser=$(window '^Select directory$')
# A click in the tree gives it the keyboard (Wine hands it none on activating the box);
# Home is the first drive, C:, whose folders are not open, Down the next drive.
eval "$(xdotool getwindowgeometry --shell "$chooser")"
xdotool mousemove $((X + 68)) $((Y + 66)) click 1
keys Home
keys Down
keys Right
sleep 1
keys Down
import -window root "$screens/windows-directory-chooser.png"
keys Return
window '^TARVELON Research Mode$' >/dev/null
xdotool type --delay 40 8e
xdotool key Return
sleep 1.5
window '^TARVELON Research Mode$' >/dev/null
xdotool type --delay 40 Flo
xdotool key Return
tries=0
until [ -f "$log" ]; do
  tries=$((tries + 1)); [ $tries -lt 150 ] || fail "no log in D:\\logs, the folder chosen"
  sleep 0.1
done
logged "====================="
grep -q '"Students: Flo"' "$log" || fail "the log in D:\\logs is not this run's"
"$run" wineboot --end-session >/dev/null 2>&1 || fail "wineboot --end-session failed"
ended_as_quit "the session's end after the chooser" logout

# The replay's file chooser: D:\logs\logfile.txt typed in its name box opens that log.
settings ''
(cd "$work/TARVELON" && exec "$run" tarvelon.exe --mode replay --lang en --mute) >"$work/program.out" 2>&1 </dev/null &
program=$!
pids="$pids $program"
window '^TARVELON$' >/dev/null
# The replay menu sits in the lower left corner: Open is its first button on the right.
sleep 1
import -window root -crop 460x130+0+894 "$work/replay-before.png"
xdotool mousemove 353 949 click 1
window '^Open a logfile$' >/dev/null
xdotool type --delay 40 'D:\logs\logfile.txt'
keys Return
sleep 1
import -window root "$screens/windows-replay-opened.png"
import -window root -crop 460x130+0+894 "$work/replay-after.png"
! grep -q 'Disk error' "$work/program.out" || fail "the replay could not read D:\\logs\\logfile.txt"
! xdotool search --onlyvisible --name '^TARVELON cannot read the log$' >/dev/null 2>&1 || fail "the replay could not read D:\\logs\\logfile.txt"
! cmp -s "$work/replay-before.png" "$work/replay-after.png" || fail "the replay menu shows no log after D:\\logs\\logfile.txt was chosen"
"$run" wineboot --end-session >/dev/null 2>&1 || fail "wineboot --end-session failed"
wait "$program" || fail "the replay ended with status $? at the session's end"
pids=${pids% *}

# A folder typed with a drive letter and "\" in the settings is the log's folder as typed.
settings 'C:\class logs\4a'
(cd "$work/TARVELON" && "$run" tarvelon.exe --print-config) >"$work/config.txt" 2>&1 || fail "--print-config failed"
grep -q '^Research log: *C:\\class logs\\4a\\logfile.txt.\?$' "$work/config.txt" ||
  fail "the typed folder is not the log's: $(grep 'Research log' "$work/config.txt")"

# Another account's file under the log's name (a classmate's trap in a shared folder): the
# run leaves it alone and writes its log under the next numbered name, saying so. Making a
# file another account's takes root.
settings ''
foreign=", no run beside another account's log (not root)"
if [ "$(id -u)" -eq 0 ]; then
  rm -f "$work/TARVELON"/logfile*.txt
  printf '0,"trap"\r\n' >"$work/TARVELON/logfile.txt"
  chown 4321:4321 "$work/TARVELON/logfile.txt"
  log=$work/TARVELON/logfile-2.txt
  (cd "$work/TARVELON" && exec "$run" tarvelon.exe $options) >"$work/program.out" 2>&1 </dev/null &
  program=$!
  pids="$pids $program"
  window '^TARVELON Research Mode$' >/dev/null
  import -window root "$screens/windows-foreign-log.png"
  xdotool key Return
  sleep 1.5
  answer_prompts 9f Gus
  "$run" wineboot --end-session >/dev/null 2>&1 || fail "wineboot --end-session failed"
  ended_as_quit "the session's end beside another account's log" logout
  [ "$(tr -d '\r' <"$work/TARVELON/logfile.txt")" = '0,"trap"' ] || fail "another account's log was written to"
  foreign=", another account's log left alone for logfile-2.txt"
fi

echo "Wine end to end: research run by keyboard ($puzzle), Quit, the log beside the program replayed the same as on Linux; the session's end and Ctrl+C on the console logged and ended as Quit; the log's folder chosen on drive D:, the replay's log typed as D:\\logs\\logfile.txt, a typed C:\\ folder in the settings$foreign; screenshots in $screens"
