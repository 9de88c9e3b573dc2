#!/usr/bin/env bash
# Runs clang-tidy (the repository's .clang-tidy) over the library, the
# simulation and the tools, with the release configuration's compile
# commands. Any finding fails the run.
#
#   scripts/tidy.sh                 every source of src/, sim/ and tools/
#   scripts/tidy.sh sim/Drive.cpp   the files given
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-tidy-14 >/dev/null; then
  echo "tidy: clang-tidy-14 is missing; run scripts/install-deps.sh" >&2
  exit 2
fi
build=build/release
if [[ ! -f $build/compile_commands.json ]]; then
  cmake --preset release >/dev/null
fi
if (($# > 0)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'sim/*.cpp' 'tools/*.cpp')
fi
jobs=$(nproc)
echo "=== tidy: ${#files[@]} files, $jobs at a time"
# Every finding is an error (.clang-tidy), so clang-tidy exits non-zero on one;
# a crash or a file it cannot compile fails the run too.
status=0
output=$(printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy-14 -p "$build" --quiet 2>&1) || status=$?
findings=$(grep -E '(warning|error): ' <<<"$output" | sort -u || true)
if ((status != 0)) || [[ -n $findings ]]; then
  echo "${findings:-$(tail -n 20 <<<"$output")}" >&2
  echo "tidy: failed (status $status, $(grep -c . <<<"$findings") findings)" >&2
  exit 1
fi
echo "tidy: no finding"
