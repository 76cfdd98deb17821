#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace loopback {

using Bytes = std::vector<uint8_t>;

// One thing the server does on a connection; a connection runs them in order, one at a time.
struct Action {
    enum class Kind { Send, Close, Silent, Drop, Raw, CloseKeepingTcp };
    Kind kind = Kind::Send;
    Bytes bytes;
    bool text = false;
    uint16_t code = 1000;
    std::string reason;

    static Action Binary(Bytes bytes);
    static Action Text(std::string_view text);
    static Action CloseWith(uint16_t code, std::string reason = {});
    // Stops reading and so stops answering pings; the client's idle timeout is what ends the connection.
    static Action GoSilent();
    // Resets the TCP connection without a closing handshake.
    static Action Reset();
    // Bytes written beneath the WebSocket framing, as they are (a broken frame, say).
    static Action Raw(Bytes bytes);
    // A close frame, after which the server neither answers nor closes TCP: only the client can end the
    // connection. Throws std::invalid_argument for a reason longer than a close frame holds (123 bytes).
    static Action CloseKeepingTcp(uint16_t code, std::string reason = {});
};

// The server side of one client connection. Its members are for the server's thread only.
class Link {
public:
    virtual ~Link() = default;
    // Actions wait until the upgrade's answer is out; once the connection has ended they are dropped.
    virtual void Enqueue(Action action) = 0;
    virtual bool Live() const = 0;
};

struct TlsFiles {
    std::string certificateChain; // PEM
    std::string privateKey;       // PEM
};

struct ServerOptions {
    std::string host = "127.0.0.1"; // a loopback address: 127.0.0.0/8, ::1 or "localhost"
    uint16_t port = 0;              // 0: a free port the system picks
    std::optional<TlsFiles> tls;    // wss when set
};

// The upgrade request of a new connection.
struct Upgrade {
    std::string target;    // path and query asked for
    std::string userAgent; // empty when the client sent none
};

// What the server tells its owner; every event runs on the server's thread, one at a time.
struct ServerEvents {
    std::function<void(const std::shared_ptr<Link>&, const Upgrade&)> upgraded;
    std::function<void(const std::shared_ptr<Link>&, Bytes)> binary;
    std::function<void(const std::shared_ptr<Link>&, std::string)> text;
    std::function<void(const std::shared_ptr<Link>&)> ended;
    // A binary or text message went out whole.
    std::function<void(const std::shared_ptr<Link>&)> sent;
};

// Why the server could not listen.
class ListenError : public std::runtime_error {
public:
    enum class Reason { BadAddress, NotLoopback, PortInUse, Other };
    ListenError(Reason reason, const std::string& what) : std::runtime_error(what), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// A WebSocket server (Boost.Beast) on a loopback address with its own thread: it accepts any number of clients
// at any path, hands their frames to its owner and sends what the owner enqueues. It never listens on an
// address other machines can reach. The test servers and the demo peer stand on it.
class LoopbackServer {
public:
    // Listens at once and starts the server's thread; throws ListenError when it cannot listen.
    LoopbackServer(const ServerOptions& options, ServerEvents events);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t Port() const;
    bool Tls() const;
    // "ws://<host>:<port><path>" (wss with TLS); `host` defaults to the address listened on.
    std::string Url(std::string_view path = "/", std::string_view host = {}) const;

    // Runs work on the server's thread, in order with its events.
    void Post(std::function<void()> work);
    // Runs work on the server's thread once the delay is over, unless the server stops first.
    void After(std::chrono::milliseconds delay, std::function<void()> work);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace loopback
