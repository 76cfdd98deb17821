#pragma once

#include "core/net/IncomingMessage.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

// A reply callback or a push handler: a reply arrives with its status byte already read, a push unread.
using MessageHandler = std::function<void(IncomingMessage& message)>;
// Told on the main thread that a request will get no reply: the server's non-zero status and its text, or -1 and
// kDisconnectText when the connection ended first.
using RequestFailure = std::function<void(int status, const std::string& text)>;

// What the player is shown when the connection is lost.
inline constexpr const char* kDisconnectText = "Mất kết nối. Vui lòng đăng nhập lại";

// The one connection to the game server. A command's reply goes to the one-shot callback registered when it was
// sent; a push goes to the persistent handler of its command. Both are found by the frame's key and always run
// on the main thread through Loom, in arrival order, also when the frame came in on the main thread.
//
// Everything the server sends is outside input: a frame that cannot be read as the rules need shows the
// disconnect alert and changes nothing else. The WebSocket's events come on its network thread; the connection
// handle, the state flags and both tables are guarded by one lock, and no callback ever runs under it.
//
// Commands without a code of their own share code 0 and the key "00". While a reply under "00" is awaited, a
// further code-0 command waits, in order, until that reply comes (or the connection ends), so no reply reaches
// another command's callback.
class GameSocket {
public:
    // Throws std::invalid_argument "Unsupported protocol: <scheme>" unless the address is ws:// or wss://.
    explicit GameSocket(std::string serverAddress);
    // Abandons the connection without events; callbacks already posted still run.
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    // Opens a new connection (abandoning one that is still connecting or open) and ends once it is open. A
    // refused or lost attempt shows the disconnect alert and leaves the routine waiting; a later Connect ends it.
    engine::Routine Connect();

    // Sends one frame (a CommandMessage's bytes). With `registerReply` the callback takes the next frame of the
    // same key and replaces an earlier registration of it; with `showLoading` the key becomes
    // SessionState::AwaitedCommandKey on the next frame. A refusal shows the server's text and then calls
    // `onFailure`, as does the end of the connection while the reply is awaited; without `onFailure` a refused
    // request simply never calls back. Without a connection the frame is dropped; its registration stays, or,
    // with `onFailure`, the failure is reported at once. Main thread.
    void Send(std::vector<std::uint8_t> frame, MessageHandler onReply, bool registerReply, bool showLoading,
              RequestFailure onFailure = {});

    // Pushes of the frame's command (a header-only frame; only its two code bytes count) go to the handler,
    // which replaces one registered before. Main thread.
    void AddHandler(const std::vector<std::uint8_t>& frame, MessageHandler handler);
    void RemoveHandler(const std::vector<std::uint8_t>& frame);

    // False when there is no connection, else whether it is open.
    bool IsOpen() const;
    // True from the open event until the connection ends.
    bool Connected() const;
    // True from CloseForLogout until the next open event.
    bool LogoutRequested() const;
    // Closes without the disconnect alert.
    void CloseForLogout();

    const std::string& Address() const;
    // Received bytes that may wait for the main thread (32 MiB unless set) before the connection stops reading
    // until the main thread catches up; nothing is lost meanwhile. From the next Connect on.
    void SetReceiveBound(std::size_t bytes);

    // The receive path of one binary frame; any thread. The connection calls it; so do the tests and the fuzzer.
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
