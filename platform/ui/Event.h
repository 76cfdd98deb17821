#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

#include <functional>
#include <utility>

namespace ui {

// A widget's event (a button's onClick, a toggle's onValueChanged): a signal whose listeners each run guarded,
// so one that throws is logged with its widget's path and the others still run. Connect with the owner of the
// listener, as with any signal:
//
//     button.onClick.Connect(*this, [this] { OnBet(); });
template <class... Args> class Event {
public:
    using Listener = typename engine::Signal<Args...>::Listener;

    // `widget` names the object in the log when a listener fails; it may be null.
    Event(const engine::Object* widget, const char* name) : widget_(widget), name_(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    engine::Connection Connect(const engine::Object& owner, Listener listener) {
        return signal_.Connect(owner, std::move(listener));
    }
    [[nodiscard]] engine::Connection Connect(Listener listener) { return signal_.Connect(std::move(listener)); }

    void RemoveAllListeners() { signal_.Clear(); }
    size_t ListenerCount() const { return signal_.Count(); }

    void Invoke(Args... args) const {
        signal_.RaiseEach(
            [&](const Listener& listener) { engine::Engine::Guard(widget_, name_, [&] { listener(args...); }); });
    }

private:
    const engine::Object* widget_;
    const char* name_;
    engine::Signal<Args...> signal_;
};

} // namespace ui
