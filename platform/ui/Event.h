#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

#include <functional>
#include <utility>

namespace ui {

// A widget's event (a button's onClick, a toggle's onValueChanged): listeners run in the order they were added.
// Each listener runs guarded, so one that throws is logged with its widget's path and the others still run.
template <class... Args> class Event {
public:
    Event(const engine::Object* owner, const char* name) : owner_(owner), name_(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    int AddListener(std::function<void(Args...)> listener) {
        return signal_.Connect([owner = owner_, name = name_, listener = std::move(listener)](Args... args) {
            engine::Engine::Guard(owner, name, [&] { listener(args...); });
        });
    }
    void RemoveListener(int id) { signal_.Disconnect(id); }
    void RemoveAllListeners() { signal_.Clear(); }
    size_t ListenerCount() const { return signal_.Count(); }

    void Invoke(Args... args) const { signal_.Raise(args...); }

private:
    const engine::Object* owner_;
    const char* name_;
    engine::Signal<Args...> signal_;
};

} // namespace ui
