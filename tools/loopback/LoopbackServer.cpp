/*
 * Runs a WebSocket server, plain or over TLS, on one background thread that drives a single
 * io_context. Each accepted socket becomes a link that does the TLS handshake if there is one,
 * reads the upgrade request, answers it, and then reads messages while a queue of actions is
 * worked off one by one. A link lives through the shared pointers in its pending handlers and
 * those the owner keeps. Its state has no locks, so other threads have to reach it through Post or
 * After.
 */
#include "tools/loopback/LoopbackServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <thread>
#include <type_traits>

namespace loopback {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;

namespace {

constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

Action KindAction(Action::Kind kind, uint16_t code = 1000, std::string reason = {}) {
    Action action;
    action.kind = kind;
    action.code = code;
    action.reason = std::move(reason);
    return action;
}

// A close frame as a server sends it (unmasked), for writing beneath the WebSocket layer.
Bytes CloseFrame(uint16_t code, const std::string& reason) {
    Bytes frame(4 + reason.size());
    frame[0] = 0x88; // FIN, close
    // The payload is the two code bytes plus the reason. It may be at most 125 bytes, the most
    // this one-byte length can say, which leaves 123 for the reason.
    frame[1] = static_cast<uint8_t>(2 + reason.size());
    frame[2] = static_cast<uint8_t>(code >> 8);
    frame[3] = static_cast<uint8_t>(code & 0xFF);
    std::copy(reason.begin(), reason.end(), frame.begin() + 4);
    return frame;
}

} // namespace

Action Action::Binary(Bytes bytes) {
    Action action;
    action.bytes = std::move(bytes);
    return action;
}

Action Action::Text(std::string_view text) {
    Action action;
    action.bytes.assign(text.begin(), text.end());
    action.text = true;
    return action;
}

Action Action::CloseWith(uint16_t code, std::string reason) {
    return KindAction(Kind::Close, code, std::move(reason));
}

Action Action::GoSilent() {
    return KindAction(Kind::Silent);
}

Action Action::Reset() {
    return KindAction(Kind::Drop);
}

Action Action::Raw(Bytes bytes) {
    Action action = Binary(std::move(bytes));
    action.kind = Kind::Raw;
    return action;
}

Action Action::CloseKeepingTcp(uint16_t code, std::string reason) {
    if (reason.size() > 123)
        throw std::invalid_argument("a close reason has room for 123 bytes");
    return KindAction(Kind::CloseKeepingTcp, code, std::move(reason));
}

struct LoopbackServer::Impl {
    Impl(const ServerOptions& options, ServerEvents events);
    ~Impl();

    void Listen(const ServerOptions& options);
    void Accept();

    ServerEvents events;
    asio::ip::address address;
    std::optional<ssl::context> tls; // outlives the io_context, whose pending handlers hold TLS streams
    asio::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    std::thread thread;
};

namespace {

using PlainLayer = beast::tcp_stream;
using TlsLayer = beast::ssl_stream<beast::tcp_stream>;

// Serves both ws and wss: Layer is the stream beneath the WebSocket. live_ holds from the upgrade
// request to the end, accepted_ is set once the answer is out, silent_ once a silencing action has
// begun, and busy_ while an action is under way.
template <class Layer> class LinkOf final : public Link, public std::enable_shared_from_this<LinkOf<Layer>> {
    static constexpr bool kTls = std::is_same_v<Layer, TlsLayer>;

public:
    template <class... Args>
    LinkOf(const ServerEvents& events, tcp::socket socket, Args&... tlsContext)
        : events_(events), ws_(std::move(socket), tlsContext...) {}

    // TLS handshake (wss), then the upgrade request, read whole so its target and User-Agent can be told.
    void Start() {
        if constexpr (kTls) {
            // When a client stalls here, the handler gets an error and starts nothing more, so the
            // last shared pointer goes and the socket closes. No ended event follows, as the owner
            // was never told of the link.
            Tcp().expires_after(kHandshakeTimeout);
            ws_.next_layer().async_handshake(ssl::stream_base::server, [self = Self()](error_code ec) {
                if (!ec)
                    self->ReadUpgrade();
            });
        } else {
            ReadUpgrade();
        }
    }

    void Enqueue(Action action) override {
        if (!live_)
            return;
        queue_.push_back(std::move(action));
        Next();
    }

    bool Live() const override { return live_; }

private:
    std::shared_ptr<LinkOf> Self() { return this->shared_from_this(); }
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(ws_); }

    void ReadUpgrade() {
        Tcp().expires_after(kHandshakeTimeout);
        http::async_read(ws_.next_layer(), buffer_, request_, [self = Self()](error_code ec, size_t) {
            if (!ec)
                self->Accept();
        });
    }

