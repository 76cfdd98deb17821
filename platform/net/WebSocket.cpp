#include "platform/net/WebSocket.h"

#include "platform/engine/Log.h"
#include "platform/net/ConnectionErrorText.h"
#include "platform/net/HeaderText.h"
#include "platform/net/HttpProxyTunnel.h"
#include "platform/net/RunCatching.h"
#include "platform/net/TlsClientContext.h"
#include "platform/net/WebSocketEventGate.h"
#include "platform/net/WebSocketUrl.h"
#include "platform/text/Utf8.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <latch>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace net {

// What a connection has handed out and its owner still holds, against the bound. Shared by the connection and
// the credits of its messages, so that a credit let go after its connection is gone does no harm.
struct ReceiveWindow {
    explicit ReceiveWindow(std::size_t maxHeld) : bound(maxHeld) {}

    // Network thread: counts a message in and hands out its credit.
    ReceiveCredit Take(const std::shared_ptr<ReceiveWindow>& self, std::size_t bytes) {
        {
            std::lock_guard lock(mutex);
            held += bytes;
        }
        return ReceiveCredit(std::make_shared<const ReceiveCredit::Hold>(self, bytes));
    }

    // Network thread: whether the next message may be read; when not, the credit that brings the held bytes
    // below the bound again calls `resume`.
    bool MayRead() {
        std::lock_guard lock(mutex);
        paused = held >= bound;
        return !paused;
    }

    // Any thread.
    void Give(std::size_t bytes) {
        bool wake = false;
        {
            std::lock_guard lock(mutex);
            held -= bytes;
            wake = paused && held < bound;
            paused = paused && !wake;
        }
        if (wake && resume)
            resume();
    }

    const std::size_t bound;
    std::function<void()> resume; // set before the connection starts; hands the resumption to the network thread

private:
    std::mutex mutex;
    std::size_t held = 0;
    bool paused = false;
};

struct ReceiveCredit::Hold {
    Hold(std::shared_ptr<ReceiveWindow> owner, std::size_t size) : window(std::move(owner)), bytes(size) {}
    ~Hold() { window->Give(bytes); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    std::shared_ptr<ReceiveWindow> window;
    std::size_t bytes;
};

std::size_t ReceiveCredit::Bytes() const {
    return hold_ ? hold_->bytes : 0;
}

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;

// Connect, proxy tunnel, TLS and upgrade each get this long; so does the closing handshake.
constexpr auto kHandshakeTimeout = std::chrono::seconds(30);
// A close frame has room for a 2-byte code and 123 bytes of reason.
constexpr size_t kMaxCloseReason = 123;
constexpr uint16_t kNoStatusReceived = 1005;
// What a received message costs its owner beyond its bytes (the queued call, the message object, the allocations):
// tiny messages count for their memory, not only for their payload.
constexpr std::size_t kMessageAllowance = 256;

struct Outgoing {
    std::vector<uint8_t> payload;
    bool text = false;
};

// What a connection shares with its WebSocket: the event gate and the states other threads read. The end of a
// connection is decided here so that exactly one closing event is ever delivered.
struct Shared {
    explicit Shared(WebSocketEvents events) : gate(std::move(events)) {}

    WebSocketEventGate gate;
    std::atomic<bool> open{false};
    std::atomic<bool> resolving{false};
    bool ended = false; // network thread only

    void Opened() {
        open = true;
        gate.Deliver([](WebSocketEvents& e) {
            if (e.onOpen)
                e.onOpen();
        });
    }
    void Binary(std::vector<uint8_t> frame, ReceiveCredit credit) {
        gate.Deliver([&](WebSocketEvents& e) {
            if (e.onBinary)
                e.onBinary(std::move(frame), std::move(credit));
        });
    }
    void Text(std::string text) {
        gate.Deliver([&](WebSocketEvents& e) {
            if (e.onText)
                e.onText(std::move(text));
        });
    }
    void EndClosed(uint16_t code, std::string reason) {
        if (!End())
            return;
        engine::Log::Debug("WebSocket closed with code " + std::to_string(code));
        gate.Deliver([&](WebSocketEvents& e) {
            if (e.onClosed)
                e.onClosed(code, std::move(reason));
        });
    }
    void EndWithError(std::string message) {
        if (!End())
            return;
        engine::Log::Debug("WebSocket failed: " + message);
        gate.Deliver([&](WebSocketEvents& e) {
            if (e.onError)
                e.onError(std::move(message));
        });
    }

private:
    bool End() {
        if (ended)
            return false;
        ended = true;
        open = false;
        return true;
    }
};

// One connection as the network thread drives it; every member runs on that thread.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    virtual void Send(Outgoing message) = 0;
    virtual void Close(uint16_t code, std::string reason) = 0;
    // Credits came back after reading paused at the bound.
    virtual void ResumeReading() {}
};

