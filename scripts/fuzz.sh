#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each on its committed corpus for a
# bounded time. An input that runs longer than its target's time limit, or
# any sanitizer report, fails the run.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [--merge]   (default 60)
# New inputs go to a scratch folder. With --merge, those that reach code the
# committed corpus does not are added to it, minimised (commit them).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
merge=${2:-}

# target, largest input in bytes, time limit per input in seconds
targets=(
  "input_path 1048576 30"
  "codec 16386 10"
  "cli_input 65537 10"
  "frontend 65536 10"
)

scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPHX_FUZZ=ON \
  -DPHX_BUILD_TESTS=OFF -DPHX_BUILD_BENCH=OFF > /dev/null
cmake --build build-fuzz --target input_path_fuzzer codec_fuzzer frontend_fuzzer cli_input_fuzzer

for entry in "${targets[@]}"; do
  read -r target max_len timeout <<< "$entry"
  fuzzer=build-fuzz/fuzz/${target}_fuzzer
  corpus=fuzz/corpus/$target
  scratch=$(mktemp -d)
  echo "fuzzing $target for ${seconds}s"
  set +e
  "$fuzzer" -max_total_time="$seconds" -timeout="$timeout" -max_len="$max_len" \
    -rss_limit_mb=4096 -print_final_stats=1 "$scratch" "$corpus" 2>&1 | tail -n 12
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -eq 0 ] && [ "$merge" = "--merge" ]; then
    "$fuzzer" -merge=1 -use_counters=0 -timeout="$timeout" -max_len="$max_len" -rss_limit_mb=4096 \
      "$corpus" "$scratch" 2>&1 | tail -n 1
  fi
  rm -rf "$scratch"
  [ "$status" -eq 0 ] || { echo "fuzzing $target found a fault" >&2; exit 1; }
done
