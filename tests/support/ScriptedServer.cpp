#include "tests/support/ScriptedServer.h"

#include "tests/support/TestCertificates.h"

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

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace testsupport {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;

constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

// One thing the server does on a connection; they run in order, one at a time.
struct Action {
    enum class Kind { Send, Close, Silent, Drop, Raw, CloseKeepingTcp };
    Kind kind = Kind::Send;
    ScriptedServer::Bytes bytes;
    bool text = false;
    uint16_t code = 1000;
    std::string reason;
};

Action SendAction(ScriptedServer::Bytes bytes, bool text = false) {
    Action action;
    action.bytes = std::move(bytes);
    action.text = text;
    return action;
}

Action KindAction(Action::Kind kind, uint16_t code = 1000, std::string reason = {}) {
    Action action;
    action.kind = kind;
    action.code = code;
    action.reason = std::move(reason);
    return action;
}

// A close frame as a server sends it (unmasked), for writing beneath the WebSocket layer.
ScriptedServer::Bytes CloseFrame(uint16_t code, const std::string& reason) {
    ScriptedServer::Bytes frame(4 + reason.size());
    frame[0] = 0x88; // FIN, close
    frame[1] = static_cast<uint8_t>(2 + reason.size());
    frame[2] = static_cast<uint8_t>(code >> 8);
    frame[3] = static_cast<uint8_t>(code & 0xFF);
    std::copy(reason.begin(), reason.end(), frame.begin() + 4);
    return frame;
}

// The server side of one client connection.
class Link {
public:
    virtual ~Link() = default;
    virtual void Start() = 0;
    virtual void Enqueue(Action action) = 0;
    virtual bool Live() const = 0;
};

} // namespace

struct ScriptedServer::Rule::Script {
    std::mutex mutex;
    uint16_t code = 0;
    bool once = true;
    bool used = false;
    std::function<void(FrameReader&)> check;
    // A step is an action made when it runs (a reply's fields are built then), or a delay.
    struct Step {
        std::chrono::milliseconds delay{0};
        std::function<Action()> make;
    };
    std::vector<Step> steps;

    Rule::Script& Add(std::function<Action()> make) {
        std::lock_guard lock(mutex);
        steps.push_back({std::chrono::milliseconds(0), std::move(make)});
        return *this;
    }
};

struct ScriptedServer::Impl {
    explicit Impl(ScriptedServerOptions options);
    ~Impl();

    void Accept();
    void OnUpgraded(const std::shared_ptr<Link>& link, std::string userAgent);
    void OnEnded();
    void OnSent();
    void OnFrame(const std::shared_ptr<Link>& link, Bytes frame);
    void OnText(std::string text);
    std::shared_ptr<Rule::Script> TakeRule(uint16_t code);
    void RunSteps(std::shared_ptr<Link> link, std::shared_ptr<std::vector<Rule::Script::Step>> steps, size_t from);
    void ActOnCurrent(std::function<Action()> make);

    template <class Condition> bool WaitFor(std::chrono::milliseconds timeout, Condition condition) const {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, condition);
    }

    ScriptedServerOptions options;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Bytes> frames;
    std::vector<std::string> texts;
    std::string userAgent;
    int connections = 0;
    int live = 0;
    size_t sent = 0;
    std::deque<std::shared_ptr<Rule::Script>> rules;
    std::deque<Rule> handles;

    std::optional<ssl::context> tls; // outlives the io_context, whose pending handlers hold TLS streams
    asio::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    std::weak_ptr<Link> current; // server thread only
    std::thread thread;
};