// An address that cannot be connected to: the attempt ends with its reason.
class RefusedConnection final : public Connection {
public:
    RefusedConnection(Shared& shared, std::string reason) : shared_(shared), reason_(std::move(reason)) {}
    void Start() override { shared_.EndWithError(reason_); }
    void Send(Outgoing) override {}
    void Close(uint16_t code, std::string reason) override { shared_.EndClosed(code, std::move(reason)); }

private:
    Shared& shared_;
    std::string reason_;
};

// Codes an endpoint may put in a close frame; anything else goes as a normal close.
uint16_t SendableCloseCode(uint16_t code) {
    bool valid = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
    return valid ? code : 1000;
}

// Cuts a close reason to what fits, never inside a UTF-8 sequence.
std::string FitCloseReason(std::string reason) {
    if (reason.size() <= kMaxCloseReason)
        return reason;
    reason.resize(text::CutPoint(reason, kMaxCloseReason));
    return reason;
}

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// The steps of one connection, in the order they run: resolve, connect, (proxy tunnel), (TLS handshake),
// WebSocket upgrade, then reading and writing until the end. A step that finds the connection ended stops.
template <class Stream> class Session final : public Connection {
    static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

public:
    Session(asio::io_context& ioc, Shared& shared, std::shared_ptr<ReceiveWindow> window, WebSocketUrl url,
            WebSocketOptions options)
        : ioc_(ioc), shared_(shared), window_(std::move(window)), url_(std::move(url)), options_(std::move(options)),
          resolver_(ioc) {
        userAgent_ = HeaderSafe(options_.userAgent.empty() ? HttpSettings::UserAgent() : options_.userAgent);
    }

    void Start() override {
        if (shared_.ended)
            return;
        if (options_.proxy) {
            if (auto problem = HttpProxyTunnel::Problem(*options_.proxy))
                return shared_.EndWithError(*problem);
        }
        const std::string& host = options_.proxy ? options_.proxy->host : url_.host;
        uint16_t port = options_.proxy ? options_.proxy->port : url_.port;
        // Under the gate's lock, so that a destructor sees a lookup that has begun (a lookup cannot be cut short).
        shared_.gate.WhileOpen([&] {
            shared_.resolving = true;
            resolver_.async_resolve(
                host, std::to_string(port),
                [this](error_code ec, tcp::resolver::results_type results) { OnResolve(ec, std::move(results)); });
        });
    }

    void Send(Outgoing message) override {
        if (shared_.ended || closeRequested_)
            return;
        queue_.push_back(std::move(message));
        if (shared_.open && !writing_)
            DoWrite();
    }

    void Close(uint16_t code, std::string reason) override {
        if (shared_.ended || closeRequested_)
            return;
        closeRequested_ = true;
        closeCode_ = code;
        closeReason_ = FitCloseReason(std::move(reason));
        if (!shared_.open) {
            shared_.EndClosed(closeCode_, closeReason_);
            Abort();
            return;
        }
        // While a write is in flight the queue drains first and OnWrite closes.
        if (!writing_)
            DoClose();
    }

    void ResumeReading() override {
        if (shared_.ended || !readPaused_)
            return;
        readPaused_ = false;
        resting_.reset();
        ws_->set_option(timeouts_);
        DoRead();
    }

private:
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(*ws_); }

    std::string Where() const { return url_.HostHeader(); }

    // Ends with an error, unless we asked to close: then whatever breaks on the way is the end we asked for.
    void Fail(const std::string& what, const error_code& ec) {
        if (closeRequested_)
            shared_.EndClosed(closeCode_, closeReason_);
        else
            shared_.EndWithError(what + ": " + ConnectionErrorText(ec, verifyDetail_));
        Abort();
    }

    void Abort() {
        resolver_.cancel();
        if (ws_)
            beast::close_socket(Tcp());
    }

    // Name lookup done: connect to one of the addresses.
    void OnResolve(error_code ec, tcp::resolver::results_type results) {
        shared_.resolving = false;
        if (shared_.ended)
            return;
        if (ec)
            return Fail("cannot resolve " + (options_.proxy ? "proxy " + options_.proxy->host : url_.host), ec);
        CreateStream();
        Tcp().expires_after(kHandshakeTimeout);
        Tcp().async_connect(results, [this](error_code ec, const tcp::endpoint&) { OnConnect(ec); });
    }

    void CreateStream() {
        if constexpr (kTls) {
            tls_.emplace(TlsClientContext::Make("WebSocket"));
            ws_.emplace(ioc_, *tls_);
        } else {
            ws_.emplace(ioc_);
        }
    }

    // TCP is up: tunnel through the proxy, or go on to TLS / the upgrade.
    void OnConnect(error_code ec) {
        if (shared_.ended)
            return;
        if (ec)
            return Fail(options_.proxy ? "cannot connect to the proxy" : "cannot connect to " + Where(), ec);
        error_code ignored;
        Tcp().socket().set_option(tcp::no_delay(true), ignored); // small frames go out at once, not batched
        if (options_.proxy)
            RequestTunnel();
        else
            Secure();
    }

    void RequestTunnel() {
        tunnel_.Open(Tcp(), url_.host, url_.port, *options_.proxy, userAgent_,
                     [this](const HttpProxyTunnel::Outcome& outcome) { OnTunnel(outcome); });
    }

    void OnTunnel(const HttpProxyTunnel::Outcome& outcome) {
        if (shared_.ended)
            return;
        if (outcome.error)
            return Fail("proxy tunnel failed", outcome.error);
        if (outcome.Refused()) {
            Abort();
            return shared_.EndWithError("proxy refused the tunnel: " + std::to_string(outcome.status) + " " +
                                        outcome.reason);
        }
        if (outcome.earlyData) {
            Abort();
            return shared_.EndWithError("proxy tunnel failed: the proxy sent data before the tunnel was open");
        }
        Secure();
    }

    // TLS handshake for wss, with SNI and a certificate check against the chain and the host name.
    void Secure() {
        if constexpr (kTls) {
            auto& tls = ws_->next_layer();
            auto problem = TlsClientContext::Prepare(tls, url_.host,
                                                     [this](std::string detail) { verifyDetail_ = std::move(detail); });
            if (problem) {
                Abort();
                return shared_.EndWithError(*problem);
            }
            tls.async_handshake(ssl::stream_base::client, [this](error_code ec) { OnTlsHandshake(ec); });
        } else {
            Upgrade();
        }
    }

    void OnTlsHandshake(error_code ec) {
        if (shared_.ended)
            return;
        if (ec)
            return Fail("TLS handshake with " + Where() + " failed", ec);
        Upgrade();
    }

    // The WebSocket upgrade; from here the stream's own timers (handshake, idle, pings) take over from TCP's.
    void Upgrade() {
        Tcp().expires_never();
        timeouts_.handshake_timeout = kHandshakeTimeout;
        bool idle = options_.idleTimeout.count() > 0;
        timeouts_.idle_timeout =
            idle ? std::chrono::duration_cast<websocket::stream_base::duration>(options_.idleTimeout)
                 : websocket::stream_base::none();
        timeouts_.keep_alive_pings = idle && options_.keepAlivePings;
        ws_->set_option(timeouts_);
        ws_->read_message_max(options_.maxMessageSize);
        ws_->set_option(websocket::stream_base::decorator(
            [agent = userAgent_](websocket::request_type& request) { request.set(http::field::user_agent, agent); }));
        // The end is the peer's close frame, not the TCP close after it: a server that keeps TCP open would
        // otherwise hold the reading step until a timer breaks the socket and the close code is lost.
        ws_->control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close)
                EndWithPeerReason();
        });
        ws_->async_handshake(upgradeAnswer_, url_.HostHeader(), url_.target, [this](error_code ec) { OnUpgrade(ec); });
    }

    void OnUpgrade(error_code ec) {
        if (shared_.ended)
            return;
        if (ec == websocket::error::upgrade_declined) {
            Abort();
            return shared_.EndWithError(
                "server declined the WebSocket upgrade: " + std::to_string(upgradeAnswer_.result_int()) + " " +
                std::string(upgradeAnswer_.reason()));
        }
        if (ec)
            return Fail("WebSocket upgrade with " + Where() + " failed", ec);
        upgradeAnswer_ = {};
        shared_.Opened();
        DoRead();
        if (!queue_.empty() && !writing_)
            DoWrite();
    }

    void DoRead() {
        ws_->async_read(readBuffer_, [this](error_code ec, size_t) { OnRead(ec); });
    }

    // One whole message arrived: hand it over and read the next.
    void OnRead(error_code ec) {
        if (shared_.ended)
            return;
        if (ec)
            return OnReadFailed(ec);
        auto data = readBuffer_.cdata();
        const auto* begin = static_cast<const char*>(data.data());
        if (ws_->got_text())
            shared_.Text(std::string(begin, data.size()));
        else
            shared_.Binary(std::vector<uint8_t>(begin, begin + data.size()),
                           window_->Take(window_, data.size() + kMessageAllowance));
        readBuffer_.consume(readBuffer_.size());
        if (window_->MayRead())
            return DoRead();
        PauseReading();
    }

    // The owner holds as much as it may: the next read waits for its credits. Our own silence is no sign of the
    // server's, so the idle timeout rests meanwhile (a timer already set finds it off and lets go).
    void PauseReading() {
        readPaused_ = true;
        resting_.emplace(ioc_.get_executor()); // with nothing in flight the network thread would end
        websocket::stream_base::timeout resting = timeouts_;
        resting.idle_timeout = websocket::stream_base::none();
        resting.keep_alive_pings = false;
        ws_->set_option(resting);
    }

    void OnReadFailed(const error_code& ec) {
        if (ec == websocket::error::closed)
            return EndWithPeerReason();
        if (closeRequested_)
            return Fail("connection lost", ec);
        if (ec == beast::error::timeout) {
            Abort();
            return shared_.EndWithError("connection timed out: nothing received for " +
                                        std::to_string(options_.idleTimeout.count()) + " ms");
        }
        if (ec == websocket::error::message_too_big) {
            Abort();
            return shared_.EndWithError("a message was larger than " + std::to_string(options_.maxMessageSize) +
                                        " bytes");
        }
        if (ec == websocket::condition::protocol_violation) {
            Abort();
            return shared_.EndWithError("the server broke the WebSocket protocol: " + ConnectionErrorText(ec));
        }
        Fail("connection lost", ec);
    }

    // The close frame's code and reason; when we asked to close, the end is ours (peers echo only the code).
    void EndWithPeerReason() {
        if (closeRequested_)
            return shared_.EndClosed(closeCode_, closeReason_);
        const websocket::close_reason& peer = ws_->reason();
        uint16_t code = peer.code == websocket::close_code::none ? kNoStatusReceived : peer.code;
        shared_.EndClosed(code, std::string(peer.reason.data(), peer.reason.size()));
    }

    void DoWrite() {
        writing_ = true;
        Outgoing& next = queue_.front();
        ws_->binary(!next.text);
        ws_->async_write(asio::buffer(next.payload), [this](error_code ec, size_t) { OnWrite(ec); });
    }

    void OnWrite(error_code ec) {
        writing_ = false;
        if (shared_.ended)
            return;
        if (ec)
            return Fail("send failed", ec);
        queue_.pop_front();
        if (!queue_.empty())
            DoWrite();
        else if (closeRequested_ && !closeSent_)
            DoClose();
    }

    void DoClose() {
        closeSent_ = true;
        websocket::close_reason reason(static_cast<websocket::close_code>(SendableCloseCode(closeCode_)), closeReason_);
        ws_->async_close(reason, [this](error_code ec) { OnClose(ec); });
    }

    void OnClose(error_code ec) {
        if (shared_.ended)
            return;
        if (ec)
            return Fail("close failed", ec);
        EndWithPeerReason();
    }

    asio::io_context& ioc_;
    Shared& shared_;
    std::shared_ptr<ReceiveWindow> window_;
    WebSocketUrl url_;
    WebSocketOptions options_;
    std::string userAgent_;
    tcp::resolver resolver_;
    std::optional<ssl::context> tls_;
    std::optional<Stream> ws_;
    std::string verifyDetail_;

    HttpProxyTunnel tunnel_;
    websocket::response_type upgradeAnswer_;

    websocket::stream_base::timeout timeouts_{};
    beast::flat_buffer readBuffer_;
    bool readPaused_ = false;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> resting_;
    std::deque<Outgoing> queue_;
    bool writing_ = false;
    bool closeRequested_ = false;
    bool closeSent_ = false;
    uint16_t closeCode_ = 1000;
    std::string closeReason_;
};

