#!/usr/bin/env bash
# Configures and builds the project.
#   scripts/build.sh [--sanitize] [--fuzz] [--bench] [BUILD_DIR]
# --sanitize builds with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# --fuzz adds the libFuzzer targets (clang), --bench the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=""
tests=(-DTOVI_BUILD_TESTS=ON)
args=(-DTOVI_WERROR=ON)
compiler=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++)
for a in "$@"; do
  case "$a" in
    --sanitize) args+=(-DTOVI_SANITIZE=ON); compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    --fuzz) args+=(-DTOVI_BUILD_FUZZ=ON -DTOVI_SANITIZE=ON); tests=(-DTOVI_BUILD_TESTS=OFF); compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    --bench) args+=(-DTOVI_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release) ;;
    -*) echo "build.sh: unknown option $a" >&2; exit 2 ;;
    *) build_dir="$a" ;;
  esac
done
build_dir="${build_dir:-build}"

cmake -S . -B "$build_dir" "${compiler[@]}" "${tests[@]}" "${args[@]}" >/dev/null
cmake --build "$build_dir" -j "${TOVI_JOBS:-$(nproc)}"
