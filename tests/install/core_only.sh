#!/bin/sh
# The command-line forms start on QtCore alone: none of them loads a library of the windows.
# A program without its windows' library says so when the windows are asked for, and fails.
# Usage: core_only.sh TARVELON
set -eu
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "core only: $*" >&2; exit 1; }

printf '2b = 10\n' >"$work/equations.txt"
while read -r args; do
  # shellcheck disable=SC2086  # the arguments are split as written
  loaded=$(LD_DEBUG=libs "$exe" $args 2>&1 </dev/null >/dev/null |
    grep -oE 'libQt6(Gui|Widgets|Svg|SvgWidgets|Multimedia)\.so[.0-9]*' | sort -u | tr '\n' ' ') || true
  [ -z "$loaded" ] || fail "tarvelon $args loads $loaded"
done <<ARGS
simplify 2x
analyse 2b=4
generate --level 3 --seed 1
check $work/equations.txt
report $work/none.txt
--help
--version
--home $work --print-config
--no-such-option
ARGS

# The program copied away from its library.
cp "$exe" "$work/tarvelon"
status=0
QT_QPA_PLATFORM=offscreen "$work/tarvelon" --home "$work" --mute 2>"$work/err" || status=$?
[ $status -eq 2 ] || fail "without its windows' library the program ended with status $status, not 2"
grep -q "the windows cannot be opened: libtarvelon-windows.so" "$work/err" ||
  fail "without its windows' library the program said: $(cat "$work/err")"
