#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each of them, side by side, for the given number of seconds.
#   scripts/fuzz.sh [SECONDS]
# A crash, leak, sanitizer finding or time-out of any target fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/install-deps.sh
bash scripts/build.sh --fuzz build-fuzz

shopt -s nullglob
targets=(build-fuzz/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
  name=${t##*/fuzz_}
  mkdir -p "$work/$name"
  corpus=()
  [ -d "fuzz/corpus/$name" ] && corpus=("fuzz/corpus/$name")
  echo "fuzz: running $name for ${seconds}s"
  "$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/$name" "${corpus[@]}" >"$work/$name.log" 2>&1 &
  pids+=("$!:$name")
done

failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then
    echo "fuzz: $name passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" || true))"
  else
    echo "fuzz: $name FAILED"; tail -n 60 "$work/$name.log"; failed=1
  fi
done
exit $failed
