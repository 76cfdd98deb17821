/*
 * Puts the chained building calls on top of SequenceCore, which keeps the timeline and decides
 * whether a step is accepted. Create registers a new core with the current manager and stores it
 * in the handle; each building call then reaches that core through Build. Append, Join and Insert
 * differ just in the position they pass.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

namespace tween {

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    CurrentManager().Add(core);
    Sequence sequence;
    sequence.core_ = std::move(core);
    return sequence;
}

Sequence Sequence::Create(engine::Object& owner) {
    Sequence sequence = Create();
    sequence.SetTarget(owner);
    return sequence;
}

template <class F> Sequence& Sequence::Build(F&& step) {
    if (core_) {
        // The cast relies on core_ holding a SequenceCore, as Create sets it. An empty handle
        // skips the step and still returns itself, so a chain goes on.
        step(static_cast<detail::SequenceCore&>(*core_));
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Build([&](detail::SequenceCore& core) { core.Insert(core.End(), tween.Core()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Build([&](detail::SequenceCore& core) { core.Insert(core.LastPosition(), tween.Core()); });
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Build([&](detail::SequenceCore& core) { core.Insert(seconds, tween.Core()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build([&](detail::SequenceCore& core) { core.ExtendBy(seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Build([&](detail::SequenceCore& core) { core.ShiftBy(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback sits exactly at the current end and adds no length.
    return Build([&](detail::SequenceCore& core) { core.InsertCallback(core.End(), std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    return Build([&](detail::SequenceCore& core) { core.InsertCallback(seconds, std::move(callback)); });
}

} // namespace tween
