#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace core {

// Frame-driven delayed calls: the client's timers.
class CoroutineHelper {
public:
    CoroutineHelper() = delete;

    // Runs the action on a later frame, once `seconds` of game time have passed (a time scale of 0 holds it),
    // never inside this call. The wait is a routine of the host: destroying or deactivating the host, or
    // stopping all its routines, drops the call. An empty action ends the wait without effect.
    static void DelayCall(engine::Component& host, float seconds, std::function<void()> action);
};

} // namespace core
