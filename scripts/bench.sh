#!/usr/bin/env bash
# Builds the release configuration and runs the benchmarks: the native ones
# (Google Benchmark, with a summary of ratios to the floor pass at the end),
# then the JNI benchmark (a Java program against the shipped library).
# Arguments are passed to the native benchmark binary, for example
#   scripts/bench.sh --benchmark_filter=Greedy
# RAZ_BENCH=native or RAZ_BENCH=jni runs one of the two.
set -euo pipefail
cd "$(dirname "$0")/.."

which=${RAZ_BENCH:-all}
scripts/install-deps.sh >/dev/null
cmake --preset release >/dev/null

if [[ $which != jni ]]; then
  cmake --build --preset release --target razazozovu_bench
  echo "=== native benchmarks"
  build/release/bench/razazozovu_bench "$@"
fi

if [[ $which != native ]]; then
  cmake --build --preset release --target razazozovu_jni_bench rozireviderir-adevavudiro-jar
  echo "=== JNI benchmark"
  # Each new facade logs "Init ListImportantPoints" to standard error.
  java -Djava.library.path=build/release \
    -cp build/release/bench/razazozovu_jni_bench.jar:build/release/rozireviderir-adevavudiro.jar \
    com.razazozovu.postprocess.bench.JniBenchmark 2> >(grep -v 'Init ListImportantPoints' >&2)
fi