namespace {

using PlainLayer = beast::tcp_stream;
using TlsLayer = beast::ssl_stream<beast::tcp_stream>;

template <class Layer> class LinkOf final : public Link, public std::enable_shared_from_this<LinkOf<Layer>> {
    static constexpr bool kTls = std::is_same_v<Layer, TlsLayer>;

public:
    template <class... Args>
    LinkOf(ScriptedServer::Impl& server, tcp::socket socket, Args&... tlsContext)
        : server_(server), ws_(std::move(socket), tlsContext...) {}

    // TLS handshake (wss), then the upgrade request, read whole so its User-Agent can be recorded.
    void Start() override {
        if constexpr (kTls) {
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
        Tcp().expires_never();
        // No idle timeout and no pings of our own: a silent server must really be silent.
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kHandshakeTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        ws_.read_message_max(16 << 20);
        // Counted as connected before the answer goes out: a client that has seen its open event finds the
        // server's records and the current connection in place. Actions wait in the queue until the answer is out.
        live_ = true;
        server_.OnUpgraded(Self(), std::string(request_[http::field::user_agent]));
        ws_.async_accept(request_, [self = Self()](error_code ec) {
            if (ec)
                return self->End();
            self->accepted_ = true;
            self->Read();
            self->Next();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [self = Self()](error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (ec) {
            if (silent_)
                return Drain();
            return End();
        }
        auto data = buffer_.cdata();
        const auto* begin = static_cast<const uint8_t*>(data.data());
        bool text = ws_.got_text();
        ScriptedServer::Bytes bytes(begin, begin + data.size());
        buffer_.consume(buffer_.size());
        if (text)
            server_.OnText(std::string(bytes.begin(), bytes.end()));
        else
            server_.OnFrame(Self(), std::move(bytes));
        Read();
    }

    // Silent: take bytes off the socket unread, so that only the client's going away is noticed.
    void Drain() {
        Tcp().async_read_some(asio::buffer(drain_), [self = Self()](error_code ec, size_t) {
            if (ec)
                return self->End();
            self->Drain();
        });
    }

    void End() {
        if (!live_)
            return;
        live_ = false;
        queue_.clear();
        server_.OnEnded();
    }

    void Next() {
        if (queue_.empty() || !live_ || !accepted_ || silent_ || busy_)
            return;
        Action action = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        switch (action.kind) {
        case Action::Kind::Send:
            outgoing_ = std::move(action.bytes);
            ws_.text(action.text);
            ws_.async_write(asio::buffer(outgoing_), [self = Self()](error_code ec, size_t) {
                if (!ec)
                    self->server_.OnSent();
                self->Done();
            });
            break;
        case Action::Kind::Close:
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
            asio::async_write(ws_.next_layer(), asio::buffer(outgoing_),
                              [self = Self()](error_code, size_t) { self->Done(); });
            break;
        case Action::Kind::CloseKeepingTcp:
            // Silent first, so the client's answering close frame is drained unread and never answered.
            silent_ = true;
            Tcp().cancel();
            outgoing_ = CloseFrame(action.code, action.reason);
            asio::async_write(ws_.next_layer(), asio::buffer(outgoing_),
                              [self = Self()](error_code, size_t) { self->busy_ = false; });
            break;
        case Action::Kind::Drop:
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

    ScriptedServer::Impl& server_;
    websocket::stream<Layer> ws_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::deque<Action> queue_;
    ScriptedServer::Bytes outgoing_;
    std::array<char, 4096> drain_{};
    bool busy_ = false;
    bool live_ = false;
    bool accepted_ = false;
    bool silent_ = false;
};

ssl::context ServerTlsContext(ServerCertificate certificate) {
    ssl::context context(ssl::context::tls_server);
    TestCertificate files = ServerCertificateFiles(certificate == ServerCertificate::Localhost);
    context.use_certificate_chain_file(files.certificate);
    context.use_private_key_file(files.privateKey, ssl::context::pem);
    return context;
}

} // namespace

ScriptedServer::Impl::Impl(ScriptedServerOptions opts) : options(opts) {
    if (options.tls)
        tls.emplace(ServerTlsContext(options.certificate));
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    Accept();
    thread = std::thread([this] { ioc.run(); });
}

ScriptedServer::Impl::~Impl() {
    ioc.stop();
    thread.join();
}

void ScriptedServer::Impl::Accept() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec)
            return;
        socket.set_option(tcp::no_delay(true), ec);
        std::shared_ptr<Link> link;
        if (tls)
            link = std::make_shared<LinkOf<TlsLayer>>(*this, std::move(socket), *tls);
        else
            link = std::make_shared<LinkOf<PlainLayer>>(*this, std::move(socket));
        link->Start();
        Accept();
    });
}

void ScriptedServer::Impl::OnUpgraded(const std::shared_ptr<Link>& link, std::string agent) {
    current = link;
    std::lock_guard lock(mutex);
    userAgent = std::move(agent);
    ++connections;
    ++live;
    changed.notify_all();
}

void ScriptedServer::Impl::OnEnded() {
    std::lock_guard lock(mutex);
    --live;
    changed.notify_all();
}

void ScriptedServer::Impl::OnSent() {
    std::lock_guard lock(mutex);
    ++sent;
}

void ScriptedServer::Impl::OnText(std::string text) {
    std::lock_guard lock(mutex);
    texts.push_back(std::move(text));
    changed.notify_all();
}

void ScriptedServer::Impl::OnFrame(const std::shared_ptr<Link>& link, Bytes frame) {
    {
        std::lock_guard lock(mutex);
        frames.push_back(frame);
        changed.notify_all();
    }
    if (frame.size() < 2)
        return;
    auto rule = TakeRule(static_cast<uint16_t>(frame[0] << 8 | frame[1]));
    if (!rule)
        return;
    std::function<void(FrameReader&)> check;
    std::shared_ptr<std::vector<Rule::Script::Step>> steps;
    {
        std::lock_guard lock(rule->mutex);
        check = rule->check;
        steps = std::make_shared<std::vector<Rule::Script::Step>>(rule->steps);
    }
    if (check) {
        try {
            FrameReader reader(frame);
            check(reader);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "check of command " << rule->code << " failed: " << e.what();
        }
    }
    RunSteps(link, std::move(steps), 0);
}

std::shared_ptr<ScriptedServer::Rule::Script> ScriptedServer::Impl::TakeRule(uint16_t code) {
    std::lock_guard lock(mutex);
    std::shared_ptr<Rule::Script> always;
    for (const auto& rule : rules) {
        std::lock_guard ruleLock(rule->mutex);
        if (rule->code != code || rule->used)
            continue;
        if (rule->once) {
            rule->used = true;
            return rule;
        }
        if (!always)
            always = rule;
    }
    return always;
}

void ScriptedServer::Impl::RunSteps(std::shared_ptr<Link> link, std::shared_ptr<std::vector<Rule::Script::Step>> steps,
                                    size_t from) {
    for (size_t i = from; i < steps->size(); ++i) {
        const Rule::Script::Step& step = (*steps)[i];
        if (!step.make) {
            auto timer = std::make_shared<asio::steady_timer>(ioc, step.delay);
            timer->async_wait([this, timer, link, steps, i](error_code ec) {
                if (!ec)
                    RunSteps(link, steps, i + 1);
            });
            return;
        }
        try {
            link->Enqueue(step.make());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a scripted step failed: " << e.what();
        }
    }
}

void ScriptedServer::Impl::ActOnCurrent(std::function<Action()> make) {
    asio::post(ioc, [this, make = std::move(make)] {
        auto link = current.lock();
        if (!link || !link->Live()) {
            ADD_FAILURE() << "the scripted server has no client connected";
            return;
        }
        try {
            link->Enqueue(make());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a server action failed: " << e.what();
        }
    });
}

ScriptedServer::Rule& ScriptedServer::Rule::Check(std::function<void(FrameReader&)> check) {
    std::lock_guard lock(script_->mutex);
    script_->check = std::move(check);
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Reply(std::function<void(Frame&)> fields) {
    script_->Add([code = script_->code, fields = std::move(fields)] {
        Frame frame = Frame::Reply(code);
        if (fields)
            fields(frame);
        return SendAction(frame.Bytes());
    });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::ReplyError(std::string text, uint8_t status) {
    Bytes bytes = Frame::Error(script_->code, text, status).Bytes();
    script_->Add([bytes] { return SendAction(bytes); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Push(Frame frame) {
    return SendBytes(frame.Bytes());
}

ScriptedServer::Rule& ScriptedServer::Rule::SendBytes(Bytes bytes) {
    script_->Add([bytes = std::move(bytes)] { return SendAction(bytes); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::SendText(std::string text) {
    script_->Add([text = std::move(text)] { return SendAction(Bytes(text.begin(), text.end()), true); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Delay(std::chrono::milliseconds delay) {
    std::lock_guard lock(script_->mutex);
    script_->steps.push_back({delay, nullptr});
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Close(uint16_t code, std::string reason) {
    script_->Add([code, reason = std::move(reason)] { return KindAction(Action::Kind::Close, code, reason); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::GoSilent() {
    script_->Add([] { return KindAction(Action::Kind::Silent); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Drop() {
    script_->Add([] { return KindAction(Action::Kind::Drop); });
    return *this;
}

ScriptedServer::ScriptedServer(ScriptedServerOptions options) : impl_(std::make_unique<Impl>(options)) {}

ScriptedServer::~ScriptedServer() = default;

uint16_t ScriptedServer::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string ScriptedServer::Url(std::string_view path, std::string_view host) const {
    return std::string(impl_->options.tls ? "wss://" : "ws://") + std::string(host) + ":" + std::to_string(Port()) +
           std::string(path);
}

ScriptedServer::Rule& ScriptedServer::AddRule(uint16_t code, bool once) {
    auto script = std::make_shared<Rule::Script>();
    script->code = code;
    script->once = once;
    std::lock_guard lock(impl_->mutex);
    impl_->rules.push_back(script);
    impl_->handles.push_back(Rule(script));
    return impl_->handles.back();
}

ScriptedServer::Rule& ScriptedServer::Expect(uint16_t code) {
    return AddRule(code, true);
}
ScriptedServer::Rule& ScriptedServer::Always(uint16_t code) {
    return AddRule(code, false);
}

void ScriptedServer::Push(const Frame& frame) {
    impl_->ActOnCurrent([bytes = frame.Bytes()] { return SendAction(bytes); });
}

void ScriptedServer::SendBytes(Bytes bytes) {
    impl_->ActOnCurrent([bytes = std::move(bytes)] { return SendAction(bytes); });
}

void ScriptedServer::SendText(std::string text) {
    impl_->ActOnCurrent([text = std::move(text)] { return SendAction(Bytes(text.begin(), text.end()), true); });
}

void ScriptedServer::Close(uint16_t code, std::string reason) {
    impl_->ActOnCurrent([code, reason = std::move(reason)] { return KindAction(Action::Kind::Close, code, reason); });
}

void ScriptedServer::GoSilent() {
    impl_->ActOnCurrent([] { return KindAction(Action::Kind::Silent); });
}

void ScriptedServer::Drop() {
    impl_->ActOnCurrent([] { return KindAction(Action::Kind::Drop); });
}

void ScriptedServer::SendRaw(Bytes bytes) {
    impl_->ActOnCurrent([bytes = std::move(bytes)] {
        Action action = SendAction(bytes);
        action.kind = Action::Kind::Raw;
        return action;
    });
}

void ScriptedServer::CloseKeepingTcp(uint16_t code, std::string reason) {
    if (reason.size() > 123)
        throw std::invalid_argument("a close reason has room for 123 bytes");
    impl_->ActOnCurrent(
        [code, reason = std::move(reason)] { return KindAction(Action::Kind::CloseKeepingTcp, code, reason); });
}

std::vector<ScriptedServer::Bytes> ScriptedServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

std::vector<ScriptedServer::Bytes> ScriptedServer::ReceivedWithCode(uint16_t code) const {
    std::vector<Bytes> matching;
    for (Bytes& frame : Received())
        if (frame.size() >= 2 && (frame[0] << 8 | frame[1]) == code)
            matching.push_back(std::move(frame));
    return matching;
}

std::vector<std::string> ScriptedServer::ReceivedTexts() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->texts;
}

std::string ScriptedServer::UserAgent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->userAgent;
}

size_t ScriptedServer::MessagesSent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->sent;
}

int ScriptedServer::Connections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections;
}

bool ScriptedServer::IsClientConnected() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->live > 0;
}

bool ScriptedServer::WaitForFrames(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->frames.size() >= count; });
}

bool ScriptedServer::WaitForTexts(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->texts.size() >= count; });
}

bool ScriptedServer::WaitForConnected(std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->live > 0; });
}

bool ScriptedServer::WaitForDisconnected(std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->connections > 0 && impl_->live == 0; });
}

} // namespace testsupport
