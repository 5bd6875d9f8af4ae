#!/bin/sh
# Runs the program that leaks three objects of its own (plantedleaks.cpp) under the leak
# checker with the sanitizer stage's suppressions: each of the three must be reported with
# the function that made it. (The renderer and its private part point at each other, so the
# checker calls both indirect.)
set -u
program=$1
suppressions=$2
out=$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0 "$program" 2>&1) && {
  echo "the planted leaks were not reported"
  exit 1
}
status=0
for made in PlantedRenderer PlantedPath PlantedPen; do
  if ! printf '%s\n' "$out" | grep -q "in [^ ]*$made"; then
    echo "the leak made in $made was not reported"
    status=1
  fi
done
exit $status
