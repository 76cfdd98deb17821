#pragma once

#include "platform/net/HttpSettings.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace net {

struct WebSocketOptions {
    std::string userAgent;                       // sent on the upgrade request; empty: HttpSettings::UserAgent()
    std::chrono::milliseconds idleTimeout{5000}; // close after this long with nothing received; 0 turns it off
    bool keepAlivePings = true;                  // ping when quiet, so a live but idle server keeps the line open
    std::optional<ProxySettings> proxy;          // HTTP CONNECT proxy
    std::size_t maxMessageSize = 1 << 20;        // a larger incoming message fails the connection
};

// All called on the connection's network thread. After onOpen exactly one of onClosed / onError ends the
// connection; an attempt that never opens ends with onError (or onClosed when Close() cut it short).
struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(uint16_t code, std::string reason)> onClosed;
    std::function<void(std::string message)> onError;
    std::function<void(std::vector<uint8_t> frame)> onBinary;
    std::function<void(std::string text)> onText;
};

// One WebSocket connection attempt (ws:// or wss://) with its own network thread. A new connect needs a new
// object. wss verifies the server's certificate chain (system store plus TlsTrust) and its host name.
class WebSocket {
public:
    WebSocket(std::string url, WebSocketOptions options, WebSocketEvents events);

    // Abandons the connection without a closing handshake. No event is delivered once the destructor has begun;
    // one that is running on another thread is waited for. It may be called from inside an event (it then
    // leaves the network thread to finish by itself). Never destroy a WebSocket while holding a lock that its
    // events take.
    ~WebSocket();

    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Asynchronous; a second call does nothing.
    void Open();
    // Any thread; one binary message. Messages queue and go out in order, one write at a time. Messages sent
    // before the connection opens wait for it; after Close() or the end of the connection they are dropped.
    void Send(std::vector<uint8_t> frame);
    void SendText(std::string text);
    // Any thread, asynchronous. Messages already sent go out first. Before the connection is open this ends
    // the attempt with onClosed(code, reason).
    void Close(uint16_t code = 1000, std::string reason = {});
    bool IsOpen() const;

    static bool IsSupportedScheme(std::string_view url);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    std::thread thread_;
};

} // namespace net
