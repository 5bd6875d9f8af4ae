#!/bin/sh
# One pupil cannot capture another's research log in a shared drop box. As root: two throwaway
# pupils and a teacher in a throwaway group, and a drop box made as the README makes it (the
# teacher's, setgid, sticky, 3773). pupil2 makes pupil1's log name ready as a file of their
# own, open to everybody; pupil1 then starts a research session on a real X server. pupil1's
# copy says that the log is not theirs and writes the next name, a log of pupil1's own; the
# trap stays empty. The teacher reads pupil1's log and then clears the drop box.
# Usage: capture_trap.sh TARVELON
set -eu
. "$(dirname "$0")/desktop.sh"
exe=$1
[ "$(id -u)" -eq 0 ] || { echo "capture trap: needs root to make two accounts; skipped"; exit 77; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Under the sanitizers: the X keyboard library hands strndup a buffer with no NUL after its
# length, which strict string checks take for an overflow; the program's own strings keep the
# check in every other test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
tag=$$
group=tvclass$tag
pupil1=tvpupil1x$tag
pupil2=tvpupil2x$tag
teacher=tvteacherx$tag
work=$(mktemp -d)
chmod 0755 "$work"
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  userdel "$pupil1" 2>/dev/null || true
  userdel "$pupil2" 2>/dev/null || true
  userdel "$teacher" 2>/dev/null || true
  groupdel "$group" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "capture trap: $*" >&2
  ls -la "$work/drop" >&2 || true
  [ -f "$work/pupil1.out" ] && cat "$work/pupil1.out" >&2
  exit 1
}

groupadd "$group"
for pupil in "$pupil1" "$pupil2" "$teacher"; do
  mkdir -p "$work/$pupil"
  useradd --no-create-home --home-dir "$work/$pupil" --gid "$group" --shell /bin/sh "$pupil"
  chown "$pupil:$group" "$work/$pupil"
  chmod 0700 "$work/$pupil"
done
drop=$work/drop
mkdir "$drop"
chown "$teacher:$group" "$drop"
chmod 3773 "$drop"
# pupil1's settings: the drop box and a name pupil2 can guess.
printf '"TARVELON settings"\r\n"a pupil"\r\n"FEEDBACK=N"\r\n"%s"\r\n"{user}-log.txt"\r\n' "$drop" \
  >"$work/$pupil1/tarvelon.ini"
chown "$pupil1:$group" "$work/$pupil1/tarvelon.ini"
trap_file=$drop/$pupil1-log.txt
runuser -u "$pupil2" -- sh -c "umask 0; : >'$trap_file'; chmod 0666 '$trap_file'"
[ "$(stat -c %U "$trap_file")" = "$pupil2" ] || fail "pupil2 could not lay the trap"

start_desktop


# setpriv runs the program itself as pupil1, so that its process is the one signalled below.
setpriv --reuid="$pupil1" --regid="$group" --init-groups \
  env HOME="$work/$pupil1" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_RUNTIME_DIR= USER="$pupil1" LOGNAME="$pupil1" \
  "$exe" --mode research --home "$work/$pupil1" --lang en --mute >"$work/pupil1.out" 2>&1 &
copy=$!
pids="$pids $copy"
# The copy first says that the log is not pupil1's own; Enter closes that message.
answer_prompt "$copy" ""
answer_prompt "$copy" 7a
answer_prompt "$copy" Ann
kill -TERM "$copy"; wait "$copy" || fail "pupil1's copy ended with status $?"

[ ! -s "$trap_file" ] || fail "pupil1's session was written into pupil2's file"
own=$drop/$pupil1-log-2.txt
[ -f "$own" ] || fail "pupil1's copy wrote no log of its own"
[ "$(stat -c '%U %G %a' "$own")" = "$pupil1 $group 660" ] ||
  fail "pupil1's log is $(stat -c '%U %G %a' "$own"), not $pupil1 $group 660"
grep -q '"Class: 7a"' "$own" || fail "pupil1's log lacks the class"
grep -q '"Students: Ann"' "$own" || fail "pupil1's log lacks the names"
runuser -u "$pupil2" -- rm -f "$own" 2>/dev/null || true
[ -f "$own" ] || fail "pupil2 could remove pupil1's log"
runuser -u "$teacher" -- grep -q '"Students: Ann"' "$own" || fail "the teacher cannot read pupil1's log"
# The teacher owns the drop box: the sticky bit lets them remove anyone's log and lock.
runuser -u "$pupil2" -- touch "$drop/.$pupil2-stale.txt.lock"
runuser -u "$teacher" -- find "$drop" -mindepth 1 -maxdepth 1 \( -name '*.txt' -o -name '.*.lock' \) -delete ||
  fail "the teacher cannot clear the drop box"
[ -z "$(ls -A "$drop")" ] || fail "the drop box still holds $(ls -A "$drop")"
echo "capture trap: pupil2's file stayed empty; pupil1 wrote $(basename "$own"); the teacher cleared the drop box"
