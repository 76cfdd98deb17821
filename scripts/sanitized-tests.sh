#!/usr/bin/env bash
# Builds the tests once more with AddressSanitizer and UndefinedBehaviorSanitizer and runs them. With clang the
# same build carries libFuzzer's coverage, so scripts/fuzz.sh links its targets against these libraries instead of
# building them a third time. Unoptimised: the sanitizers make optimising the network code several times slower
# to build, more than the tests gain from it.
set -euo pipefail
dir=${1:-build-asan}
jobs=${2:-$(nproc)}
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
compiler=()
command -v clang++ >/dev/null 2>&1 && compiler=(-DCMAKE_CXX_COMPILER=clang++ -DCASINO_FUZZ=ON)

cmake -S . -B "$dir" "${generator[@]}" "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DCASINO_SANITIZE=ON \
    -DCASINO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure
