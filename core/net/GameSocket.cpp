#include "core/net/GameSocket.h"

#include "core/net/CommandCodes.h"
#include "core/net/Loom.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/LogText.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpSettings.h"
#include "platform/net/WebSocket.h"
#include "platform/net/WebSocketUrl.h"

#include <chrono>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace core {
namespace {

constexpr std::chrono::milliseconds kCloseAfterSilence{5000};
// Commands without a code of their own go out with code 0 and wait for their replies under this key.
const std::string kSharedKey = CommandCodes::KeyOf(0);

std::string KeyOfFrame(const std::vector<std::uint8_t>& frame) {
    if (frame.size() < 2) {
        throw std::invalid_argument("a frame starts with its two code bytes");
    }
    return CommandCodes::KeyOf(static_cast<std::uint16_t>(frame[0] << 8 | frame[1]));
}

using Posts = std::vector<std::function<void()>>;

void PostAll(Posts& posts) {
    for (auto& post : posts) {
        Loom::QueueOnMainThread(std::move(post));
    }
    posts.clear();
}

std::function<void()> FailureCall(RequestFailure onFailure, int status, std::string text) {
    return [onFailure = std::move(onFailure), status, text = std::move(text)] { onFailure(status, text); };
}

std::function<void()> DisconnectAlert() {
    return [] { NetworkHub::ShowAlert(kDisconnectText, true); };
}

} // namespace

struct GameSocket::State : std::enable_shared_from_this<State> {
    struct Awaited {
        MessageHandler onReply;
        RequestFailure onFailure;
    };
    struct Request {
        std::vector<std::uint8_t> frame;
        std::string key;
        MessageHandler onReply;
        bool registerReply = false;
        RequestFailure onFailure;
    };

    explicit State(std::string address) : url(std::move(address)) {}

    const std::string url;
    std::size_t receiveBound = net::WebSocketOptions{}.maxHeldBytes; // main thread

    mutable std::mutex mutex;
    std::unique_ptr<net::WebSocket> webSocket;
    std::uint64_t generation = 0; // of the current WebSocket; events of earlier ones are ignored
    bool connected = false;
    bool logoutRequested = false;
    std::map<std::string, Awaited, std::less<>> pendingReplies;
    std::map<std::string, MessageHandler, std::less<>> pushHandlers;
    bool sharedKeyInFlight = false; // a code-0 request has gone out on this connection and awaits its reply
    std::deque<Request> waitingForSharedKey;

    void Open();
    void Send(Request request);
    void Receive(std::vector<std::uint8_t> frame);

    void OnOpen(std::uint64_t forGeneration);
    void OnEnded(std::uint64_t forGeneration, bool error, std::uint16_t code, const std::string& text);
    void OnText(std::uint64_t forGeneration, const std::string& text);
    void OnBinary(std::uint64_t forGeneration, std::vector<std::uint8_t> frame, net::ReceiveCredit credit);

    std::unique_ptr<net::WebSocket> TakeWebSocket();

private:
    net::WebSocketEvents EventsOf(std::uint64_t forGeneration);
    void DispatchLocked(Request request, Posts& posts);
    void ReleaseSharedKeyLocked(Posts& posts);
    // After the connection handle has been taken away.
    void EndConnectionLocked(Posts& posts);
    bool IsCurrentLocked(std::uint64_t forGeneration) const { return forGeneration == generation; }
};

net::WebSocketEvents GameSocket::State::EventsOf(std::uint64_t forGeneration) {
    std::weak_ptr<State> weak = weak_from_this();
    net::WebSocketEvents events;
    events.onClosed = [weak, forGeneration](std::uint16_t code, std::string reason) {
        if (auto self = weak.lock())
            self->OnEnded(forGeneration, false, code, reason);
    };
    events.onBinary = [weak, forGeneration](std::vector<std::uint8_t> frame, net::ReceiveCredit credit) {
        if (auto self = weak.lock())
            self->OnBinary(forGeneration, std::move(frame), std::move(credit));
    };
    events.onText = [weak, forGeneration](std::string text) {
        if (auto self = weak.lock())
            self->OnText(forGeneration, text);
    };
    events.onOpen = [weak, forGeneration] {
        if (auto self = weak.lock())
            self->OnOpen(forGeneration);
    };
    events.onError = [weak, forGeneration](std::string message) {
        if (auto self = weak.lock())
            self->OnEnded(forGeneration, true, 0, message);
    };
    return events;
}

