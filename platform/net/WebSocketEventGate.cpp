#include "platform/net/WebSocketEventGate.h"

#include "platform/engine/Log.h"

#include <exception>
#include <utility>

namespace net {

WebSocketEventGate::WebSocketEventGate(WebSocketEvents events) : events_(std::move(events)) {}

void WebSocketEventGate::Deliver(const std::function<void(WebSocketEvents&)>& call) {
    std::lock_guard lock(mutex_);
    if (shut_)
        return;
    try {
        call(events_);
    } catch (const std::exception& e) {
        engine::Log::Exception("WebSocket event", e.what());
    } catch (...) {
        engine::Log::Exception("WebSocket event", "unknown exception");
    }
}

void WebSocketEventGate::Shut() {
    std::lock_guard lock(mutex_);
    shut_ = true;
}

bool WebSocketEventGate::WhileOpen(const std::function<void()>& step) {
    std::lock_guard lock(mutex_);
    if (shut_)
        return false;
    step();
    return true;
}

} // namespace net
