#include "core/net/Loom.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace core {
namespace {

struct LoomState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::vector<std::function<void()>> spare; // the last batch's storage, reused so a busy queue stops allocating
    Loom* current = nullptr;                  // main thread only
    std::vector<std::function<bool()>> steps; // main thread only
    ConnectionHooks::Alert alert;             // main thread only
    // The thread that made the first runner; none until then.
    std::atomic<std::thread::id> creator{};
};

LoomState& State() {
    static LoomState state;
    return state;
}

// The thread that started the process: the main thread until a runner records its creator. Captured during
// static initialisation, which runs on that thread.
const std::thread::id kStartThread = std::this_thread::get_id();

bool OnMainThread() {
    std::thread::id creator = State().creator.load();
    return std::this_thread::get_id() == (creator == std::thread::id() ? kStartThread : creator);
}

void RunGuarded(Loom& runner, const std::function<void()>& action) {
    if (action) {
        engine::Engine::Guard(&runner, "queued action", action);
    }
}

} // namespace

void Loom::QueueOnMainThread(std::function<void()> action) {
    LoomState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.queue.push_back(std::move(action));
    }
    if (OnMainThread()) {
        Initialize();
    }
}

Loom* Loom::Current() {
    Initialize();
    return OnMainThread() ? State().current : nullptr;
}

void Loom::Initialize() {
    LoomState& state = State();
    if (!OnMainThread() || state.current) {
        return;
    }
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine || !engine->IsMainThread()) {
        return; // the work waits for the engine of the main thread
    }
    try {
        engine::Node& node = engine->CreateRoot("Loom");
        engine->MarkPersistent(node);
        state.current = &node.AddComponent<Loom>();
        state.creator = std::this_thread::get_id();
    } catch (const std::exception& e) {
        engine::Log::Exception("Loom", e.what());
        if (state.alert) {
            state.alert("Internal error. Please try again", false);
        }
    }
}

std::size_t Loom::QueuedCount() {
    LoomState& state = State();
    std::lock_guard lock(state.mutex);
    return state.queue.size();
}

std::size_t Loom::DiscardQueued() {
    LoomState& state = State();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(state.mutex);
        dropped.swap(state.queue);
    }
    // Destroyed outside the lock: an action may own something whose destructor posts again.
    return dropped.size();
}

void Loom::RunQueued() {
    LoomState& state = State();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(state.mutex);
        if (state.queue.empty()) {
            return;
        }
        batch.swap(state.spare);
        batch.swap(state.queue);
    }
    for (const auto& action : batch) {
        RunGuarded(*this, action);
    }
    batch.clear();
    std::lock_guard lock(state.mutex);
    if (state.spare.capacity() < batch.capacity()) {
        state.spare.swap(batch);
    }
}

void Loom::EveryFrame(std::function<bool()> step) {
    State().steps.push_back(std::move(step));
}

void Loom::SetAlert(ConnectionHooks::Alert alert) {
    State().alert = std::move(alert);
}

void Loom::RunSteps() {
    // Taken out while they run: a step may add another, which runs from the next frame on.
    auto& steps = State().steps;
    std::vector<std::function<bool()>> running = std::move(steps);
    steps.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running.size(); ++i) {
        bool keep = true;
        engine::Engine::Guard(this, "frame step", [&] { keep = running[i](); });
        if (keep && kept != i) {
            running[kept] = std::move(running[i]);
        }
        kept += keep ? 1 : 0;
    }
    running.resize(kept);
    for (auto& added : steps) {
        running.push_back(std::move(added));
    }
    steps = std::move(running);
}

void Loom::Update(float /*deltaTime*/) {
    RunQueued();
    RunSteps();
}

void Loom::OnDestroy() {
    LoomState& state = State();
    if (state.current == this) {
        state.current = nullptr;
    }
}

} // namespace core
