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
    // Received bytes whose credits the owner may hold before the connection stops reading; TCP then holds the
    // server back until credits come back, so nothing is lost and memory stays bounded.
    std::size_t maxHeldBytes = std::size_t{32} << 20;
};

struct ReceiveWindow;

// A received message's share of its connection's WebSocketOptions::maxHeldBytes: the message's size plus a fixed
// allowance for the owner's bookkeeping of it. Its bytes come back when the last copy is destroyed, on any
// thread; an owner that queues the message for later keeps a copy with it. A credit may outlive its WebSocket.
class ReceiveCredit {
public:
    ReceiveCredit() = default;
    std::size_t Bytes() const;

private:
    friend struct ReceiveWindow;
    struct Hold;
    explicit ReceiveCredit(std::shared_ptr<const Hold> hold) : hold_(std::move(hold)) {}
    std::shared_ptr<const Hold> hold_;
};

// All called on the connection's network thread. After onOpen exactly one of onClosed / onError ends the
// connection; an attempt that never opens ends with onError (or onClosed when Close() cut it short).
struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(uint16_t code, std::string reason)> onClosed;
    std::function<void(std::string message)> onError;
    std::function<void(std::vector<uint8_t> frame, ReceiveCredit credit)> onBinary;
    std::function<void(std::string text)> onText;
};

// One WebSocket connection attempt (ws:// or wss://) with its own network thread. A new connect needs a new
// object. wss verifies the server's certificate chain (system store plus TlsTrust) and its host name. Reading
// rests while the owner holds more than maxHeldBytes of received messages (see ReceiveCredit).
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