void GameSocket::State::Open() {
    std::string userAgent = BuildUserAgent();
    net::HttpSettings::SetUserAgent(userAgent);

    net::WebSocketOptions options;
    options.userAgent = std::move(userAgent);
    options.keepAlivePings = true;
    options.idleTimeout = kCloseAfterSilence;
    options.proxy = net::HttpSettings::Proxy();
    options.maxHeldBytes = receiveBound;

    std::unique_ptr<net::WebSocket> abandoned;
    Posts posts;
    {
        std::lock_guard lock(mutex);
        abandoned = std::move(webSocket);
        if (abandoned) {
            EndConnectionLocked(posts);
        }
        connected = false;
        ++generation;
        webSocket = std::make_unique<net::WebSocket>(url, std::move(options), EventsOf(generation));
        webSocket->Open();
    }
    // Outside the lock: the destructor waits for an event in progress, and events take the lock.
    abandoned.reset();
    PostAll(posts);
}

void GameSocket::State::Send(Request request) {
    Posts posts;
    {
        std::lock_guard lock(mutex);
        if (request.key == kSharedKey && (sharedKeyInFlight || !waitingForSharedKey.empty())) {
            waitingForSharedKey.push_back(std::move(request));
        } else {
            DispatchLocked(std::move(request), posts);
        }
    }
    PostAll(posts);
}

void GameSocket::State::DispatchLocked(Request request, Posts& posts) {
    if (!webSocket) {
        if (request.registerReply && request.onFailure) {
            posts.push_back(FailureCall(std::move(request.onFailure), -1, kDisconnectText));
        } else if (request.registerReply) {
            pendingReplies.insert_or_assign(request.key, Awaited{std::move(request.onReply), {}});
        }
        return;
    }
    if (request.registerReply) {
        pendingReplies.insert_or_assign(request.key, Awaited{std::move(request.onReply), std::move(request.onFailure)});
        if (request.key == kSharedKey) {
            sharedKeyInFlight = true;
        }
    }
    webSocket->Send(std::move(request.frame));
}

void GameSocket::State::ReleaseSharedKeyLocked(Posts& posts) {
    sharedKeyInFlight = false;
    while (!sharedKeyInFlight && !waitingForSharedKey.empty()) {
        Request next = std::move(waitingForSharedKey.front());
        waitingForSharedKey.pop_front();
        DispatchLocked(std::move(next), posts);
    }
}

void GameSocket::State::EndConnectionLocked(Posts& posts) {
    for (auto it = pendingReplies.begin(); it != pendingReplies.end();) {
        if (it->second.onFailure) {
            posts.push_back(FailureCall(std::move(it->second.onFailure), -1, kDisconnectText));
            it = pendingReplies.erase(it);
        } else {
            ++it;
        }
    }
    // Held-back code-0 requests never went out; they end as a send without a connection does.
    sharedKeyInFlight = false;
    std::deque<Request> held = std::move(waitingForSharedKey);
    waitingForSharedKey.clear();
    for (Request& request : held) {
        DispatchLocked(std::move(request), posts);
    }
}

void GameSocket::State::Receive(std::vector<std::uint8_t> frame) {
    Posts posts;
    try {
        auto message = std::make_shared<IncomingMessage>(std::move(frame));
        std::unique_lock lock(mutex);
        if (auto awaited = pendingReplies.find(message->Key()); awaited != pendingReplies.end()) {
            // A reply: its status byte, and after a refusal the server's text. A reply too short for them
            // leaves the registration in place.
            int status = message->ReadByte(false);
            std::string text = status != 0 ? message->ReadUnicodeString() : std::string();
            Awaited entry = std::move(awaited->second);
            pendingReplies.erase(awaited);
            if (message->Key() == kSharedKey) {
                ReleaseSharedKeyLocked(posts);
            }
            lock.unlock();
            if (status != 0) {
                Loom::QueueOnMainThread([text] { NetworkHub::ShowAlert(text, false); });
                if (entry.onFailure) {
                    Loom::QueueOnMainThread(FailureCall(std::move(entry.onFailure), status, text));
                }
            } else if (entry.onReply) {
                Loom::QueueOnMainThread([onReply = std::move(entry.onReply), message] { onReply(*message); });
            }
        } else if (auto handler = pushHandlers.find(message->Key()); handler != pushHandlers.end()) {
            MessageHandler push = handler->second;
            lock.unlock();
            Loom::QueueOnMainThread([push = std::move(push), message] { push(*message); });
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("WebSocket closed unexpectedly! An error occured on code: ") + e.what());
        Loom::QueueOnMainThread(DisconnectAlert());
    }
    PostAll(posts);
}

void GameSocket::State::OnOpen(std::uint64_t forGeneration) {
    std::lock_guard lock(mutex);
    if (IsCurrentLocked(forGeneration)) {
        connected = true;
        logoutRequested = false;
    }
}

