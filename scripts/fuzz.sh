#!/usr/bin/env bash
# A short bounded libFuzzer run of the frame readers and the receive path, when clang is present. The targets
# link the libraries of the sanitized build (scripts/sanitized-tests.sh), which clang instruments for coverage;
# they run side by side, each on one core.
set -euo pipefail
dir=${1:-build-asan}
jobs=${2:-$(nproc)}
seconds=${FUZZ_SECONDS:-60}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, skipped"
    exit 0
fi
[ -d tests/fuzz ] || exit 0

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCASINO_SANITIZE=ON \
    -DCASINO_FUZZ=ON -DCASINO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_targets

pids=()
names=()
for target in "$dir"/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    found="$dir/found/$name"
    mkdir -p "$found"
    echo "fuzz: $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$found" tests/fuzz/corpus/"$name" \
        >"$dir/$name.log" 2>&1 &
    pids+=("$!")
    names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
    status=0
    wait "${pids[$i]}" || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==.*ERROR|SUMMARY)' "$dir/${names[$i]}.log" |
        sed "s/^/${names[$i]}: /" || true
    if [ "$status" -ne 0 ]; then
        echo "fuzz: ${names[$i]} found a crash (see $dir/${names[$i]}.log)"
        failed=1
    fi
done
exit "$failed"
