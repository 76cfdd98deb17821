#pragma once

#include "core/net/GameSocket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

// What the features talk to: sends commands and keeps push handlers on the one GameSocket it owns. Held by
// NetworkHub. Main thread.
class GameClient {
public:
    // For ServerAddress::GameServerUrl(); throws like the GameSocket constructor.
    GameClient();
    explicit GameClient(std::string serverAddress);

    GameSocket& GetSocket() { return *socket_; }
    const std::string& Address() const { return socket_->Address(); }

    // `frame` is the ToBytes() of a fully written CommandMessage; see GameSocket::Send for the flags and the
    // failure callback.
    void SendCommand(std::vector<std::uint8_t> frame, MessageHandler onReply, bool registerReply, bool showLoading,
                     RequestFailure onFailure = {});

    // `frame` is a header-only frame of the command.
    void AddHandler(const std::vector<std::uint8_t>& frame, MessageHandler handler);
    void RemoveHandler(const std::vector<std::uint8_t>& frame);

private:
    std::unique_ptr<GameSocket> socket_;
};

} // namespace core
