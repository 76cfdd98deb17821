#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace peertest {

// A plain blocking WebSocket client (Boost.Beast) for talking to a loopback server byte by byte.
class WireClient {
public:
    using Bytes = std::vector<uint8_t>;

    // Connects to ws://127.0.0.1:<port><path>; throws when the server cannot be reached.
    explicit WireClient(uint16_t port, const std::string& path = "/websocket");
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    void Send(const Bytes& frame);
    // The next binary message, or nothing when none comes in time (which ends the connection) or the server closed.
    std::optional<Bytes> Receive(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The close code once the server closed the connection, after a Receive that returned nothing.
    std::optional<uint16_t> CloseCode() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace peertest
