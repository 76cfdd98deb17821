/*
 * Sends command frames over a replaceable WebSocket connection and turns incoming frames into
 * calls on the main thread. GameSocket is a thin front for State, which keeps the transport, the
 * awaited replies and the push handlers under one mutex. Functions ending in Locked need that
 * mutex held; those given a Posts list add the callbacks to it, and the caller queues them through
 * Loom, so no user callback runs under the lock. Connect creates the transport, and the generation
 * number tells its events from those of earlier ones. An incoming code is looked up among awaited
 * replies first, then among push handlers.
 */
#include "core/net/GameSocket.h"

#include "core/net/ClientIdentity.h"
#include "core/net/CommandCodes.h"
#include "core/net/Loom.h"
#include "core/util/LogText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpSettings.h"
#include "platform/net/WebSocketUrl.h"

#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace core {
namespace {

constexpr std::chrono::milliseconds kCloseAfterSilence{5000};
// Commands without a code of their own go out with code 0 and wait for their replies under its key, "00".
constexpr std::uint16_t kSharedCode = 0;

// Reads the code high byte first: the bytes 3 and 140 give 3 * 256 + 140 = 908. Callers do this
// before anything else, so a frame that is too short throws without changing any state.
std::uint16_t CodeOfFrame(const std::vector<std::uint8_t>& frame) {
    if (frame.size() < 2) {
        throw std::invalid_argument("a frame starts with its two code bytes");
    }
    return static_cast<std::uint16_t>(frame[0] << 8 | frame[1]);
}

double Seconds(std::chrono::milliseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

// Whole seconds are written as such: 5000 gives "5 s", while 1500 gives "1500 ms".
std::string DurationText(std::chrono::milliseconds duration) {
    const auto ms = duration.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

using Life = std::shared_ptr<engine::LifeBlock>;
using Posts = std::vector<std::function<void()>>;

void PostAll(Posts& posts) {
    for (auto& post : posts) {
        Loom::QueueOnMainThread(std::move(post));
    }
    posts.clear();
}

// A null owner counts as alive, which is how session-wide handlers outlast every screen.
bool IsDead(const Life& owner) {
    return owner && !owner->alive;
}

void LogDropped(const char* what, std::uint16_t code) {
    engine::Log::Debug(std::string(what) + " under key " + CommandCodes::KeyOf(code) +
                       " is dropped: its owner has been destroyed");
}

} // namespace

// Shared so that transport events and the frame step can hold it weakly and do nothing once the
// socket is gone. It must be created through a shared_ptr, or weak_from_this yields an empty
// pointer and the events are lost.
struct GameSocket::State : std::enable_shared_from_this<State> {
    // A reply callback, bound to its owner.
    struct Awaited {
        Life owner;
        MessageHandler onReply;
        RequestFailure onFailure;
        std::optional<double> since; // when the wait began, in engine time; stamped by the frame step
    };
    // A push handler, bound to its owner; a session-wide one has none.
    struct PushHandler {
        Life owner;
        std::shared_ptr<const MessageHandler> handle; // the posted calls share it with the table
    };
    // The code is kept beside the frame because the frame is moved into the transport, while the
    // code is still needed for the reply.
    struct Request {
        std::vector<std::uint8_t> frame;
        std::uint16_t code = 0;
        std::optional<Awaited> awaited; // none: no reply is awaited
    };

    State(std::string address, GameSocketOptions settings) : url(std::move(address)), options(std::move(settings)) {}

    const std::string url;
    const GameSocketOptions options;

    // Guards the members below. The url and options above are const and are read without it.
    mutable std::mutex mutex;
    std::unique_ptr<SocketTransport> transport;
    std::uint64_t generation = 0; // of the current transport; events of earlier ones are ignored
    bool connected = false;
    bool logoutRequested = false;
    // One wait per code: a later request under the same code replaces the callbacks of the earlier
    // one, and its deadline starts anew.
    std::map<std::uint16_t, Awaited> pendingReplies;
    std::map<std::uint16_t, PushHandler> pushHandlers;
    bool sharedKeyInFlight = false; // a code-0 request has gone out on this connection and awaits its reply
    std::deque<Request> waitingForSharedKey;
    std::optional<double> holdSince; // when the first waiting request began to wait; stamped by the frame step

    void Open();
    void Send(Request request);
    // A frame of the connection `forGeneration`, or of the current one.
    // `credit` holds the frame's share of the connection's receive bound until what the frame posted has run.
    void Receive(std::optional<std::uint64_t> forGeneration, std::vector<std::uint8_t> frame,
                 net::ReceiveCredit credit = {});
    // The frame step: gives up replies past their deadline and a code-0 reply that holds others up too long.
    void CheckTimeLimits(double now);

    void AddHandler(std::uint16_t code, Life owner, MessageHandler handler);
    void RemoveHandler(std::uint16_t code);
    void PostAwaitedKey(std::uint16_t code) const;

    void OnOpen(std::uint64_t forGeneration);
    void OnEnded(std::uint64_t forGeneration, bool error, std::uint16_t code, const std::string& text);
    void OnText(std::uint64_t forGeneration, const std::string& text);

    std::unique_ptr<SocketTransport> TakeTransport();

private:
    net::WebSocketEvents EventsOf(std::uint64_t forGeneration);
    void DispatchLocked(Request request, Posts& posts);
    void TakeReplyLocked(std::map<std::uint16_t, Awaited>::iterator awaited, IncomingMessage message, Posts& posts);
    void ReleaseSharedKeyLocked(Posts& posts);
    void GiveUpLocked(std::uint16_t code, const std::string& why, Posts& posts);
    // After the transport has been taken away.
    void EndConnectionLocked(Posts& posts);
    bool IsCurrentLocked(std::uint64_t forGeneration) const { return forGeneration == generation && transport; }

    std::function<void()> AlertCall(std::string text, bool disconnect) const;
    static std::function<void()> FailureCall(Awaited awaited, std::uint16_t code, int status, std::string text);
    static std::function<void()> ReplyCall(Awaited awaited, std::uint16_t code, IncomingMessage message);
    std::function<void()> PushCall(const PushHandler& handler, std::uint16_t code, IncomingMessage message);
    void ForgetHandler(std::uint16_t code, const std::shared_ptr<const MessageHandler>& handle);
};

// The hook is copied into the call, so the alert needs no State when it runs. An empty hook makes
// it do nothing.
std::function<void()> GameSocket::State::AlertCall(std::string text, bool disconnect) const {
    return [alert = options.hooks.showAlert, text = std::move(text), disconnect] {
        if (alert) {
            alert(text, disconnect);
        }
    };
}

// The owner is checked when the call runs, not when it is queued, since it may be destroyed in
// between. Callers must make sure that onFailure is set; it is invoked here without a check.
std::function<void()> GameSocket::State::FailureCall(Awaited awaited, std::uint16_t code, int status,
                                                     std::string text) {
    return [owner = std::move(awaited.owner), onFailure = std::move(awaited.onFailure), code, status,
            text = std::move(text)] {
        if (IsDead(owner)) {
            return LogDropped("The failure of a request", code);
        }
        onFailure(status, text);
    };
}

// TakeReplyLocked has already read the status byte, so onReply starts reading right after it. The
// lambda is mutable because the handler takes the message by non-const reference.
std::function<void()> GameSocket::State::ReplyCall(Awaited awaited, std::uint16_t code, IncomingMessage message) {
    return [owner = std::move(awaited.owner), onReply = std::move(awaited.onReply), code,
            message = std::move(message)]() mutable {
        if (IsDead(owner)) {
            return LogDropped("A reply", code);
        }
        onReply(message);
    };
}

// The call shares the handler with the table, so a push already queued still runs its own handler
// if that is replaced or removed meanwhile. When the owner has died, the call also clears the
// table entry, so later pushes stop being queued for it.
std::function<void()> GameSocket::State::PushCall(const PushHandler& handler, std::uint16_t code,
                                                  IncomingMessage message) {
    return [weak = weak_from_this(), owner = handler.owner, handle = handler.handle, code,
            message = std::move(message)]() mutable {
        if (IsDead(owner)) {
            LogDropped("A push", code);
            if (auto self = weak.lock()) {
                self->ForgetHandler(code, handle);
            }
            return;
        }
        (*handle)(message);
    };
}

// The callbacks hold the State weakly because the State owns the transport that gets them; a
// strong reference would form a cycle. Each also carries the generation it was made for, by which
// a late event of a replaced transport is recognised.
net::WebSocketEvents GameSocket::State::EventsOf(std::uint64_t forGeneration) {
    std::weak_ptr<State> weak = weak_from_this();
    net::WebSocketEvents events;
    events.onClosed = [weak, forGeneration](std::uint16_t code, std::string reason) {
        if (auto self = weak.lock())
            self->OnEnded(forGeneration, false, code, reason);
    };
    events.onBinary = [weak, forGeneration](std::vector<std::uint8_t> frame, net::ReceiveCredit credit) {
        if (auto self = weak.lock())
            self->Receive(forGeneration, std::move(frame), std::move(credit));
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

// Replaces any transport with a new one. Requests still open on the old one are ended first, and
// their failures are posted after the lock is released.
void GameSocket::State::Open() {
    std::string userAgent = BuildUserAgent();
    net::HttpSettings::SetUserAgent(userAgent);

    net::WebSocketOptions socketOptions;
    socketOptions.userAgent = std::move(userAgent);
    socketOptions.keepAlivePings = true;
    socketOptions.idleTimeout = kCloseAfterSilence;
    socketOptions.proxy = net::HttpSettings::Proxy();
    socketOptions.maxHeldBytes = options.receiveBound;
    const TransportFactory& make = options.transport ? options.transport : MakeWebSocketTransport;

    std::unique_ptr<SocketTransport> abandoned;
    Posts posts;
    {
        std::lock_guard lock(mutex);
        abandoned = std::move(transport);
        if (abandoned) {
            // The transport member is already null here, so held-back code-0 requests are ended by
            // DispatchLocked. Run after the new transport is set, this would send them on a
            // connection that is not open yet.
            EndConnectionLocked(posts);
        }
        connected = false;
        // Raised before the transport is made, so that its events carry the new number: after a
        // second Open they carry 2, and whatever still arrives with 1 fails IsCurrentLocked.
        ++generation;
        transport = make(url, std::move(socketOptions), EventsOf(generation));
        // Called with the mutex held, as are the transport's Send and Close. A transport must
        // therefore not run its events on the calling thread inside these calls: the events take
        // the same mutex, which is not recursive.
        transport->Open();
    }
    // Outside the lock: the destructor waits for an event in progress, and events take the lock.
    abandoned.reset();
    PostAll(posts);
}

// Lets only one awaited code-0 request out at a time, since replies under the shared code cannot
// be told apart. With A unanswered, B and C are queued, and B goes out once A is answered or given
// up. Code-0 commands that await no reply skip the queue.
void GameSocket::State::Send(Request request) {
    Posts posts;
    {
        std::lock_guard lock(mutex);
        if (request.awaited && request.code == kSharedCode && (sharedKeyInFlight || !waitingForSharedKey.empty())) {
            if (waitingForSharedKey.empty()) {
                // The hold is timed from the first request in the queue, so a stamp left by an
                // earlier queue is cleared here. Later arrivals leave it alone; otherwise a steady
                // flow of them would postpone the limit again and again.
                holdSince.reset();
            }
            waitingForSharedKey.push_back(std::move(request));
        } else {
            DispatchLocked(std::move(request), posts);
        }
    }
    PostAll(posts);
}

// Sends one request or, without a transport, settles it on the spot: a failure callback is posted
// with the connection-lost status, and a wait without one is registered although the frame does
// not go out.
void GameSocket::State::DispatchLocked(Request request, Posts& posts) {
    if (!transport) {
        if (request.awaited && request.awaited->onFailure) {
            posts.push_back(
                FailureCall(std::move(*request.awaited), request.code, kConnectionLostStatus, kDisconnectText));
        } else if (request.awaited) {
            pendingReplies.insert_or_assign(request.code, std::move(*request.awaited));
        }
        return;
    }
    if (request.awaited) {
        // Registered under the same lock as the send, so even an immediate reply cannot be looked
        // up before its wait is in place.
        pendingReplies.insert_or_assign(request.code, std::move(*request.awaited));
        if (request.code == kSharedCode) {
            sharedKeyInFlight = true;
            // Those still queued now wait for this request, so their hold time starts again with
            // it.
            holdSince.reset();
        }
    }
    transport->Send(std::move(request.frame));
}

// Lets the next queued request out. DispatchLocked sets sharedKeyInFlight again once one is sent,
// which ends the loop after a single request; without a transport nothing is sent and the loop
// empties the queue.
void GameSocket::State::ReleaseSharedKeyLocked(Posts& posts) {
    sharedKeyInFlight = false;
    while (!sharedKeyInFlight && !waitingForSharedKey.empty()) {
        Request next = std::move(waitingForSharedKey.front());
        waitingForSharedKey.pop_front();
        DispatchLocked(std::move(next), posts);
    }
}

// Ends the wait under a code: the failure callback, if there is one, gets the no-reply status and
// an empty text, and no alert is shown. For code 0 it also lets the next queued request out.
void GameSocket::State::GiveUpLocked(std::uint16_t code, const std::string& why, Posts& posts) {
    if (auto awaited = pendingReplies.find(code); awaited != pendingReplies.end()) {
        engine::Log::Warning("No reply under key " + CommandCodes::KeyOf(code) + " " + why +
                             ": the request is given up");
        if (awaited->second.onFailure) {
            posts.push_back(FailureCall(std::move(awaited->second), code, kNoReplyStatus, {}));
        }
        pendingReplies.erase(awaited);
    }
    // A code-0 wait without a failure callback can outlive its connection. Giving up such a
    // leftover must release nothing, as no request is in flight for it.
    if (code == kSharedCode && sharedKeyInFlight) {
        ReleaseSharedKeyLocked(posts);
    }
}

// Waits are stamped by the first step that sees them, so time runs from that frame and not from
// the send. With a deadline of 10 s, a wait stamped at 100.0 is given up by the first step at
// 110.0 or later.
void GameSocket::State::CheckTimeLimits(double now) {
    Posts posts;
    {
        std::lock_guard lock(mutex);
        // Collected first, because GiveUpLocked erases from pendingReplies and may insert the next
        // code-0 wait, which must not happen while the loop above it walks the map.
        std::vector<std::uint16_t> late;
        for (auto& [code, awaited] : pendingReplies) {
            if (!awaited.since) {
                awaited.since = now;
            } else if (now - *awaited.since >= Seconds(options.replyDeadline)) {
                late.push_back(code);
            }
        }
        for (const std::uint16_t code : late) {
            GiveUpLocked(code, "within " + DurationText(options.replyDeadline), posts);
        }
        // This limit applies only while another request is queued behind the one in flight; with
        // an empty queue that one has the full reply deadline. If the loop above has just released
        // the key, holdSince is empty and the new wait is only stamped here.
        if (sharedKeyInFlight && !waitingForSharedKey.empty()) {
            if (!holdSince) {
                holdSince = now;
            } else if (now - *holdSince >= Seconds(options.sharedKeyHold)) {
                GiveUpLocked(kSharedCode,
                             "within " + DurationText(options.sharedKeyHold) + " while another waits for it", posts);
            }
        }
        // Queued before the lock goes: a request released above is already out, and its reply (which needs the
        // lock) must come after the failure of the one it waited behind.
        PostAll(posts);
    }
}

// Expects the transport member to be null already, because the held-back requests go through
// DispatchLocked, which would otherwise send them.
void GameSocket::State::EndConnectionLocked(Posts& posts) {
    for (auto it = pendingReplies.begin(); it != pendingReplies.end();) {
        if (it->second.onFailure) {
            posts.push_back(FailureCall(std::move(it->second), it->first, kConnectionLostStatus, kDisconnectText));
            it = pendingReplies.erase(it);
        } else {
            // A wait without a failure callback has nobody to tell. It stays registered, so a
            // frame on the next connection can still answer it until the reply deadline removes
            // it.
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

// A frame whose code matches neither a wait nor a handler is dropped without a log line. An
// exception while decoding is logged and raises the disconnect alert; exceptions from handlers do
// not end up here, as those run later from the queue.
void GameSocket::State::Receive(std::optional<std::uint64_t> forGeneration, std::vector<std::uint8_t> frame,
                                net::ReceiveCredit credit) {
    Posts posts;
    try {
        std::lock_guard lock(mutex);
        // Checked under the lock of the lookup, so a frame of an abandoned attempt can never be taken as a reply.
        if (forGeneration && !IsCurrentLocked(*forGeneration)) {
            return;
        }
        IncomingMessage message(std::move(frame));
        // Awaited replies come before handlers: while a request with code 908 is open, the next
        // frame with 908 is taken as its reply, even if a push handler is registered for 908.
        if (auto awaited = pendingReplies.find(message.Code()); awaited != pendingReplies.end()) {
            TakeReplyLocked(awaited, std::move(message), posts);
        } else if (auto handler = pushHandlers.find(message.Code()); handler != pushHandlers.end()) {
            posts.push_back(PushCall(handler->second, handler->first, std::move(message)));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("WebSocket closed unexpectedly! An error occured on code: ") + e.what());
        posts.push_back(AlertCall(kDisconnectText, true));
    }
    // The frame counts against the connection's bound until the last of what it posted has run.
    if (!posts.empty()) {
        // The captures are built before the assignment, so the old call is safely inside `last`
        // when its slot is overwritten. If nothing was posted, the credit is let go when this
        // function returns.
        posts.back() = [last = std::move(posts.back()), credit = std::move(credit)] { last(); };
    }
    PostAll(posts);
}

// Status 0 hands the rest of the message to onReply. Any other status, say 7, shows the server's
// text as an alert and then calls onFailure(7, text); the alert comes even when no failure
// callback was given.
void GameSocket::State::TakeReplyLocked(std::map<std::uint16_t, Awaited>::iterator awaited, IncomingMessage message,
                                        Posts& posts) {
    // A reply: its status byte, and after a refusal the server's text. A reply too short for them throws here
    // and leaves the registration in place.
    const int status = message.ReadByte();
    std::string text = status != 0 ? message.ReadUnicodeString() : std::string();
    const std::uint16_t code = awaited->first;
    Awaited entry = std::move(awaited->second);
    // Must come before ReleaseSharedKeyLocked: the next code-0 request registers under the same
    // code, and a later erase would remove its wait instead. The code and the entry are taken out
    // above because the iterator ends here.
    pendingReplies.erase(awaited);
    if (status != 0) {
        posts.push_back(AlertCall(text, false));
        if (entry.onFailure) {
            posts.push_back(FailureCall(std::move(entry), code, status, std::move(text)));
        }
    } else if (entry.onReply) {
        posts.push_back(ReplyCall(std::move(entry), code, std::move(message)));
    }
    if (code == kSharedCode) {
        ReleaseSharedKeyLocked(posts);
    }
}

void GameSocket::State::AddHandler(std::uint16_t code, Life owner, MessageHandler handler) {
    auto handle = std::make_shared<const MessageHandler>(std::move(handler));
    std::lock_guard lock(mutex);
    pushHandlers.insert_or_assign(code, PushHandler{std::move(owner), std::move(handle)});
}

void GameSocket::State::RemoveHandler(std::uint16_t code) {
    std::shared_ptr<const MessageHandler> removed; // let go of outside the lock: it may hold anything
    // Locals are destroyed in reverse order, so with the lock declared after `removed` the mutex
    // is free again before the handler is destroyed.
    std::lock_guard lock(mutex);
    if (auto it = pushHandlers.find(code); it != pushHandlers.end()) {
        removed = std::move(it->second.handle);
        pushHandlers.erase(it);
    }
}

// Compares handles because a new owner may have registered under the same code between the queuing
// of the push and its run; that newer handler must stay.
void GameSocket::State::ForgetHandler(std::uint16_t code, const std::shared_ptr<const MessageHandler>& handle) {
    std::lock_guard lock(mutex);
    if (auto it = pushHandlers.find(code); it != pushHandlers.end() && it->second.handle == handle) {
        pushHandlers.erase(it);
    }
}

// The hook is called with the key text of the code, such as "00" for the shared code, and not with
// the command's name.
void GameSocket::State::PostAwaitedKey(std::uint16_t code) const {
    if (options.hooks.awaitReply) {
        Loom::QueueOnMainThread([hook = options.hooks.awaitReply, key = CommandCodes::KeyOf(code)] { hook(key); });
    }
}

// A fresh connection forgets an earlier logout request, so that losing this connection later
// raises the disconnect alert again.
void GameSocket::State::OnOpen(std::uint64_t forGeneration) {
    std::lock_guard lock(mutex);
    if (IsCurrentLocked(forGeneration)) {
        connected = true;
        logoutRequested = false;
    }
}

// Handles both a close and an error. Whichever comes first takes the transport away, so a second
// event of the same connection fails the check below and the alert and failures are posted once.
void GameSocket::State::OnEnded(std::uint64_t forGeneration, bool error, std::uint16_t code, const std::string& text) {
    std::unique_ptr<SocketTransport> ended;
    Posts failures;
    bool logout = false;
    {
        std::lock_guard lock(mutex);
        if (!IsCurrentLocked(forGeneration)) {
            return;
        }
        connected = false;
        logout = logoutRequested;
        ended = std::move(transport);
        EndConnectionLocked(failures);
    }
    // This runs inside the transport's own event, and a WebSocket's destructor joins its thread: the main
    // thread lets go of it.
    Loom::QueueOnMainThread([ended = std::shared_ptr<SocketTransport>(std::move(ended))] {});
    // A close that follows CloseForLogout is expected and stays silent. An error raises the alert
    // even during a logout.
    if (error || !logout) {
        Loom::QueueOnMainThread(AlertCall(kDisconnectText, true));
    }
    PostAll(failures);
    if (error) {
        engine::Log::Error("WebSocket closed unexpectedly! An error occured: " + ForLog(text));
    } else {
        engine::Log::Info("WebSocket closed! Code: " + std::to_string(code) + " Message: " + ForLog(text) +
                          " Logout: " + (logout ? "True" : "False"));
    }
}

// Text frames are only logged; commands travel in binary frames. The lock covers just the
// generation check, so logging does not hold up other threads.
void GameSocket::State::OnText(std::uint64_t forGeneration, const std::string& text) {
    {
        std::lock_guard lock(mutex);
        if (!IsCurrentLocked(forGeneration)) {
            return;
        }
    }
    engine::Log::Info("A message received: " + ForLog(text));
}

// Raising the generation makes events that arrive during the teardown stale. The transport is
// returned rather than destroyed here, because its destructor waits for running events, and those
// may be waiting for this mutex. Open waits are not failed.
std::unique_ptr<SocketTransport> GameSocket::State::TakeTransport() {
    std::lock_guard lock(mutex);
    ++generation;
    connected = false;
    return std::move(transport);
}

namespace {

// Takes the pointer by value, so the coroutine keeps the State alive between frames even if the
// GameSocket is destroyed meanwhile. It ends once the open event has set `connected`, which it
// polls once per frame.
engine::Routine ConnectSteps(std::shared_ptr<GameSocket::State> state) {
    state->Open();
    for (;;) {
        {
            // The inner scope frees the lock before co_await. Held across the suspension, it would
            // block the open event that sets the awaited flag.
            std::lock_guard lock(state->mutex);
            if (state->connected) {
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

} // namespace

// Only checks the address and registers the frame step; without Connect there is no transport. An
// unsupported scheme throws before the step is registered.
GameSocket::GameSocket(std::string serverAddress, GameSocketOptions options)
    : state_(std::make_shared<State>(std::move(serverAddress), std::move(options))) {
    std::string_view scheme = net::WebSocketUrl::Scheme(state_->url);
    if (!net::WebSocketUrl::IsWebSocketScheme(scheme)) {
        throw std::invalid_argument("Unsupported protocol: " + std::string(scheme));
    }
    DefaultUserAgent();
    Loom::Initialize();
    // Holds the State weakly, so the frame step does not keep it alive, and returns true only
    // while the State exists.
    Loom::EveryFrame([weak = std::weak_ptr<State>(state_)] {
        auto state = weak.lock();
        if (state) {
            state->CheckTimeLimits(engine::Time::RealTime());
        }
        return state != nullptr;
    });
}

GameSocket::~GameSocket() {
    // The transport goes first, while the state its events use is still held here.
    state_->TakeTransport().reset();
}

engine::Routine GameSocket::Connect() {
    return ConnectSteps(state_);
}

void GameSocket::Send(std::vector<std::uint8_t> frame, const engine::Object& owner, MessageHandler onReply, Reply reply,
                      Loading loading, RequestFailure onFailure) {
    // Read before the frame is moved into the request; afterwards the vector can no longer be
    // relied on.
    const std::uint16_t code = CodeOfFrame(frame);
    State::Request request{std::move(frame), code, std::nullopt};
    if (reply == Reply::Awaited) {
        // Keeps the owner's life block and not the owner itself, so the check for a dead owner
        // touches no destroyed object. Unless the reply is awaited, the callbacks are dropped
        // unused.
        request.awaited = State::Awaited{owner.Life(), std::move(onReply), std::move(onFailure), std::nullopt};
    }
    state_->Send(std::move(request));
    if (loading == Loading::Shown) {
        state_->PostAwaitedKey(code);
    }
}

void GameSocket::Send(std::vector<std::uint8_t> frame, Loading loading) {
    const std::uint16_t code = CodeOfFrame(frame);
    state_->Send(State::Request{std::move(frame), code, std::nullopt});
    if (loading == Loading::Shown) {
        state_->PostAwaitedKey(code);
    }
}

void GameSocket::AddHandler(CommandName command, const engine::Object& owner, MessageHandler handler) {
    state_->AddHandler(command.Code(), owner.Life(), std::move(handler));
}

void GameSocket::AddHandler(const std::vector<std::uint8_t>& header, const engine::Object& owner,
                            MessageHandler handler) {
    state_->AddHandler(CodeOfFrame(header), owner.Life(), std::move(handler));
}

// A null life block never counts as dead, so this handler stays until it is removed or replaced by
// another one for the same code.
void GameSocket::AddSessionHandler(CommandName command, MessageHandler handler) {
    state_->AddHandler(command.Code(), nullptr, std::move(handler));
}

void GameSocket::RemoveHandler(CommandName command) {
    state_->RemoveHandler(command.Code());
}

void GameSocket::RemoveHandler(const std::vector<std::uint8_t>& header) {
    state_->RemoveHandler(CodeOfFrame(header));
}

const std::string& GameSocket::Address() const {
    return state_->url;
}

// Asks the transport itself, whereas Connected returns the flag that the open event sets and that
// is cleared when the connection ends or is replaced.
bool GameSocket::IsOpen() const {
    std::lock_guard lock(state_->mutex);
    return state_->transport && state_->transport->IsOpen();
}

bool GameSocket::Connected() const {
    std::lock_guard lock(state_->mutex);
    return state_->connected;
}

bool GameSocket::LogoutRequested() const {
    std::lock_guard lock(state_->mutex);
    return state_->logoutRequested;
}

// The flag is set under the same lock and before Close, so OnEnded finds it when the close arrives
// and leaves out the disconnect alert.
void GameSocket::CloseForLogout() {
    std::lock_guard lock(state_->mutex);
    state_->logoutRequested = true;
    if (state_->transport) {
        state_->transport->Close();
    }
}

// Passes no generation, so the frame is handled even without a connection, and its empty credit
// counts against no receive bound.
void GameSocket::ReceiveFrame(std::vector<std::uint8_t> frame) {
    state_->Receive(std::nullopt, std::move(frame));
}

const std::string& GameSocket::DefaultUserAgent() {
    return net::HttpSettings::DefaultUserAgent();
}

// Built anew at each Open, as the default agent followed by Name/value parts separated by spaces,
// the last being Editor/True or Editor/False.
std::string GameSocket::BuildUserAgent() {
    return DefaultUserAgent() + " Client/" + ClientIdentity::AppVersion() + " Platform/" +
           ClientIdentity::PlatformName() + " Model/" + ClientIdentity::DeviceModel() + " OS/" +
           ClientIdentity::OperatingSystem() + " Editor/" + (ClientIdentity::IsEditor() ? "True" : "False");
}

} // namespace core
