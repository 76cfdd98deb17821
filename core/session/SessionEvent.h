#pragma once

#include "core/net/IncomingMessage.h"
#include "platform/engine/Signal.h"

#include <memory>
#include <utility>

namespace core {

// An event of the session: the platform's one signal. A screen connects with itself as the owner and needs no
// teardown:
//
//     SessionState::CurrencyChanged.Connect(*this, [this](auto& name) { ShowBalance(name); });
template <class... Args> using SessionEvent = engine::Signal<Args...>;

// A push kept for the handlers of an event without payload; absent when null.
using SessionMessage = std::shared_ptr<IncomingMessage>;

// An event without payload whose push waits in a last-message field for its handlers to read. A raise with a
// handler stores the message there first and then calls the handlers, who share that one reader; a raise
// without a handler stores nothing.
class MessageEvent : public SessionEvent<> {
public:
    explicit constexpr MessageEvent(SessionMessage& last) : last_(&last) {}

    void Raise(IncomingMessage message) {
        if (Empty()) {
            return;
        }
        *last_ = std::make_shared<IncomingMessage>(std::move(message));
        SessionEvent<>::Raise();
    }

    // Every handler goes, and the last message with them.
    void Clear() {
        SessionEvent<>::Clear();
        last_->reset();
    }

private:
    SessionMessage* last_;
};

} // namespace core
