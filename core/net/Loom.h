#pragma once

#include "core/net/ConnectionHooks.h"
#include "platform/engine/Component.h"

#include <cstddef>
#include <functional>

namespace core {

// The bridge from other threads to the main thread. Any thread may post an action; the main thread runs what
// was posted, in posting order, at the Update step of its next frame. The runner is a hidden persistent object
// "Loom" that survives scene loads; the queue itself is process-wide, so a post never fails and never loses
// work: posted while no runner exists (before the first frame, or after its engine went away), it waits until
// the main thread makes the next runner.
//
// A batch is taken out of the queue under its lock and run outside it: an action may post again (that runs on
// the next frame), and other threads never wait for a batch to finish. An action that throws is logged and the
// rest of its batch still runs, so no reply or push is lost behind a faulty one.
//
// After the batch the runner calls the frame steps: work that looks at the clock every frame (the connection's
// time limits), kept for as long as each step wants and across engines.
class Loom : public engine::Component {
public:
    // Any thread. Appends the action; on the main thread it also makes sure the runner exists.
    static void QueueOnMainThread(std::function<void()> action);

    // Main thread. The runner of the current engine, made first when it does not exist; null while no engine
    // runs on this thread.
    static Loom* Current();
    // Main thread. Makes the runner in the current engine when it does not exist. The thread that makes the
    // first runner is the main thread from then on; a call from any other thread does nothing.
    static void Initialize();

    // Main thread. Calls `step` at the Update step of every frame after the queued actions, until it returns
    // false. A step that throws is logged and kept.
    static void EveryFrame(std::function<bool()> step);

    // Main thread. Where the runner reports that it could not be made; NetworkHub::CreateClient connects it.
    static void SetAlert(ConnectionHooks::Alert alert);

    // Actions waiting for the next frame.
    static std::size_t QueuedCount();
    // Drops every waiting action without running it and returns how many there were. Tests call it between
    // engines, so that work queued for one engine does not run in the next.
    static std::size_t DiscardQueued();

    // Runs the actions posted so far, as the frame step does.
    void RunQueued();
    // Runs the frame steps once, as the frame step does after RunQueued.
    void RunSteps();

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;
};

} // namespace core
