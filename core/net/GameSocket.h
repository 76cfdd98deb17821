#pragma once

#include "core/net/CommandName.h"
#include "core/net/ConnectionHooks.h"
#include "core/net/IncomingMessage.h"
#include "core/net/SocketTransport.h"
#include "platform/engine/Routine.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace core {

// A reply callback or a push handler: a reply arrives with its status byte already read, a push unread.
using MessageHandler = std::function<void(IncomingMessage& message)>;
// Told on the main thread that a request will get no reply: the server's non-zero status and its text, or one of
// the statuses below.
using RequestFailure = std::function<void(int status, const std::string& text)>;

// What the player is shown when the connection is lost.
inline constexpr const char* kDisconnectText = "Mất kết nối. Vui lòng đăng nhập lại";
// The connection ended first; the text is kDisconnectText.
inline constexpr int kConnectionLostStatus = -1;
// No reply came within the time limit; the text is empty.
inline constexpr int kNoReplyStatus = -2;

// Whether a command's reply is awaited: the callback takes the next frame of the command's code.
enum class Reply { Awaited, None };
// Whether the busy overlay waits for the reply: the command's key becomes the awaited one.
enum class Loading { Shown, Hidden };

struct GameSocketOptions {
    // An awaited reply that has not come by then is given up: its failure callback hears kNoReplyStatus.
    std::chrono::milliseconds replyDeadline{std::chrono::seconds(30)};
    // The longest a code-0 request waits behind the unanswered code-0 request before it; that one is given up.
    std::chrono::milliseconds sharedKeyHold{std::chrono::seconds(10)};
    ConnectionHooks hooks;
    // Received bytes that may wait for the main thread; past them the connection stops reading until the main
    // thread catches up, so a stalled frame loop holds the server back instead of piling up memory.
    std::size_t receiveBound = std::size_t{32} << 20;
    // The line to the server; empty: a WebSocket.
    TransportFactory transport;
};

// The one connection to the game server. A command's reply goes to the one-shot callback registered when it was
// sent; a push goes to the persistent handler of its command. Both are found by the frame's 16-bit code and
// always run on the main thread through Loom, in arrival order, also when the frame came in on the main thread.
// Each is bound to the object that registered it (the screen's component): once that object is destroyed its
// replies and pushes are dropped (a debug line says so) and never run, so a screen needs no teardown of its own:
//
//     socket.Send(bet, *this, [this](IncomingMessage& r) { OnBet(r.ReadLong()); }, Reply::Awaited, Loading::Shown);
//     socket.AddHandler("TAIXIU.START", *this, [this](IncomingMessage& push) { OnStart(push); });
//
// Everything the server sends is outside input: a frame that cannot be read as the rules need shows the
// disconnect alert and changes nothing else. The transport's events come on its network thread; the connection
// handle, the state flags and both tables are guarded by one lock, and no callback ever runs under it.
//
// Commands without a code of their own share code 0 and the key "00". While a reply under "00" is awaited, a
// further code-0 command that awaits a reply waits, in order, until that reply comes, the connection ends, or
// `sharedKeyHold` has passed (the unanswered one is then given up), so no reply reaches another command's
// callback. A code-0 command that awaits no reply goes out at once.
//
// The time limits are measured in the engine's real time, at the Update step of each frame.
class GameSocket {
public:
    // Throws std::invalid_argument "Unsupported protocol: <scheme>" unless the address is ws:// or wss://.
    explicit GameSocket(std::string serverAddress, GameSocketOptions options = {});
    // Abandons the connection without events; callbacks already posted still run.
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    // Opens a new connection (abandoning one that is still connecting or open) and ends once it is open. A
    // refused or lost attempt shows the disconnect alert and leaves the routine waiting; a later Connect ends it.
    engine::Routine Connect();

    // Sends one frame (a CommandMessage's bytes). With Reply::Awaited the callback takes the next frame of the
    // same code and replaces an earlier registration of it; with Loading::Shown the key becomes the awaited one
    // (ConnectionHooks::awaitReply) on the next frame. A refusal shows the server's text and then calls
    // `onFailure`, as do the end of the connection and the reply deadline while the reply is awaited; without
    // `onFailure` a refused request simply never calls back. Without a connection the frame is dropped; its
    // registration stays, or, with `onFailure`, the failure is reported at once. The callbacks never run once
    // `owner` is destroyed. Main thread.
    void Send(std::vector<std::uint8_t> frame, const engine::Object& owner, MessageHandler onReply, Reply reply,
              Loading loading, RequestFailure onFailure = {});
    // A command that awaits no reply, so nothing calls back and no owner is needed.
    void Send(std::vector<std::uint8_t> frame, Loading loading = Loading::Hidden);

    // Pushes of the command go to the handler while `owner` lives; it replaces one registered before. The header
    // form takes a header-only frame of the command (only its two code bytes count). Main thread.
    void AddHandler(CommandName command, const engine::Object& owner, MessageHandler handler);
    void AddHandler(const std::vector<std::uint8_t>& header, const engine::Object& owner, MessageHandler handler);
    // For the session-wide handlers, which outlive every screen: they stay until removed or replaced, or the
    // socket goes.
    void AddSessionHandler(CommandName command, MessageHandler handler);
    void RemoveHandler(CommandName command);
    void RemoveHandler(const std::vector<std::uint8_t>& header);

    // False when there is no connection, else whether it is open.
    bool IsOpen() const;
    // True from the open event until the connection ends.
    bool Connected() const;
    // True from CloseForLogout until the next open event.
    bool LogoutRequested() const;
    // Closes without the disconnect alert.
    void CloseForLogout();

    const std::string& Address() const;

    // The receive path of one binary frame of the current connection; any thread. The tests call it.
    void ReceiveFrame(std::vector<std::uint8_t> frame);

    // The platform's user agent as it was when the connection type was first used, and the agent Connect
    // installs: it, then the client version, platform, device model, operating system and editor flag.
    static const std::string& DefaultUserAgent();
    static std::string BuildUserAgent();

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace core