    void Accept() {
        // The WebSocket stream has timers of its own; the TCP deadline set for reading the request
        // must not go on to cut the open connection.
        Tcp().expires_never();
        // No idle timeout and no pings of our own: a silent server must really be silent.
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kHandshakeTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        ws_.read_message_max(16 << 20);
        // Counted as connected before the answer goes out: a client that has seen its open event finds the
        // owner's records in place. Actions wait in the queue until the answer is out.
        live_ = true;
        if (events_.upgraded)
            events_.upgraded(Self(),
                             Upgrade{std::string(request_.target()), std::string(request_[http::field::user_agent])});
        ws_.async_accept(request_, [self = Self()](error_code ec) {
            // The owner already knows this link from upgraded, so a failed answer has to be
            // reported as its end.
            if (ec)
                return self->End();
            self->accepted_ = true;
            // Reading starts before the queue does, so that a silencing action at its head finds a
            // pending read to cancel.
            self->Read();
            self->Next();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [self = Self()](error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (ec) {
            // Going silent cancels the pending read, so this error need not mean that the client
            // has gone; Drain finds that out.
            if (silent_)
                return Drain();
            return End();
        }
        auto data = buffer_.cdata();
        const auto* begin = static_cast<const uint8_t*>(data.data());
        bool text = ws_.got_text();
        // Copied out and consumed before the event, because the next read appends to the same
        // buffer.
        Bytes bytes(begin, begin + data.size());
        buffer_.consume(buffer_.size());
        if (text) {
            if (events_.text)
                events_.text(Self(), std::string(bytes.begin(), bytes.end()));
        } else if (events_.binary) {
            events_.binary(Self(), std::move(bytes));
        }
        Read();
    }

    // Silent: take bytes off the socket unread, so that only the client's going away is noticed.
    void Drain() {
        // Reads at the TCP level, beneath TLS and WebSocket, so neither layer sees a frame it
        // would answer.
        Tcp().async_read_some(asio::buffer(drain_), [self = Self()](error_code ec, size_t) {
            if (ec)
                return self->End();
            self->Drain();
        });
    }

    void End() {
        // More than one path leads here: after a reset, the closed socket also fails the pending
        // read. The flag lets only the first through, so ended comes once.
        if (!live_)
            return;
        live_ = false;
        queue_.clear();
        if (events_.ended)
            events_.ended(Self());
    }

    void Next() {
        // Tried again after a new action, the upgrade's answer and a finished write. silent_ is
        // never cleared, so actions behind a silencing one stay queued until End drops them.
        if (queue_.empty() || !live_ || !accepted_ || silent_ || busy_)
            return;
        Action action = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        switch (action.kind) {
        case Action::Kind::Send:
            // asio does not own the bytes it writes, so this member keeps them until the handler
            // runs; busy_ stops the next action from overwriting them.
            outgoing_ = std::move(action.bytes);
            ws_.text(action.text);
            ws_.async_write(asio::buffer(outgoing_), [self = Self()](error_code ec, size_t) {
                // busy_ is still set here, so an action enqueued from this event only joins the
                // queue, and Done starts it.
                if (!ec && self->events_.sent)
                    self->events_.sent(self);
                self->Done();
            });
            break;
        case Action::Kind::Close:
            // The handler does not report the end: the pending read fails when the connection
            // closes, and OnRead passes that to End.
            ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(action.code), action.reason),
                            [self = Self()](error_code) { self->Done(); });
            break;
        case Action::Kind::Silent:
            silent_ = true;
            Tcp().cancel(); // ends the pending WebSocket read, which then drains
            busy_ = false;
            break;
        case Action::Kind::Raw:
            outgoing_ = std::move(action.bytes);
            // Skips only the WebSocket layer; over wss the bytes are still encrypted.
            asio::async_write(ws_.next_layer(), asio::buffer(outgoing_),
                              [self = Self()](error_code, size_t) { self->Done(); });
            break;
        case Action::Kind::CloseKeepingTcp:
            // Silent first, so the client's answering close frame is drained unread and never answered.
            silent_ = true;
            // Has to come before the write, since cancelling aborts whatever is pending on the
            // socket, the write included.
            Tcp().cancel();
            outgoing_ = CloseFrame(action.code, action.reason);
            asio::async_write(ws_.next_layer(), asio::buffer(outgoing_),
                              [self = Self()](error_code, size_t) { self->busy_ = false; });
            break;
        case Action::Kind::Drop:
            // This case has to stay last or get braces, as a jump to a later label could not pass
            // the construction of this variable.
            error_code ignored;
            Tcp().socket().set_option(tcp::socket::linger(true, 0), ignored); // close with a reset
            Tcp().socket().close(ignored);
            busy_ = false;
            End();
            break;
        }
    }

    void Done() {
        busy_ = false;
        Next();
    }

    const ServerEvents& events_;
    websocket::stream<Layer> ws_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::deque<Action> queue_;
    Bytes outgoing_;
    std::array<char, 4096> drain_{};
    bool busy_ = false;
    bool live_ = false;
    bool accepted_ = false;
    bool silent_ = false;
};

// Both loaders throw Boost's system_error, not ListenError, for a file they cannot load; the
// server's constructor lets it through before opening a port.
ssl::context ServerTlsContext(const TlsFiles& files) {
    ssl::context context(ssl::context::tls_server);
    context.use_certificate_chain_file(files.certificateChain);
    context.use_private_key_file(files.privateKey, ssl::context::pem);
    return context;
}

// Only literal loopback addresses and the name "localhost" pass; no name is looked up.
asio::ip::address LoopbackAddress(const std::string& host) {
    if (host == "localhost")
        return asio::ip::address_v4::loopback();
    error_code ec;
    asio::ip::address address = asio::ip::make_address(host, ec);
    if (ec)
        throw ListenError(ListenError::Reason::BadAddress, "'" + host + "' is not an IP address");
    if (!address.is_loopback())
        throw ListenError(ListenError::Reason::NotLoopback,
                          "refusing to listen on " + host + ": only loopback addresses (127.0.0.1, ::1) are served");
    return address;
}

} // namespace

// The order matters: the address is checked before a socket is opened, the TLS context exists
// before the first accept needs it, and an accept is pending before the thread starts, because
// run() returns at once when it has no work. Events may arrive before the constructor has
// returned.
LoopbackServer::Impl::Impl(const ServerOptions& options, ServerEvents serverEvents)
    : events(std::move(serverEvents)), address(LoopbackAddress(options.host)) {
    if (options.tls)
        tls.emplace(ServerTlsContext(*options.tls));
    Listen(options);
    Accept();
    thread = std::thread([this] { ioc.run(); });
}

// Stops the loop without finishing pending operations and joins, so that no handler runs while the
// members go. Links still open get no ended event. Must not run on the server's thread, which
// cannot join itself.
LoopbackServer::Impl::~Impl() {
    ioc.stop();
    if (thread.joinable())
        thread.join();
}

void LoopbackServer::Impl::Listen(const ServerOptions& options) {
    tcp::endpoint endpoint(address, options.port);
    std::string where = endpoint.address().to_string() + " port " + std::to_string(options.port);
    error_code ec;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(endpoint, ec);
    if (ec == asio::error::address_in_use)
        throw ListenError(ListenError::Reason::PortInUse, "cannot listen on " + where + ": the port is in use");
    if (!ec)
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw ListenError(ListenError::Reason::Other, "cannot listen on " + where + ": " + ec.message());
}

void LoopbackServer::Impl::Accept() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec)
            return;
        socket.set_option(tcp::no_delay(true), ec);
        if (tls) {
            std::make_shared<LinkOf<TlsLayer>>(events, std::move(socket), *tls)->Start();
        } else {
            std::make_shared<LinkOf<PlainLayer>>(events, std::move(socket))->Start();
        }
        Accept();
    });
}

