#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <utility>

namespace engine {

// A callback for a service that knows nothing of scene objects (a sign-in SDK, a store): it runs `call` only
// while `owner` lives, and does nothing once the owner is destroyed, so the owner's `this` may be captured.
//
//     social.LogInWithReadPermissions(permissions, engine::WhileAlive(*this, [this](auto& r) { OnResult(r); }));
template <class Call> auto WhileAlive(const Object& owner, Call call) {
    return [life = std::weak_ptr<LifeBlock>(owner.Life()), call = std::move(call)](auto&&... args) mutable {
        std::shared_ptr<LifeBlock> alive = life.lock();
        if (alive && alive->alive) {
            call(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace engine
