#include "core/util/CoroutineHelper.h"

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <utility>

namespace core {
namespace {

// The action is a parameter, so the coroutine frame owns its copy.
engine::Routine WaitThenRun(float seconds, std::function<void()> action) {
    co_await engine::Seconds{seconds};
    if (action) {
        action();
    }
}

} // namespace

void CoroutineHelper::DelayCall(engine::Component& host, float seconds, std::function<void()> action) {
    host.StartRoutine(WaitThenRun(seconds, std::move(action)));
}

} // namespace core
