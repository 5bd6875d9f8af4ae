#!/usr/bin/env bash
# The check of texts with a count passes on the sources and catches a singular and a plural
# text chosen in code, and a count put before its word by hand.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/scripts/check-counted-texts"
fail() { echo "FAILED: $*" >&2; exit 1; }

"$check" "$root/src" || fail "the sources carry a count built by hand"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
plant() {  # plant CODE EXPECTED-TEXT
    rm -rf "$tmp/src" && cp -r "$root/src" "$tmp/src"
    printf '%s\n' "$1" >> "$tmp/src/screens/puzzletexts.cpp"
    out=$("$check" "$tmp/src" 2>&1) && fail "$1 passed the check"
    grep -qF -- "$2" <<<"$out" || fail "no '$2' in: $out"
}
plant 'QString F(int n) { return n == 1 ? QCoreApplication::translate("PuzzleScreen", "1 file was read")
    : QCoreApplication::translate("PuzzleScreen", "%1 files were read").arg(n); }' '"1 file was read"'
plant 'QString G(int n) { return QCoreApplication::translate("PuzzleScreen", "Read %1 entries").arg(n); }' \
    '"Read %1 entries"'
# A text with a count passes.
rm -rf "$tmp/src" && cp -r "$root/src" "$tmp/src"
printf '%s\n' 'QString H(int n) { return QCoreApplication::translate("PuzzleScreen", "Read %n entries", nullptr, n); }' \
    >> "$tmp/src/screens/puzzletexts.cpp"
"$check" "$tmp/src" || fail "a text with a count was refused"
echo "counted texts: 1 passed, 0 failed"
