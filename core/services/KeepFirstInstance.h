#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace core {

// For a scene component whose class keeps its one instance in a static handle and lets any later copy go, as a
// screen that is loaded a second time while the first still stands:
//
//     void LobbyControl::Awake() {
//         if (!core::KeepFirstInstance(instance, *this)) {
//             return;
//         }
//         ...
//     }
//
// ClaimInstance takes the handle for `self` when it is empty (its holder gone too) or holds `self` already, and
// answers true; false when another live instance holds it, which it leaves alone.
template <class T> bool ClaimInstance(engine::Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        return false;
    }
    instance = &self;
    return true;
}

// ClaimInstance; a `self` that cannot claim the handle has its scene object destroyed at the end of the frame.
template <class T> bool KeepFirstInstance(engine::Ref<T>& instance, T& self) {
    if (ClaimInstance(instance, self)) {
        return true;
    }
    engine::Destroy(self.GetNode());
    return false;
}

} // namespace core
