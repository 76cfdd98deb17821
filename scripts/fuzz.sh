#!/usr/bin/env bash
# A short bounded libFuzzer run of the frame readers and the receive path, when clang is present.
set -euo pipefail
dir=${1:-build-fuzz}
jobs=${2:-$(nproc)}
seconds=${FUZZ_SECONDS:-60}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, skipped"
    exit 0
fi
[ -d tests/fuzz ] || exit 0

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
CXX=clang++ cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASINO_FUZZ=ON \
    -DCASINO_BUILD_TESTS=OFF -DCASINO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_targets

for target in "$dir"/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    found="$dir/found/$name"
    mkdir -p "$found"
    echo "fuzz: $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$found" tests/fuzz/corpus/"$name" 2>&1 |
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==.*ERROR|SUMMARY)' || true
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz: $name found a crash"; exit 1; }
done
