#!/usr/bin/env bash
# Runs engine_bench: per corpus equation the engine's and GiNaC's time, their ratio, the median.
# The whole corpus is also timed through the general steps alone, without the fast reading.
set -euo pipefail
build=${TARVELON_BENCH_BUILD:?set TARVELON_BENCH_BUILD to the benchmark build directory}
echo "== algebra engine: simplify both sides vs GiNaC parse + expand + coefficients"
"$build/bench/engine_bench" "$@"
