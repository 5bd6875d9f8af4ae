#!/bin/sh
# The manual page and the program say the same: the manual names every option and command
# that --help prints; every command answers --help with status 0; each command's usage line in
# its --help, in the usage it prints after a usage error, in the manual's SYNOPSIS and in the
# manual's COMMANDS list are the same words; and `tarvelon --help` lists the same forms as the
# SYNOPSIS, the windowed program's first. Usage: manpage_test.sh TARVELON MANPAGE
set -u
exe=$1
page=$2
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
failed=0
help=$("$exe" --help) || { echo "tarvelon --help failed"; exit 1; }
commands=$(printf '%s\n' "$help" | sed -n 's/^  tarvelon \([a-z][a-z]*\).*/\1/p' | sort -u)
[ -n "$commands" ] || { echo "no commands found in --help"; exit 1; }

# Collapses blanks, so that texts laid out differently compare by their words.
norm='function norm(t) { gsub(/[ \t]+/, " ", t); sub(/^ /, "", t); sub(/ $/, "", t); return t }'

# The manual page as plain text, one line per form: "synopsis FORM" for each entry of the
# SYNOPSIS (entries end at .br), "command FORM" for each tag of the COMMANDS list. Font macros
# are rendered as man renders them: .B and .I join their arguments with blanks, .BR, .RB, .IR
# and the like join them without; double quotes group an argument.
manual=$(awk "$norm"'
function unescape(t) { gsub(/\\-/, "-", t); gsub(/\\f[BIRP]/, "", t); gsub(/\\\(dq/, "\"", t); return t }
function split_args(s, out,   n, i, c, quoted, cur, started) {
  n = 0; cur = ""; quoted = 0; started = 0
  for (i = 1; i <= length(s); i++) {
    c = substr(s, i, 1)
    if (c == "\"") { quoted = !quoted; started = 1; continue }
    if (!quoted && (c == " " || c == "\t")) {
      if (started) { out[++n] = cur; cur = ""; started = 0 }
      continue
    }
    cur = cur c; started = 1
  }
  if (started) out[++n] = cur
  return n
}
function render(line,   macro, a, n, i, t, gap) {
  if (line !~ /^\./) return line
  macro = line; sub(/[ \t].*/, "", macro)
  if (macro == ".B" || macro == ".I") gap = " "
  else if (macro ~ /^\.(BR|RB|IR|RI|BI|IB)$/) gap = ""
  else return ""
  n = split_args(substr(line, length(macro) + 1), a)
  t = ""
  for (i = 1; i <= n; i++) t = t (i > 1 ? gap : "") a[i]
  return t
}
function flush() { if (norm(entry) != "") print "synopsis " norm(unescape(entry)); entry = "" }
/^\.SH/ { if (section == "SYNOPSIS") flush(); section = $2; next }
section == "SYNOPSIS" && /^\.br/ { flush(); next }
section == "SYNOPSIS" { entry = entry " " render($0); next }
section == "COMMANDS" && /^\.TP/ { tag = 1; next }
section == "COMMANDS" && tag { print "command " norm(unescape(render($0))); tag = 0 }
' "$page")

# The usage a text begins with ("Usage: " or "usage: " and the lines indented under it), on one
# line.
usage_of() {
  awk "$norm"'
    !found && sub(/^[Uu]sage: /, "") { found = 1; u = $0; next }
    found && /^    / { u = u " " $0; next }
    found { exit }
    END { print norm(u) }'
}

# Names a difference between two texts that must agree.
differ() {
  printf '%s\n  %s\nbut %s\n  %s\n' "$1" "$2" "$3" "$4"
  failed=1
}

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

  usage=$(printf '%s\n' "$out" | usage_of)
  case $usage in
    "tarvelon $command "*) ;;
    *) echo "tarvelon $command --help does not begin with its usage: $usage"; failed=1; continue ;;
  esac
  synopsis=$(printf '%s\n' "$manual" | sed -n "s/^synopsis \(tarvelon $command .*\)/\1/p")
  [ "$synopsis" = "$usage" ] ||
    differ "the manual's SYNOPSIS says" "${synopsis:-nothing for $command}" \
      "tarvelon $command --help says" "$usage"
  listed=$(printf '%s\n' "$manual" | sed -n "s/^command \($command .*\)/tarvelon \1/p")
  [ "$listed" = "$usage" ] ||
    differ "the manual's COMMANDS list says" "${listed:-nothing for $command}" \
      "tarvelon $command --help says" "$usage"
  # With nothing to work on, each command names the problem and prints its usage.
  mistaken=$("$exe" "$command" </dev/null 2>&1 >/dev/null | usage_of)
  [ "$mistaken" = "$usage" ] ||
    differ "after a usage error tarvelon $command prints the usage" "${mistaken:-(none)}" \
      "its --help says" "$usage"
done

# The forms `tarvelon --help` lists, each on one line, against the SYNOPSIS in order.
forms=$(printf '%s\n' "$help" | awk "$norm"'
  /^Usage:$/ { on = 1; next }
  on && /^  tarvelon/ { if (form != "") print norm(form); form = $0; next }
  on && /^   / { form = form " " $0; next }
  on { if (form != "") print norm(form); exit }')
synopses=$(printf '%s\n' "$manual" | sed -n 's/^synopsis //p')
case $forms in
  "tarvelon [--mode "*) ;;
  *) echo "tarvelon --help does not begin with the windowed program's usage"; failed=1 ;;
esac
[ "$forms" = "$synopses" ] ||
  differ "the manual's SYNOPSIS lists" "$(printf '%s\n' "$synopses" | sed '2,$s/^/  /')" \
    "tarvelon --help lists" "$(printf '%s\n' "$forms" | sed '2,$s/^/  /')"

for option in $(printf '%s\n' "$all" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  case $text in
    *"$option"*) ;;
    *) echo "option $option is missing from the manual page"; failed=1 ;;
  esac
done
exit $failed
