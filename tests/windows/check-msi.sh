#!/bin/sh
# The MSI under Wine as an administrator deploys it: installed quietly per machine with a
# folder of settings for every user, the program started from its installed place (it runs
# and finds the settings), then uninstalled quietly, which leaves nothing of it behind.
# Usage: check-msi.sh TARVELON.msi   (WINE_BUILD_DIR and QT_WINDOWS as wine-run wants)
set -eu
msi=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
run="$here/packaging/windows/wine-run"
# A Windows of its own, fresh each time: nothing installed before, nothing left over after.
export WINE_PREFIX=msi-prefix
prefix=$WINE_BUILD_DIR/$WINE_PREFIX
rm -rf "$prefix"
installed="$prefix/drive_c/Program Files/TARVELON"
fail() { echo "MSI under Wine: $*" >&2; exit 1; }
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

shared=$WINE_BUILD_DIR/msi-shared
rm -rf "$shared"
mkdir -p "$shared"
# Feedback locked off for every user.
printf '"Settings of the lab"\r\n""\r\n"FEEDBACK=N" [$i]\r\n""\r\n""\r\n' >"$shared/tarvelon.ini"

"$run" msiexec /i "$(windows_path "$msi")" /qn SETTINGSFOLDER="$(windows_path "$shared")" ||
  fail "msiexec /i failed with status $?"
[ -f "$installed/tarvelon.exe" ] || fail "no tarvelon.exe under Program Files"
[ -f "$installed/plugins/platforms/qwindows.dll" ] || fail "no platform plugin installed"
# The Start-menu entry: the machine's (Windows) or, as Wine's installer places it for a
# per-machine package, the installing account's.
menus="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs
$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
shortcut() { echo "$menus" | while read -r m; do [ -f "$m/TARVELON.lnk" ] && echo "$m/TARVELON.lnk"; done; }
[ -n "$(shortcut)" ] || fail "no Start-menu entry"
[ -f "$prefix/drive_c/ProgramData/tarvelon/tarvelon.ini" ] || fail "no system-wide settings"
"$run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
  grep -q 'TARVELON' || fail "no uninstall entry"

# Started from where it is installed (only Qt's DLLs beside it, no build's search path).
config=$(cd "$installed" && WINE_INSTALLED=1 "$run" ./tarvelon.exe --print-config) ||
  fail "the installed program did not start: $config"
printf '%s\n' "$config" | grep -qF 'msi-shared\tarvelon.ini' ||
  fail "the installed program does not read the administrator's settings: $(printf "%s" "$config")"
printf '%s\n' "$config" | grep -q '^Locked: *feedback "FEEDBACK=N" by .*msi-shared.tarvelon.ini' ||
  fail "the installed program does not keep the administrator's lock: $(printf "%s" "$config")"
printf '%s\n' "$config" | grep -q '^Locks read from: .*msi-shared.*, C:.ProgramData.tarvelon.' ||
  fail "the installed program does not read locks in ProgramData: $(printf "%s" "$config")"
printf "%s\n" "$config" | grep -q "^Research log: *C:.users.*AppData" ||
  fail "the installed program does not log into the user's AppData: $(printf "%s" "$config")"
version=$(cd "$installed" && WINE_INSTALLED=1 "$run" ./tarvelon.exe --version)

"$run" msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x failed with status $?"
[ ! -e "$installed/tarvelon.exe" ] || fail "tarvelon.exe is still there after the uninstall"
[ -z "$(shortcut)" ] || fail "the Start-menu entry is still there"
echo "MSI under Wine: installed with msiexec /qn, started from Program Files ($version), the lab's settings and locks read, uninstalled"
