#pragma once

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <memory>
#include <utility>

namespace tween::detail {

// Registers a new tween with the current engine and names its target.
inline Tween Adopt(const std::shared_ptr<TweenCore>& core, engine::Object& target) {
    CurrentManager().Add(core);
    core->SetTarget(target);
    return Tween(core);
}

// A tween of one property of a node or component, read and written through `get(owner)` and
// `set(owner, value)`. The owner is reached through a handle, so a write after it is gone ends the tween
// quietly instead of touching freed memory.
template <class T, class Owner, class Get, class Set>
Tween PropertyTween(Owner& owner, Get get, Set set, T to, float duration,
                    typename ValueTween<T>::EndRule endRule = nullptr) {
    engine::Ref<Owner> ref(owner);
    auto core = std::make_shared<ValueTween<T>>(
        [ref, get] { return get(*ref); }, [ref, set](T value) { set(*ref, value); }, to, duration, std::move(endRule));
    return Adopt(core, owner);
}

} // namespace tween::detail
