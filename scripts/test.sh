#!/usr/bin/env bash
# Installs what is missing, then builds every configuration and runs its whole
# suite: release (optimised), asan (AddressSanitizer + UBSan), tsan
# (ThreadSanitizer: only the library and the suites that run threads, any
# report fails) and arm64 (aarch64 cross build, C++ suite under qemu-aarch64);
# then runs every fuzz target for a bounded time (scripts/fuzz.sh;
# RAZ_SKIP_FUZZ=1 leaves it out). Style comes first and last: clang-format
# before building, clang-tidy once the release configuration has its compile
# commands (RAZ_SKIP_STYLE=1 leaves both out).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

if [[ "${RAZ_SKIP_STYLE:-0}" != 1 ]]; then
  echo "=== style: clang-format"
  scripts/format.sh --check
fi

presets=(${RAZ_PRESETS:-release asan tsan arm64})
for preset in "${presets[@]}"; do
  started=$SECONDS
  echo "=== ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "=== ${preset}: test"
  ctest --preset "$preset"
  echo "=== ${preset}: done in $((SECONDS - started)) s"
done

if [[ "${RAZ_SKIP_STYLE:-0}" != 1 ]]; then
  started=$SECONDS
  scripts/tidy.sh
  echo "=== tidy: done in $((SECONDS - started)) s"
fi

if [[ "${RAZ_SKIP_FUZZ:-0}" != 1 ]]; then
  started=$SECONDS
  scripts/fuzz.sh
  echo "=== fuzz: done in $((SECONDS - started)) s"
fi