LoopbackServer::LoopbackServer(const ServerOptions& options, ServerEvents events)
    : impl_(std::make_unique<Impl>(options, std::move(events))) {}

LoopbackServer::~LoopbackServer() = default;

uint16_t LoopbackServer::Port() const {
    // Asks the socket, not the options, so that port 0 shows up as the port the system picked.
    return impl_->acceptor.local_endpoint().port();
}

bool LoopbackServer::Tls() const {
    return impl_->tls.has_value();
}

std::string LoopbackServer::Url(std::string_view path, std::string_view host) const {
    std::string shown = host.empty() ? impl_->address.to_string() : std::string(host);
    // A colon marks an IPv6 address, which a URL needs in brackets: ::1 becomes [::1]. A host
    // passed in therefore comes without brackets or port.
    if (shown.find(':') != std::string::npos)
        shown = "[" + shown + "]";
    return std::string(Tls() ? "wss://" : "ws://") + shown + ":" + std::to_string(Port()) + std::string(path);
}

void LoopbackServer::Post(std::function<void()> work) {
    asio::post(impl_->ioc, std::move(work));
}

void LoopbackServer::After(std::chrono::milliseconds delay, std::function<void()> work) {
    // The timer is created on the server's thread, so the delay counts from when this posted step
    // runs.
    asio::post(impl_->ioc, [impl = impl_.get(), delay, work = std::move(work)]() mutable {
        auto timer = std::make_shared<asio::steady_timer>(impl->ioc, delay);
        // The handler holds the timer, because destroying it would cancel the wait.
        timer->async_wait([timer, work = std::move(work)](error_code ec) {
            if (!ec)
                work();
        });
    });
}

} // namespace loopback
