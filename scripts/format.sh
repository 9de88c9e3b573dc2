#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format-14 and the
# repository's .clang-format.
#
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; list the files that differ
#                               and fail when there is one
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
if [[ ${1:-} == --check ]]; then
  differ=()
  for file in "${files[@]}"; do
    clang-format-14 --dry-run -Werror "$file" >/dev/null 2>&1 || differ+=("$file")
  done
  if ((${#differ[@]} > 0)); then
    printf 'format: differs from clang-format: %s\n' "${differ[@]}" >&2
    echo "format: run scripts/format.sh" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files as clang-format writes them"
elif (($# == 0)); then
  clang-format-14 -i "${files[@]}"
else
  echo "usage: scripts/format.sh [--check]" >&2
  exit 2
fi
