#!/usr/bin/env bash
# The include-order check passes on the sources and catches a planted wrong include.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/scripts/check-includes"
fail() { echo "FAILED: $*" >&2; exit 1; }

"$check" "$root/src" || fail "the sources break the include order"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
plant() {  # plant FILE INCLUDE EXPECTED-MESSAGE
    rm -rf "$tmp/src" && cp -r "$root/src" "$tmp/src"
    printf '#include "%s"\n' "$2" >> "$tmp/src/$1"
    out=$("$check" "$tmp/src" 2>&1) && fail "$1 including $2 passed the check"
    grep -q -- "$3" <<<"$out" || fail "no '$3' in: $out"
}
plant session/session.h app/mainmenumodel.h "from the floor above (app over session)"
plant puzzles/generator.cpp screens/balancepicturemodel.h "from the floor above (screens over puzzles)"
plant screens/ui/balancepicture.cpp app/ui/mainwindow.h "from the floor above (app over screens)"
plant log/replay.cpp log/ui/replaywindow.h "core code includes the widgets header"
plant cli/report.cpp app/ui/mainwindow.h "core code includes the widgets header"
echo "include order: 1 passed, 0 failed"