std::unique_ptr<Connection> MakeConnection(asio::io_context& ioc, Shared& shared,
                                           const std::shared_ptr<ReceiveWindow>& window, const std::string& url,
                                           WebSocketOptions options) {
    std::string problem;
    auto parsed = WebSocketUrl::Parse(url, &problem);
    if (!parsed)
        return std::make_unique<RefusedConnection>(shared, problem);
    if (parsed->tls)
        return std::make_unique<Session<TlsStream>>(ioc, shared, window, std::move(*parsed), std::move(options));
    return std::make_unique<Session<PlainStream>>(ioc, shared, window, std::move(*parsed), std::move(options));
}

} // namespace

// Owned by the WebSocket and by its network thread, whichever lets go last; the io_context is declared first
// so that it goes last, after the connection whose sockets use it.
struct WebSocket::Impl {
    Impl(const std::string& url, WebSocketOptions options, WebSocketEvents events)
        : ioc(1), shared(std::move(events)), window(std::make_shared<ReceiveWindow>(options.maxHeldBytes)),
          connection(MakeConnection(ioc, shared, window, url, std::move(options))) {}

    // The network thread: runs the connection's steps until it ends or is abandoned, then closes its sockets.
    void Run() {
        RunCatching(ioc, "WebSocket network thread",
                    [this](const std::string& what) { shared.EndWithError("internal error: " + what); });
        connection.reset();
    }

