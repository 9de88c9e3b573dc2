#!/usr/bin/env bash
# Builds the release configuration and runs the benchmarks: the native ones
# (Google Benchmark, with a summary of ratios to the floor pass at the end).
# Arguments are passed to the native benchmark binary, for example
#   scripts/bench.sh --benchmark_filter=Greedy
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target razazozovu_bench

echo "=== native benchmarks"
build/release/bench/razazozovu_bench "$@"
