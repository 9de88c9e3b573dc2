#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (the fuzz preset: clang-14, ASan +
# UBSan) and runs each on its seed corpus for a bounded time. Fails when any
# target finds a crash, a sanitizer report, a leak, a broken invariant, a slow
# input (FUZZ_TIMEOUT seconds) or runs out of memory.
#
#   scripts/fuzz.sh                              every target, 30 s each
#   FUZZ_SECONDS=3600 scripts/fuzz.sh facade     one target for an hour
#   FUZZ_SECONDS=1800 FUZZ_RUNS=10000000 scripts/fuzz.sh
#                                                a campaign: each target for
#                                                30 min or 10^7 runs, whichever
#                                                comes first
#
# The targets are the folders of fuzz/corpus/: the library's surfaces and the
# tools' readers of outside input. 30 s each keeps the stage of the test
# script near five minutes.
#
# New inputs go to build/fuzz/run/corpus/<target> (kept between runs, so long
# sessions build on each other); the seed corpora in fuzz/corpus/ are only
# read. A finding is written to build/fuzz/run/artifacts/<target>/; replay it
# with build/fuzz/fuzz/fuzz_<target> <file>. After a long session, the inputs
# that reached new code join the seeds (new edges only, so the seeds stay
# small):
#   build/fuzz/fuzz/fuzz_<target> -merge=1 -use_counters=0 \
#     fuzz/corpus/<target> build/fuzz/run/corpus/<target>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
timeout=${FUZZ_TIMEOUT:-10}
runs=${FUZZ_RUNS:--1}  # libFuzzer's -1: no limit on the number of runs
# libFuzzer reads 0 as "no limit": insist on a bound.
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: FUZZ_SECONDS must be a positive number of seconds" >&2
  exit 2
fi
if ! [[ "$runs" =~ ^(-1|[1-9][0-9]*)$ ]]; then
  echo "fuzz: FUZZ_RUNS must be a positive number of runs" >&2
  exit 2
fi
if (($# > 0)); then
  targets=("$@")
else
  targets=()
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

echo "=== fuzz: configure and build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

run=build/fuzz/run
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
passed=0
failed=0
for target in "${targets[@]}"; do
  mkdir -p "$run/corpus/$target" "$run/artifacts/$target"
  log="$run/$target.log"
  echo "=== fuzz: $target for ${seconds} s"
  if build/fuzz/fuzz/fuzz_"$target" \
      -max_total_time="$seconds" -runs="$runs" -timeout="$timeout" -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$run/artifacts/$target/" \
      "$run/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
    echo "fuzz $target: ok, ${executions:-?} executions, ${coverage:-no coverage line}"
    passed=$((passed + 1))
  else
    echo "fuzz $target: FAILED (log $log, findings in $run/artifacts/$target/)"
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done

echo "fuzz: $passed passed, $failed failed"
((failed == 0))
