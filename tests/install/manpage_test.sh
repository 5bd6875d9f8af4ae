#!/bin/sh
# The manual page names every option and command that --help prints, and every command
# answers --help with status 0. Usage: manpage_test.sh TARVELON MANPAGE
set -u
exe=$1
page=$2
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
failed=0
help=$("$exe" --help) || { echo "tarvelon --help failed"; exit 1; }
commands=$(printf '%s\n' "$help" | sed -n 's/^  tarvelon \([a-z][a-z]*\).*/\1/p' | sort -u)
[ -n "$commands" ] || { echo "no commands found in --help"; exit 1; }
all=$help
for command in $commands; do
  if ! out=$("$exe" "$command" --help); then
    echo "tarvelon $command --help did not exit with status 0"
    failed=1
  fi
  all="$all
$out"
  case $text in
    *"tarvelon $command"*) ;;
    *) echo "command $command is missing from the manual page"; failed=1 ;;
  esac
done
for option in $(printf '%s\n' "$all" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  case $text in
    *"$option"*) ;;
    *) echo "option $option is missing from the manual page"; failed=1 ;;
  esac
done
exit $failed
