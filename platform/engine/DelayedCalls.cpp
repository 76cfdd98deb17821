/*
 * Keeps named calls in a list and runs the due ones once per tick, in order of due time.
 * Cancelling sets a flag as well as removing the entry, because RunDue works from its own list of
 * shared pointers and must notice calls cancelled by an earlier action in the same pass.
 */
#include "platform/engine/DelayedCalls.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {
// Frame deltas are summed in double; this absorbs their rounding so that 30 frames of 1/60 s reach 0.5 s.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void DelayedCalls::Add(Component& host, std::string name, float seconds, float repeatSeconds,
                       std::function<void()> action) {
    // A negative delay counts as 0. The frame number is stored so that a call waits for a later
    // frame even with no delay.
    auto call =
        std::make_shared<Call>(Call{&host, host.Life(), std::move(name), clock_.gameTime + std::max(0.0f, seconds),
                                    repeatSeconds, std::move(action), clock_.frame});
    calls_.push_back(std::move(call));
}

void DelayedCalls::Cancel(const Component& host, std::string_view name) {
    for (auto& call : calls_) {
        if (call->host == &host && call->name == name) {
            call->cancelled = true;
        }
    }
    std::erase_if(calls_, [](const auto& call) { return call->cancelled; });
}

void DelayedCalls::CancelAll(const Component& host) {
    for (auto& call : calls_) {
        if (call->host == &host) {
            call->cancelled = true;
        }
    }
    std::erase_if(calls_, [](const auto& call) { return call->cancelled; });
}

bool DelayedCalls::IsPending(const Component& host, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& call) {
        return call->host == &host && !call->cancelled && call->hostLife->alive && (name.empty() || call->name == name);
    });
}

void DelayedCalls::RunDue() {
    if (calls_.empty()) {
        return;
    }
    // Collected first, since actions may add to or erase from calls_ while they run.
    std::vector<std::shared_ptr<Call>> due;
    for (auto& call : calls_) {
        if (!call->cancelled && call->hostLife->alive && call->beganFrame < clock_.frame &&
            clock_.gameTime + kTimeEpsilon >= call->due) {
            due.push_back(call);
        }
    }
    // Calls due at the same moment keep the order in which they were added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& call : due) {
        if (call->cancelled || !call->hostLife->alive) {
            continue;
        }
        if (call->repeat > 0) {
            // Counted from the previous due time and not from now, so the rhythm does not drift. A
            // call runs at most once per pass: due at 1.0 with a repeat of 0.1, it runs once in a
            // frame at 1.35 and catches up over the next frames.
            call->due += call->repeat;
        } else {
            call->cancelled = true;
        }
        auto action = call->action; // the action may cancel or add calls
        if (action) {
            Engine::Guard(call->host, "Invoke", [&] { action(); });
        }
    }
    std::erase_if(calls_, [](const auto& call) { return call->cancelled || !call->hostLife->alive; });
}

} // namespace engine
