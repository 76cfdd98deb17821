/*
 * Adapts net::WebSocket to the SocketTransport interface by passing each call straight to a socket
 * the adapter owns. The class is local to this file, so other code gets one through the function
 * at the end and sees just the interface.
 */
#include "core/net/SocketTransport.h"

#include <utility>

namespace core {
namespace {

class WebSocketTransport final : public SocketTransport {
public:
    WebSocketTransport(const std::string& url, net::WebSocketOptions options, net::WebSocketEvents events)
        : webSocket_(url, std::move(options), std::move(events)) {}

    void Open() override { webSocket_.Open(); }
    void Send(std::vector<std::uint8_t> frame) override { webSocket_.Send(std::move(frame)); }
    void Close() override { webSocket_.Close(); }
    bool IsOpen() const override { return webSocket_.IsOpen(); }

private:
    net::WebSocket webSocket_;
};

} // namespace

// Open is not called here; that is left to the caller.
std::unique_ptr<SocketTransport> MakeWebSocketTransport(const std::string& url, net::WebSocketOptions options,
                                                        net::WebSocketEvents events) {
    return std::make_unique<WebSocketTransport>(url, std::move(options), std::move(events));
}

} // namespace core
