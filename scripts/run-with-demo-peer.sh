#!/usr/bin/env bash
# Runs the client against the demo peer: starts the peer on a free loopback port, points the client at it and
# stops the peer when the client quits. With a --server of its own the client runs alone, against that server.
# When the peer cannot start, says so and runs the client all the same.
#
#     scripts/run-with-demo-peer.sh BUILD_DIR [client arguments…]
#
# DEMO_PEER_SCENARIO names another scenario file than the main road; DEMO_PEER_LOG another log file than
# BUILD_DIR/demo-peer.log.
set -uo pipefail

build=${1:?usage: run-with-demo-peer.sh BUILD_DIR [client arguments...]}
shift
client="$build/app/casino"
peer="$build/tools/demopeer/demo-peer"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scenario=${DEMO_PEER_SCENARIO:-$here/../tools/demopeer/scenarios/main-road.json}

for argument in "$@"; do
    case "$argument" in
    --server | --server=*) exec "$client" "$@" ;;
    esac
done

work=$(mktemp -d)
port_file="$work/port"
log=${DEMO_PEER_LOG:-$build/demo-peer.log}
peer_pid=""

stop_peer() {
    if [ -n "$peer_pid" ] && kill -0 "$peer_pid" 2>/dev/null; then
        kill "$peer_pid" 2>/dev/null
        wait "$peer_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap stop_peer EXIT

# The peer listens on a port of its own choosing and writes it down; give it five seconds to do so.
start_peer() {
    if [ ! -x "$peer" ]; then
        echo "the demo peer is not built ($peer)"
        return 1
    fi
    "$peer" --scenario "$scenario" --port 0 --port-file "$port_file" >"$log" 2>&1 &
    peer_pid=$!
    for _ in $(seq 100); do
        [ -s "$port_file" ] && return 0
        if ! kill -0 "$peer_pid" 2>/dev/null; then
            peer_pid=""
            sed 's/^/  /' "$log"
            return 1
        fi
        sleep 0.05
    done
    echo "the demo peer did not start listening within 5 seconds"
    return 1
}

server=()
if start_peer; then
    url="ws://127.0.0.1:$(cat "$port_file")/websocket"
    echo "Demo peer: $url (log: $log)"
    server=(--server "$url")
else
    echo "The demo peer is NOT running: the client starts without a server to play against."
fi

"$client" "${server[@]}" "$@"
