#!/usr/bin/env bash
# Configures and builds the project.
#   scripts/build.sh [--sanitize | --tsan] [--fuzz] [--bench] [--target NAME] [BUILD_DIR]
# --sanitize builds with clang under AddressSanitizer and UndefinedBehaviorSanitizer, --tsan with clang
# under ThreadSanitizer, --fuzz adds the libFuzzer targets (clang), --bench the benchmarks; --target builds
# only that target.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=""
target=()
tests=(-DTOVI_BUILD_TESTS=ON)
args=(-DTOVI_WERROR=ON)
compiler=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++)
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) args+=(-DTOVI_SANITIZE=ON); compiler=("${clang[@]}") ;;
    --tsan) args+=(-DTOVI_TSAN=ON); compiler=("${clang[@]}") ;;
    --fuzz) args+=(-DTOVI_BUILD_FUZZ=ON -DTOVI_SANITIZE=ON); tests=(-DTOVI_BUILD_TESTS=OFF); compiler=("${clang[@]}") ;;
    --bench) args+=(-DTOVI_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release) ;;
    --target)
      [ $# -ge 2 ] || { echo "build.sh: --target needs a name" >&2; exit 2; }
      target=(--target "$2"); shift ;;
    -*) echo "build.sh: unknown option $1" >&2; exit 2 ;;
    *) build_dir="$1" ;;
  esac
  shift
done
build_dir="${build_dir:-build}"

cmake -S . -B "$build_dir" "${compiler[@]}" "${tests[@]}" "${args[@]}" >/dev/null
cmake --build "$build_dir" -j "${TOVI_JOBS:-$(nproc)}" "${target[@]}"
