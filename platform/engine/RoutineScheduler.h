#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler;

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Component* host = nullptr;           // null for the global runner
    std::shared_ptr<LifeBlock> hostLife; // the host's liveness, checked before every resume
    Routine::Handle top;                 // owned by the task
    std::coroutine_handle<> waiter;      // the innermost coroutine that waits
    detail::WaitKind kind = detail::WaitKind::None;
    double due = 0;
    std::function<bool()> predicate;
    uint64_t beganFrame = 0;
    uint64_t waitSeq = 0;
    bool running = false;
    bool stopped = false;
};

// Runs every routine of one engine. Waits that end in the same frame resume in the order they began; a stopped
// routine's frame is destroyed, so nothing after its wait ever runs.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. Returns an empty handle when it ended already.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return tasks_.size(); }

    // Frame steps: the waits for frames, seconds and predicates; then, after drawing, the end-of-frame waits.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    void BeginWait(RoutineTask& task, std::coroutine_handle<> waiter, detail::WaitRequest request);

private:
    struct WaitEntry {
        uint64_t taskId;
        uint64_t seq;
    };

    bool IsReady(RoutineTask& task);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Drain(std::vector<WaitEntry>& list, bool endOfFrame);
    RoutineTask* Find(uint64_t id) const;

    const Clock& clock_;
    std::unordered_map<uint64_t, std::unique_ptr<RoutineTask>> tasks_;
    std::vector<WaitEntry> frameWaits_;
    std::vector<WaitEntry> endOfFrameWaits_;
    std::vector<WaitEntry> spare_; // empty; lends its capacity to the waits begun during a pass
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
};

} // namespace engine
