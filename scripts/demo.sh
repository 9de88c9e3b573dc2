#!/usr/bin/env bash
# The library's main job in one step: installs what is missing, fetches the
# real city once (scripts/fetch-city.sh; offline and without it, the demo
# runs in the street grid instead), builds the release configuration's
# trippost and runs its demonstration on the embedded default trip, writing
# the picture to build/trippost-demo.svg.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
city=()  # trippost's own default: the real city
if ! scripts/fetch-city.sh >/dev/null; then
  city=(--city grid)
fi
cmake --preset release >/dev/null
cmake --build --preset release --target trippost
svg="build/trippost-demo.svg"
build/release/tools/trippost/trippost demo "${city[@]}" --svg "$svg" "$@"
echo "Open $(pwd)/$svg in a browser to see the trip."
