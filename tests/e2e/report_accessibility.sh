#!/bin/sh
# The report's page checked by axe-core in headless Chromium, as a reader with a screen reader
# or a narrow window meets it: no violation of the checker's rules, and the table of median
# times shows every level (those beyond 14 too) inside an 800-pixel window.
# Usage: report_accessibility.sh TARVELON WRITER LOGS AXE_JS
# Exits 77 (skipped) where Chromium, Python or axe-core (npm's axe-core, installed by
# scripts/setup) is missing.
set -eu
exe=$1
writer=$2
logs=$3
axe=$4
for tool in chromium python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed" >&2
    exit 77
  fi
done
if [ ! -f "$axe" ]; then
  echo "skipped: no axe-core at $axe (scripts/setup installs it)" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work/study"
# The repository's logs reach level 15 and more, beyond the generated study's levels.
cp -r "$logs" "$work/study/repository"
mkdir -p "$work/page"
"$exe" report --html "$work/page/report.html" "$work/study" > /dev/null 2>&1 || [ $? -eq 1 ]
cp "$axe" "$work/page/axe.min.js"
python3 - "$work/page/report.html" "$work/page/checked.html" <<'PY'
import sys
page = open(sys.argv[1], encoding="utf-8").read()
check = """<script src="axe.min.js"></script><script>
axe.run(document, {resultTypes: ["violations"]}).then(function (result) {
  var table = document.getElementById("medians");
  var out = {
    violations: result.violations.map(function (v) {
      return {id: v.id, impact: v.impact, nodes: v.nodes.length,
              targets: v.nodes.slice(0, 3).map(function (n) { return n.target.join(" "); })};
    }),
    levels: table ? Array.prototype.map.call(table.querySelectorAll("tr td:first-child"),
                                             function (td) { return td.textContent; }) : [],
    cut: table ? table.getBoundingClientRect().right > document.documentElement.clientWidth : true
  };
  var pre = document.createElement("pre");
  pre.id = "axe-result";
  pre.textContent = JSON.stringify(out);
  document.body.appendChild(pre);
});
</script>"""
open(sys.argv[2], "w", encoding="utf-8").write(page.replace("</body>", check + "</body>"))
PY
timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --window-size=800,1200 --virtual-time-budget=30000 \
  --allow-file-access-from-files --dump-dom "file://$work/page/checked.html" \
  > "$work/dom.html" 2> /dev/null
python3 - "$work/dom.html" <<'PY'
import html, json, re, sys
dom = open(sys.argv[1], encoding="utf-8").read()
found = re.search(r'<pre id="axe-result">(.*?)</pre>', dom, re.S)
if not found:
    print("the checker gave no result", file=sys.stderr)
    sys.exit(1)
result = json.loads(html.unescape(found.group(1)))
failed = False
for v in result["violations"]:
    print(f"{v['id']} ({v['impact']}): {v['nodes']} elements, e.g. {v['targets']}", file=sys.stderr)
    failed = True
levels = [int(level) for level in result["levels"]]
if not levels or max(levels) <= 14:
    print(f"the medians table shows the levels {levels}, none beyond 14", file=sys.stderr)
    failed = True
if result["cut"]:
    print("the medians table is cut at 800 pixels", file=sys.stderr)
    failed = True
print(f"{len(result['violations'])} violations; medians of levels {levels}"
      f"{', cut' if result['cut'] else ''}")
sys.exit(1 if failed else 0)
PY
