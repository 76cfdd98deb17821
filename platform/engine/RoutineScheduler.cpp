/*
 * Runs coroutines frame by frame. Start resumes a routine at once; a timed, frame or predicate
 * wait comes back through BeginWait, which records it on the task and queues an entry in one of
 * two lists. Drain goes through a list and resumes the tasks that are ready, and Finish destroys
 * those that ended or were stopped. A resumed routine may start or stop others, so tasks are
 * looked up by id.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cmath>

namespace engine {
namespace {
// Slack for rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, which
// would otherwise hold a one-second wait for another frame.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void detail::BeginWait(RoutineTask* task, std::coroutine_handle<> waiter, WaitRequest request) {
    if (!task) {
        // A routine resumed by hand outside any runner: there is nothing to wake it, so it stays suspended
        // until its owner destroys it.
        return;
    }
    task->scheduler->BeginWait(*task, waiter, std::move(request));
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, task] : tasks_) {
        if (task->top) {
            // Destroying the outermost frame is enough: a sub-routine is owned by the awaiter
            // inside its parent's frame and goes with it.
            task->top.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->id = nextId_++;
    task->host = host;
    task->hostLife = host ? host->Life() : nullptr;
    task->top = routine.Release();
    task->top.promise().task = task.get();
    task->waiter = task->top;
    RoutineTask& ref = *task;
    tasks_.emplace(ref.id, std::move(task));
    // Copied before Resume, which may run the routine to its end and free the task; the caller
    // then gets an empty handle.
    uint64_t id = ref.id;
    Resume(ref);
    return tasks_.count(id) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineTask* task = Find(handle.id);
    if (!task) {
        return;
    }
    task->stopped = true;
    // A routine that stops itself is still executing in its frame, so the frame cannot be
    // destroyed here; Resume finishes the task once control returns to it.
    if (!task->running) {
        Finish(*task);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineTask* task = Find(handle.id);
    return task && !task->stopped;
}

RoutineTask* RoutineScheduler::Find(uint64_t id) const {
    auto it = tasks_.find(id);
    return it == tasks_.end() ? nullptr : it->second.get();
}

void RoutineScheduler::BeginWait(RoutineTask& task, std::coroutine_handle<> waiter, detail::WaitRequest request) {
    task.waiter = waiter;
    task.kind = request.kind;
    task.predicate = std::move(request.predicate);
    task.beganFrame = clock_.frame;
    // Entries carry the task id and this number instead of a pointer, so Drain can tell when the
    // task is gone or has since begun another wait.
    task.waitSeq = nextSeq_++;
    // A wait that is not a number counts as no wait at all, so the routine still goes on at the next frame.
    double seconds = std::isnan(request.seconds) ? 0.0 : request.seconds;
    switch (request.kind) {
    case detail::WaitKind::Seconds:
        task.due = clock_.gameTime + seconds;
        break;
    case detail::WaitKind::RealSeconds:
        task.due = clock_.realTime + seconds;
        break;
    default:
        task.due = 0;
        break;
    }
    auto& list = request.kind == detail::WaitKind::EndOfFrame ? endOfFrameWaits_ : frameWaits_;
    list.push_back({task.id, task.waitSeq});
}

bool RoutineScheduler::IsReady(RoutineTask& task) {
    switch (task.kind) {
    case detail::WaitKind::NextFrame:
        return true;
    case detail::WaitKind::Seconds:
        return clock_.gameTime + kTimeEpsilon >= task.due;
    case detail::WaitKind::RealSeconds:
        return clock_.realTime + kTimeEpsilon >= task.due;
    case detail::WaitKind::EndOfFrame:
        return true;
    case detail::WaitKind::Until: {
        bool ready = false;
        bool failed = true;
        Engine::Guard(task.host, "routine condition", [&] {
            ready = !task.predicate || task.predicate();
            failed = false;
        });
        // The lambda clears `failed` on its last line, so a throwing predicate leaves it set. Stop
        // frees `task`, which must not be touched afterwards.
        if (failed) {
            Stop({task.id});
            return false;
        }
        return ready;
    }
    case detail::WaitKind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.hostLife && !task.hostLife->alive) {
        task.stopped = true;
        Finish(task);
        return;
    }
    auto waiter = std::exchange(task.waiter, {});
    task.kind = detail::WaitKind::None;
    task.predicate = nullptr;
    task.running = true;
    // Wakes the innermost coroutine. When that one ends, its final awaiter passes control straight
    // to its parent, so the test below asks whether `top` is done, not `waiter`.
    waiter.resume();
    task.running = false;
    if (task.stopped || task.top.done()) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.top.done() && task.top.promise().exception) {
        std::exception_ptr failure = task.top.promise().exception;
        Engine::Guard(task.host, "routine", [&] { std::rethrow_exception(failure); });
    }
    if (task.host && task.hostLife && task.hostLife->alive) {
        task.host->ForgetRoutine(task.id);
    }
    auto it = tasks_.find(task.id);
    // Taken out of the map before its frame is destroyed, so destructors of the routine's locals
    // that call Stop or IsRunning no longer find it.
    std::unique_ptr<RoutineTask> owned = std::move(it->second);
    tasks_.erase(it);
    if (owned->top) {
        owned->top.destroy();
    }
}

void RoutineScheduler::Drain(std::vector<WaitEntry>& list, bool endOfFrame) {
    if (list.empty()) {
        return;
    }
    // Waits begun while this pass runs land in `list` again and wait for a later frame. They go into the buffer
    // kept from the last pass, and the waits that stay are compacted in place, so a frame allocates nothing.
    std::vector<WaitEntry> current;
    current.swap(list);
    list.swap(spare_);
    size_t kept = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        const WaitEntry entry = current[i];
        RoutineTask* task = Find(entry.taskId);
        if (!task || task->stopped || task->waitSeq != entry.seq || !task->waiter) {
            continue; // stopped, or already waiting for something else
        }
        // A wait begun in frame 7 before this pass stays until frame 8, even Seconds{0}.
        // End-of-frame waits skip the test, so one begun before that pass ends in the same frame.
        if (!endOfFrame && task->beganFrame >= clock_.frame) {
            current[kept++] = entry;
            continue;
        }
        if (IsReady(*task)) {
            Resume(*task);
        } else if (Find(entry.taskId)) {
            current[kept++] = entry;
        }
    }
    current.resize(kept);
    // Waits that stayed go ahead of those begun during the pass: if A resumes and waits again, B
    // is not due and C ends, then A, B, C becomes B, A.
    current.insert(current.end(), list.begin(), list.end());
    list.clear();
    spare_.swap(list);
    list.swap(current);
}

void RoutineScheduler::ResumeFrameWaits() {
    Drain(frameWaits_, false);
}
void RoutineScheduler::ResumeEndOfFrameWaits() {
    Drain(endOfFrameWaits_, true);
}

} // namespace engine
