#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             g++ build in build/
#   scripts/test.sh --sanitize  clang build under ASan and UBSan in build-sanitize/
#   scripts/test.sh --tsan      clang build of the rules tests under ThreadSanitizer in build-tsan/, running
#                               the tests whose names contain "Thread"
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
case "${1:-}" in
  --sanitize)
    build_dir=build-sanitize
    bash scripts/build.sh --sanitize "$build_dir"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    build_dir=build-tsan
    bash scripts/build.sh --tsan --target rules_tests "$build_dir"
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      "$build_dir/tests/rules/rules_tests" --gtest_filter='*Thread*'
    exit 0
    ;;
  *)
    build_dir=build
    bash scripts/build.sh "$build_dir"
    ;;
esac
ctest --test-dir "$build_dir" --output-on-failure -j "${TOVI_JOBS:-$(nproc)}"