    template <class Step> void Post(Step step) { asio::post(ioc, std::move(step)); }

    asio::io_context ioc;
    Shared shared;
    std::shared_ptr<ReceiveWindow> window;
    std::unique_ptr<Connection> connection;
    std::atomic<bool> started{false};
};

WebSocket::WebSocket(std::string url, WebSocketOptions options, WebSocketEvents events)
    : impl_(std::make_shared<Impl>(url, std::move(options), std::move(events))) {
    // A credit may come back on any thread, even after this object is gone: the resumption goes to the network
    // thread, if the connection still has one.
    impl_->window->resume = [weak = std::weak_ptr<Impl>(impl_)] {
        if (auto impl = weak.lock())
            impl->Post([raw = impl.get()] { raw->connection->ResumeReading(); });
    };
}

WebSocket::~WebSocket() {
    impl_->shared.gate.Shut();
    impl_->shared.open = false;
    impl_->ioc.stop();
    if (!thread_.joinable())
        return;
    // From inside an event, or while a name lookup runs (it cannot be cut short), the thread ends by itself.
    if (thread_.get_id() == std::this_thread::get_id() || impl_->shared.resolving)
        thread_.detach();
    else
        thread_.join();
}

void WebSocket::Open() {
    if (impl_->started.exchange(true))
        return;
    impl_->Post([impl = impl_.get()] { impl->connection->Start(); });
    // The thread waits until thread_ holds it: its first event may destroy this object, and the destructor reads
    // thread_. Nothing of this object is touched after the release.
    auto assigned = std::make_shared<std::latch>(1);
    thread_ = std::thread([impl = impl_, assigned] {
        assigned->wait();
        impl->Run();
    });
    assigned->count_down();
}

void WebSocket::Send(std::vector<uint8_t> frame) {
    impl_->Post([impl = impl_.get(), frame = std::move(frame)]() mutable {
        impl->connection->Send({std::move(frame), false});
    });
}

void WebSocket::SendText(std::string text) {
    impl_->Post([impl = impl_.get(), bytes = std::vector<uint8_t>(text.begin(), text.end())]() mutable {
        impl->connection->Send({std::move(bytes), true});
    });
}

void WebSocket::Close(uint16_t code, std::string reason) {
    impl_->Post([impl = impl_.get(), code, reason = std::move(reason)]() mutable {
        impl->connection->Close(code, std::move(reason));
    });
}

bool WebSocket::IsOpen() const {
    return impl_->shared.open;
}

bool WebSocket::IsSupportedScheme(std::string_view url) {
    return WebSocketUrl::IsWebSocketScheme(WebSocketUrl::Scheme(url));
}

} // namespace net
