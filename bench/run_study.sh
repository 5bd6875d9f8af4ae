#!/usr/bin/env bash
# A generated study through `tarvelon report --steps` to /dev/null: entries a second with
# --jobs 1 and --jobs 2 and their ratio (goal 1.8 on two cores), peak memory of each; then one
# 100,000-entry log against a 1,000-entry log (time linear in entries, memory within 10 MB);
# last the page of charts (--html): its size for a study of HTML_LOGS logs (2,000 unless told;
# goal under 5 MB) and the peak memory for a 1,000,000-entry log (goal under 50 MB).
# The study's logs are scripted classes, each played with a seed of its own (study_logs), about
# LOG_ENTRIES entries a log. Each figure is the fastest of REPEAT runs; the load average is
# printed with them, and beside the ratio the ceiling the machine gives at the time: two
# --jobs 1 runs on the two halves of the study side by side against one run on the whole.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
logs=${STUDY_LOGS:-1000}
html_logs=${HTML_LOGS:-2000}
entries=${LOG_ENTRIES:-1500}
repeat=${REPEAT:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/study_logs" "$work/study" "$logs" "$entries"
"$build/bench/study_logs" "$work/small" 1 1000
"$build/bench/study_logs" "$work/big" 1 100000
mkdir "$work/half1" "$work/half2"
i=0
for f in "$work"/study/*; do
  ln -s "$f" "$work/half$((i % 2 + 1))/$(basename "$f")"
  i=$((i + 1))
done
total=$(cat "$work"/study/* | grep -c .)
echo "== study: $logs logs, $total entries; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# The fastest of $repeat runs of a command: "seconds peak-kB".
fastest() {
  local best="" seconds kb
  for _ in $(seq "$repeat"); do
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null
    read -r seconds kb < "$work/time"
    if [ -z "$best" ] || awk -v a="$seconds" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best="$seconds $kb"
    fi
  done
  echo "$best"
}

declare -A rate
for jobs in 1 2; do
  read -r seconds kb < <(fastest "$build/tarvelon" report --steps --jobs $jobs "$work/study")
  rate[$jobs]=$(awk -v n="$total" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }')
  echo "--jobs $jobs: $total entries in $seconds s = ${rate[$jobs]} entries/s, peak $((kb / 1024)) MB"
done
# Two processes that share nothing: what two cores give just now.
side_by_side() {
  "$build/tarvelon" report --steps --jobs 1 "$work/half1" > /dev/null &
  "$build/tarvelon" report --steps --jobs 1 "$work/half2" > /dev/null
  wait
}
export -f side_by_side
export build work
read -r apart _ < <(fastest bash -c side_by_side)
awk -v a="${rate[1]}" -v b="${rate[2]}" -v n="$total" -v s="$apart" 'BEGIN {
  r = b / a; ok = (r >= 1.8) ? "OK" : "NOT MET"
  printf "ratio %.2f (goal 1.8: %s); two --jobs 1 processes on halves: %.2f\n", r, ok, n / s / a }'
for f in small big; do
  log=$(echo "$work/$f"/*)
  read -r seconds kb < <(fastest "$build/tarvelon" report --json "$log")
  echo "$f log ($(grep -c . "$log") entries): $seconds s, peak $((kb / 1024)) MB"
done
# The page of charts: its size for a study of $html_logs logs, its memory for one log of a
# million entries.
html_study=$work/study
if [ "$html_logs" != "$logs" ]; then
  html_study=$work/html_study
  "$build/bench/study_logs" "$html_study" "$html_logs" "$entries"
fi
"$build/tarvelon" report --html "$work/study.html" "$html_study" > /dev/null
awk -v b="$(stat -c %s "$work/study.html")" -v n="$html_logs" 'BEGIN {
  printf "--html, study of %d logs: page %.1f MB (goal under 5 MB: %s)\n", n, b / 1048576,
         (b < 5 * 1048576) ? "OK" : "NOT MET" }'
# The page opened in Chromium: from the request to its laid-out height, measured in the
# browser by a page that loads it in a frame; the fastest of $repeat, beside an empty page's.
if command -v chromium > /dev/null; then
  opened() {
    cat > "$work/open.html" << PAGE
<!DOCTYPE html><html><body><div id="t"></div><script>
const start = performance.now(), frame = document.createElement('iframe');
frame.style.width = '1200px'; frame.style.height = '1600px';
frame.onload = () => { frame.contentDocument.body.offsetHeight;
  document.getElementById('t').textContent = 'opened ' + (performance.now() - start).toFixed(0); };
frame.src = '$1'; document.body.appendChild(frame);
</script></body></html>
PAGE
    local best="" ms
    for _ in $(seq "$repeat"); do
      ms=$(timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --allow-file-access-from-files --dump-dom \
        "file://$work/open.html" 2> /dev/null | sed -n 's/.*opened \([0-9]*\).*/\1/p')
      if [ -n "$ms" ] && { [ -z "$best" ] || [ "$ms" -lt "$best" ]; }; then best=$ms; fi
    done
    echo "${best:-?}"
  }
  echo '<!DOCTYPE html><html><body><p>empty</p></body></html>' > "$work/empty.html"
  page_ms=$(opened study.html)
  empty_ms=$(opened empty.html)
  echo "--html, study of $html_logs logs: opened in Chromium in $page_ms ms, an empty page in $empty_ms ms (goal under 1000 ms: $([ "$page_ms" != "?" ] && [ "$page_ms" -lt 1000 ] && echo OK || echo NOT MET))"
fi
"$build/bench/study_logs" "$work/huge" 1 1000000
log=$(echo "$work/huge"/*)
read -r seconds kb < <(repeat=1; fastest "$build/tarvelon" report --jobs 1 --html "$work/huge.html" "$log")
awk -v kb="$kb" -v s="$seconds" -v n="$(grep -c . "$log")" -v b="$(stat -c %s "$work/huge.html")" 'BEGIN {
  printf "--html, one log of %d entries: %.1f s, peak %d MB (goal under 50 MB: %s), page %.1f MB\n",
         n, s, kb / 1024, (kb < 50 * 1024) ? "OK" : "NOT MET", b / 1048576 }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
