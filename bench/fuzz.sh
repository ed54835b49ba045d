#!/usr/bin/env bash
# Runs every fuzz target (or those named) for SECONDS each (default 600) in a
# clang build with AddressSanitizer and UndefinedBehaviorSanitizer; ./test runs
# them for a few seconds only. What a run finds stays in BUILD_DIR/tests/fuzz:
# the grown corpus in found/<target>, a breaking input as crash-* or leak-*.
#   bench/fuzz.sh [BUILD_DIR] [SECONDS] [TARGET...]     (TARGET: reply, config, ...)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-600}
shift $(( $# < 2 ? $# : 2 ))
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DQUELMAR_FUZZ=ON -DQUELMAR_SANITIZE=address,undefined
fi
cmake --build "$build" --target fuzzers
source scripts/sanitizer-env.sh
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(ls tests/fuzz/corpus))
fi
for t in "${targets[@]}"; do
  found="$build/tests/fuzz/found/$t"
  mkdir -p "$found"
  echo "== fuzz_$t: $seconds s"
  "$build/tests/fuzz/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/tests/fuzz/" "$found" "tests/fuzz/corpus/$t"
done
