#!/usr/bin/env bash
# Builds the test executables that hold the network and store tests once more with ThreadSanitizer, at -O1 so
# the road stays quick, and runs those tests: everything where the network threads, the credential store's
# worker or the settings' retry meet the main thread.
set -euo pipefail
dir=${1:-build-tsan}
jobs=${2:-$(nproc)}
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
tests='^(Frames/)?(WebSocket|SecureWebSocket|ProxyWebSocket|ScriptedServer|ImageDownloader|HttpSettings|TlsTrust|'
tests+='GameSocket|Loom|NetworkHub|WebAvatar|RunCatching|SecretServiceCredentialStore|Settings)[A-Za-z]*\.'

cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCASINO_TSAN=ON \
    -DCASINO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target platform_tests core_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-suppressions.txt" \
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure -R "$tests"
