#pragma once

#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

// What the features talk to: sends commands and keeps push handlers on the one GameSocket it owns. Held by
// NetworkHub. Main thread.
//
//     CommandMessage bet("TAIXIU.BET");
//     bet.WriteHeader();
//     bet.WriteLong(amount);
//     bet.WriteByte(gate);
//     client.Send(bet, *this, [this](IncomingMessage& r) { OnBet(r.ReadLong()); }, Reply::Awaited, Loading::Shown);
//     client.AddHandler("TAIXIU.START", *this, [this](IncomingMessage& push) { OnStart(push); });
class GameClient {
public:
    // For ServerAddress::GameServerUrl(); throws like the GameSocket constructor.
    explicit GameClient(GameSocketOptions options = {});
    GameClient(std::string serverAddress, GameSocketOptions options);

    GameSocket& GetSocket() { return *socket_; }
    const std::string& Address() const { return socket_->Address(); }

    // `frame` is the ToBytes() of a fully written CommandMessage; see GameSocket::Send for the options, the
    // owner and the failure callback.
    void SendCommand(std::vector<std::uint8_t> frame, const engine::Object& owner, MessageHandler onReply, Reply reply,
                     Loading loading, RequestFailure onFailure = {});
    // A command that awaits no reply: nothing calls back, so no owner is needed.
    void SendCommand(std::vector<std::uint8_t> frame, Loading loading = Loading::Hidden);
    // The same with the written message itself; a moved message gives its frame without a copy.
    void Send(CommandMessage message, const engine::Object& owner, MessageHandler onReply, Reply reply, Loading loading,
              RequestFailure onFailure = {});
    void Send(CommandMessage message, Loading loading = Loading::Hidden);

    // See GameSocket::AddHandler: the handler runs while `owner` lives. The header form takes a header-only frame.
    void AddHandler(CommandName command, const engine::Object& owner, MessageHandler handler);
    void AddHandler(const std::vector<std::uint8_t>& header, const engine::Object& owner, MessageHandler handler);
    // The session-wide handlers of the lobby, which stay while the client lives.
    void AddSessionHandler(CommandName command, MessageHandler handler);
    void RemoveHandler(CommandName command);
    void RemoveHandler(const std::vector<std::uint8_t>& header);

private:
    std::unique_ptr<GameSocket> socket_;
};

} // namespace core
