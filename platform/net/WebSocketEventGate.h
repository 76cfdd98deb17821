#pragma once

#include "platform/net/WebSocket.h"

#include <functional>
#include <mutex>

namespace net {

// Hands a connection's events to their owner until the owner shuts the gate. An event runs under the gate's
// lock, so Shut() on another thread waits for the one in progress and none starts after it; Shut() from inside
// an event (the owner destroying its socket in onClosed) does not wait for itself.
class WebSocketEventGate {
public:
    explicit WebSocketEventGate(WebSocketEvents events);

    // Runs `call` with the events unless the gate is shut. An exception from the owner's handler is logged and
    // goes no further, so it cannot end the network thread.
    void Deliver(const std::function<void(WebSocketEvents&)>& call);

    void Shut();

    // Runs `step` under the gate's lock, only while the gate is open; returns whether it ran.
    bool WhileOpen(const std::function<void()>& step);

private:
    std::recursive_mutex mutex_;
    bool shut_ = false;
    WebSocketEvents events_;
};

} // namespace net
