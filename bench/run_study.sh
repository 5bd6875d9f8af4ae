#!/usr/bin/env bash
# A generated study through `tarvelon report --steps` to /dev/null: --jobs 2 and --jobs 3
# against --jobs 1 (goals 1.9x and 2.7x, memory within 1.5x of --jobs 1's), beside what the
# machine gives just now (two --jobs 1 processes on the two halves side by side); the page of
# charts (--html) for the study (its size, goal under 5 MB; its memory, goal under 40 MB; the
# time Chromium takes to open it, goal under 1 s), the same for its learners over SESSIONS (4)
# sessions each, and for one log of UNIQUE_ENTRIES
# (4,000,000) entries whose puzzles are all different (memory goal under 40 MB).
# The study has STUDY_LOGS (2,000) logs of scripted classes, each played with a seed of its own
# (study_logs), about LOG_ENTRIES (1,500) entries a log, one learner a log unless
# STUDY_LEARNERS says fewer. Each figure is the median of RUNS (11) paired runs, with its
# floor, the spread of the ratio (min/median/max) and the goal.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
here=$(cd "$(dirname "$0")" && pwd)
logs=${STUDY_LOGS:-2000}
learners=${STUDY_LEARNERS:-$logs}
entries=${LOG_ENTRIES:-1500}
runs=${RUNS:-11}
program=$build/tarvelon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/study_logs" "$work/study" "$logs" "$entries" "$learners"
mkdir "$work/half1" "$work/half2"
i=0
for f in "$work"/study/*; do
  ln -s "$f" "$work/half$((i % 2 + 1))/$(basename "$f")"
  i=$((i + 1))
done
total=$(cat "$work"/study/* | grep -c .)
echo "== study: $logs logs of $learners learners, $total entries, $runs paired runs; load $(cut -d' ' -f1-3 /proc/loadavg)"
paired() { python3 "$here/paired.py" --runs "$runs" "$@"; }
one="'$program' report --steps --jobs 1 '$work/study'"
paired --label "two --jobs 1 processes on the halves (what two cores give now)" --speedup \
  --floor "$one" --figure "'$program' report --steps --jobs 1 '$work/half1' & '$program' report --steps --jobs 1 '$work/half2'; wait"
paired --label "--jobs 2 against --jobs 1" --speedup --goal 1.9 --memory-goal 1.5 \
  --floor "$one" --figure "'$program' report --steps --jobs 2 '$work/study'"
paired --label "--jobs 3 against --jobs 1" --speedup --goal 2.7 --memory-goal 1.5 \
  --floor "$one" --figure "'$program' report --steps --jobs 3 '$work/study'"

echo "== the page of charts (--html)"
"$program" report --html "$work/study.html" "$work/study" > /dev/null
awk -v b="$(stat -c %s "$work/study.html")" -v n="$logs" -v l="$learners" 'BEGIN {
  printf "--html, study of %d logs, %d learners: page %.1f MB (goal under 5 MB: %s)\n", n, l,
         b / 1048576, (b < 5 * 1048576) ? "OK" : "NOT MET" }'
paired --label "--html of the study, against --csv of it" --memory-under 40 \
  --floor "'$program' report --csv --jobs 1 '$work/study'" \
  --figure "'$program' report --csv --jobs 1 --html '$work/page.html' '$work/study'"
# The same learners over SESSIONS (4) sessions each: a log a session, learner i's later
# sessions in logs i + LEARNERS, i + 2 LEARNERS, ...
sessions=${SESSIONS:-4}
"$build/bench/study_logs" "$work/sessions" "$((learners * sessions))" "$entries" "$learners"
"$program" report --html "$work/sessions.html" "$work/sessions" > /dev/null
awk -v b="$(stat -c %s "$work/sessions.html")" -v l="$learners" -v s="$sessions" 'BEGIN {
  printf "--html, study of %d learners x %d sessions: page %.1f MB (goal under 5 MB: %s)\n", l, s,
         b / 1048576, (b < 5 * 1048576) ? "OK" : "NOT MET" }'
paired --label "--html of the study of $learners learners x $sessions sessions, against --csv of it" --memory-under 40 \
  --floor "'$program' report --csv --jobs 1 '$work/sessions'" \
  --figure "'$program' report --csv --jobs 1 --html '$work/page.html' '$work/sessions'"
"$build/bench/unique_log" "${UNIQUE_ENTRIES:-4000000}" > "$work/unique.txt"
paired --label "--html of a $(grep -c . "$work/unique.txt")-entry log of unique puzzles, against the read floor" \
  --memory-under 40 --floor "'$build/bench/report_floor' '$work/unique.txt'" \
  --figure "'$program' report --csv --jobs 1 --html '$work/page.html' '$work/unique.txt'"
# The page opened in Chromium: from the request to its laid-out height, measured in the
# browser by a page that loads it in a frame; the median of $runs, beside an empty page's.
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
    for _ in $(seq "$runs"); do
      timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --allow-file-access-from-files --dump-dom \
        "file://$work/open.html" 2> /dev/null | sed -n 's/.*opened \([0-9]*\).*/\1/p'
    done | { grep -E '^[0-9]+$' || true; } | sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "?") }'
  }
  echo '<!DOCTYPE html><html><body><p>empty</p></body></html>' > "$work/empty.html"
  empty_ms=$(opened empty.html)
  for page in study sessions; do
    page_ms=$(opened $page.html)
    echo "--html, $page: opened in Chromium in $page_ms ms (median), an empty page in $empty_ms ms (goal under 1000 ms: $([ "$page_ms" != "?" ] && [ "$page_ms" -lt 1000 ] && echo OK || echo NOT MET))"
  done
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
