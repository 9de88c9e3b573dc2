#!/usr/bin/env bash
# Runs a JVM command (a JUnit console launcher run) and fails when it fails or
# when its output shows that -Xcheck:jni caught the native code misusing JNI.
#
#   run_jvm_tests.sh <java> <jvm arguments...>
#
# RAZ_JVM_PRELOAD, when set, is preloaded into the JVM only (a sanitizer
# runtime that must come before every other library).
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT

if [[ -n "${RAZ_JVM_PRELOAD:-}" ]]; then
  LD_PRELOAD="$RAZ_JVM_PRELOAD" "$@" 2>&1 | tee "$output"
else
  "$@" 2>&1 | tee "$output"
fi
status=${PIPESTATUS[0]}

if grep -E -q 'WARNING in native method|WARNING: JNI local refs|FATAL ERROR' "$output"; then
  echo "run_jvm_tests: the JVM reported misuse of JNI (see above)" >&2
  exit 1
fi
exit "$status"
