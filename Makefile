# The two commands of the README. Each one installs what is missing, configures and builds with all cores.
JOBS      := $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
BUILD     := build
ASAN      := build-asan
# The fuzz targets link the sanitized build's libraries, so both roads share one build folder.
FUZZ      := $(ASAN)

.PHONY: run test deps build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The client plays against the demo peer on a loopback port (ARGS="--server wss://…" reaches a real server).
# Without a display it signs in by quick play, draws offscreen for a few seconds and leaves a screenshot of its
# last frame.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		bash scripts/run-with-demo-peer.sh $(BUILD) $(ARGS); \
	else \
		echo "No display found: signing in by quick play and running offscreen for 8 seconds."; \
		bash scripts/run-with-demo-peer.sh $(BUILD) --quick-play --seconds 8 --screenshot $(BUILD)/screenshot.png $(ARGS); \
	fi

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure
	@bash scripts/sanitized-tests.sh $(ASAN) $(JOBS)
	@bash scripts/thread-sanitized-tests.sh build-tsan $(JOBS)
	@bash scripts/fuzz.sh $(FUZZ) $(JOBS)
