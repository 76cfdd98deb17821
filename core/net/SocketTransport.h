#pragma once

#include "platform/net/WebSocket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

// The line under a GameSocket: a WebSocket to the game server in the client, an in-process stand-in in the
// fuzzer. Its events arrive on any thread, as net::WebSocketEvents describes, and never after its destructor
// has begun.
class SocketTransport {
public:
    virtual ~SocketTransport() = default;

    virtual void Open() = 0;
    virtual void Send(std::vector<std::uint8_t> frame) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

using TransportFactory = std::function<std::unique_ptr<SocketTransport>(
    const std::string& url, net::WebSocketOptions options, net::WebSocketEvents events)>;

// A net::WebSocket to the address: what a GameSocket uses unless it is given another factory.
std::unique_ptr<SocketTransport> MakeWebSocketTransport(const std::string& url, net::WebSocketOptions options,
                                                        net::WebSocketEvents events);

} // namespace core
