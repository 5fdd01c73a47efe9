#!/usr/bin/env bash
# Builds PHRAXIS and runs every test.
#   scripts/test.sh             optimised build in build/, warnings as errors
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   scripts/test.sh --thread    ThreadSanitizer build in build-tsan/ of the tests that run
#                               documents on several threads (phraxis -j, documents made,
#                               read and cleared at once on one StopMemory)
# The optimised build also builds the Python package and runs its tests
# (pytest, with the system's Python) against the phraxis tool.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
options=(-DPHX_WERROR=ON -DPHX_BUILD_TESTS=ON -DPython3_EXECUTABLE=/usr/bin/python3)
targets=()
tests=()
case "${1:-}" in
  --sanitize)
    build_dir=build-asan
    options+=(-DPHX_SANITIZE=ON -DPHX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
    ;;
  --thread)
    build_dir=build-tsan
    options+=(-DPHX_THREAD_SANITIZER=ON -DPHX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    targets=(--target api_test cli_unit_test cli_program_test phraxis)
    tests=(-R "StaleHandles|PhraxisJobs|OrderedBatch")
    ;;
esac

scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja "${options[@]}" > /dev/null
cmake --build "$build_dir" "${targets[@]}"
# Any sanitizer report fails the test that caused it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:abort_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "${tests[@]}"

if [ "$build_dir" = build ]; then
  PHRAXIS_CLI="$PWD/$build_dir/cli/phraxis" PYTHONPATH="$PWD/$build_dir/python" \
    /usr/bin/python3 -m pytest -p no:cacheprovider python/tests
fi