void GameSocket::State::OnEnded(std::uint64_t forGeneration, bool error, std::uint16_t code, const std::string& text) {
    std::unique_ptr<net::WebSocket> ended;
    Posts failures;
    bool logout = false;
    {
        std::lock_guard lock(mutex);
        if (!IsCurrentLocked(forGeneration)) {
            return;
        }
        connected = false;
        logout = logoutRequested;
        ended = std::move(webSocket);
        EndConnectionLocked(failures);
    }
    // This runs inside the WebSocket's own event, and its destructor joins its thread: the main thread lets go
    // of it.
    Loom::QueueOnMainThread([ended = std::shared_ptr<net::WebSocket>(std::move(ended))] {});
    if (error || !logout) {
        Loom::QueueOnMainThread(DisconnectAlert());
    }
    PostAll(failures);
    if (error) {
        engine::Log::Error("WebSocket closed unexpectedly! An error occured: " + ForLog(text));
    } else {
        engine::Log::Info("WebSocket closed! Code: " + std::to_string(code) + " Message: " + ForLog(text) +
                          " Logout: " + (logout ? "True" : "False"));
    }
}

void GameSocket::State::OnText(std::uint64_t forGeneration, const std::string& text) {
    {
        std::lock_guard lock(mutex);
        if (!IsCurrentLocked(forGeneration)) {
            return;
        }
    }
    engine::Log::Info("A message received: " + ForLog(text));
}

void GameSocket::State::OnBinary(std::uint64_t forGeneration, std::vector<std::uint8_t> frame,
                                 net::ReceiveCredit credit) {
    {
        std::lock_guard lock(mutex);
        if (!IsCurrentLocked(forGeneration)) {
            return;
        }
    }
    Receive(std::move(frame));
    // The frame counts against the connection's bound until the main thread has run what it posted for it.
    Loom::QueueOnMainThread([credit = std::move(credit)] {});
}

std::unique_ptr<net::WebSocket> GameSocket::State::TakeWebSocket() {
    std::lock_guard lock(mutex);
    ++generation;
    connected = false;
    return std::move(webSocket);
}

namespace {

engine::Routine ConnectSteps(std::shared_ptr<GameSocket::State> state) {
    state->Open();
    for (;;) {
        {
            std::lock_guard lock(state->mutex);
            if (state->connected) {
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

} // namespace

GameSocket::GameSocket(std::string serverAddress) : state_(std::make_shared<State>(std::move(serverAddress))) {
    std::string_view scheme = net::WebSocketUrl::Scheme(state_->url);
    if (!net::WebSocketUrl::IsWebSocketScheme(scheme)) {
        throw std::invalid_argument("Unsupported protocol: " + std::string(scheme));
    }
    DefaultUserAgent();
    Loom::Initialize();
}

GameSocket::~GameSocket() {
    // The WebSocket goes first, while the state its events use is still held here.
    state_->TakeWebSocket().reset();
}

engine::Routine GameSocket::Connect() {
    return ConnectSteps(state_);
}

void GameSocket::Send(std::vector<std::uint8_t> frame, MessageHandler onReply, bool registerReply, bool showLoading,
                      RequestFailure onFailure) {
    std::string key = KeyOfFrame(frame);
    state_->Send(State::Request{std::move(frame), key, std::move(onReply), registerReply, std::move(onFailure)});
    if (showLoading) {
        Loom::QueueOnMainThread([key] { SessionState::AwaitedCommandKey = key; });
    }
}

void GameSocket::AddHandler(const std::vector<std::uint8_t>& frame, MessageHandler handler) {
    std::string key = KeyOfFrame(frame);
    std::lock_guard lock(state_->mutex);
    state_->pushHandlers.insert_or_assign(std::move(key), std::move(handler));
}

void GameSocket::RemoveHandler(const std::vector<std::uint8_t>& frame) {
    std::string key = KeyOfFrame(frame);
    std::lock_guard lock(state_->mutex);
    state_->pushHandlers.erase(key);
}

void GameSocket::SetReceiveBound(std::size_t bytes) {
    state_->receiveBound = bytes;
}

const std::string& GameSocket::Address() const {
    return state_->url;
}

bool GameSocket::IsOpen() const {
    std::lock_guard lock(state_->mutex);
    return state_->webSocket && state_->webSocket->IsOpen();
}

bool GameSocket::Connected() const {
    std::lock_guard lock(state_->mutex);
    return state_->connected;
}

bool GameSocket::LogoutRequested() const {
    std::lock_guard lock(state_->mutex);
    return state_->logoutRequested;
}

void GameSocket::CloseForLogout() {
    std::lock_guard lock(state_->mutex);
    state_->logoutRequested = true;
    if (state_->webSocket) {
        state_->webSocket->Close();
    }
}

void GameSocket::ReceiveFrame(std::vector<std::uint8_t> frame) {
    state_->Receive(std::move(frame));
}

const std::string& GameSocket::DefaultUserAgent() {
    return net::HttpSettings::DefaultUserAgent();
}

std::string GameSocket::BuildUserAgent() {
    return DefaultUserAgent() + " Client/" + NetworkHub::AppVersion() + " Platform/" + NetworkHub::PlatformName() +
           " Model/" + NetworkHub::DeviceModel() + " OS/" + NetworkHub::OperatingSystem() + " Editor/" +
           (NetworkHub::IsEditor() ? "True" : "False");
}

} // namespace core
