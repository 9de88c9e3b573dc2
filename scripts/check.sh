#!/usr/bin/env bash
# The edit-build-test loop: configures the release preset when its build folder
# has none yet, builds what changed and runs the release suite. Arguments go to
# ctest, so `scripts/check.sh -R geo.` runs only the tests whose names match.
# Installs nothing and runs no other configuration: scripts/test.sh (what CI
# runs) does both.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -f build/release/build.ninja ]]; then
  # ccache, when installed, keeps rebuilds after a fresh configure short.
  if [[ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  fi
  cmake --preset release >/dev/null
fi
cmake --build --preset release
ctest --preset release "$@"
