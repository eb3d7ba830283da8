#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             g++ build in build/
#   scripts/test.sh --sanitize  clang build under ASan and UBSan in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  bash scripts/build.sh --sanitize "$build_dir"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  build_dir=build
  bash scripts/build.sh "$build_dir"
fi
ctest --test-dir "$build_dir" --output-on-failure -j "${TOVI_JOBS:-$(nproc)}"
