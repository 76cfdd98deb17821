/*
 * Forwards every call to the one GameSocket it owns and adds no checks, locking or threading of
 * its own. The Send overloads first turn the message into its frame, so they and the SendCommand
 * overloads meet in the same GameSocket::Send. What becomes of a reply, a failure or a handler is
 * decided there.
 */
#include "core/net/GameClient.h"

#include "core/net/ServerAddress.h"

#include <utility>

namespace core {

GameClient::GameClient(GameSocketOptions options) : GameClient(ServerAddress::GameServerUrl(), std::move(options)) {}

// The socket is built here, so an address with an unsupported scheme throws before a client
// exists. No connection is opened yet; that takes GameSocket::Connect.
GameClient::GameClient(std::string serverAddress, GameSocketOptions options)
    : socket_(std::make_unique<GameSocket>(std::move(serverAddress), std::move(options))) {}

void GameClient::SendCommand(std::vector<std::uint8_t> frame, const engine::Object& owner, MessageHandler onReply,
                             Reply reply, Loading loading, RequestFailure onFailure) {
    socket_->Send(std::move(frame), owner, std::move(onReply), reply, loading, std::move(onFailure));
}

void GameClient::SendCommand(std::vector<std::uint8_t> frame, Loading loading) {
    socket_->Send(std::move(frame), loading);
}

void GameClient::Send(CommandMessage message, const engine::Object& owner, MessageHandler onReply, Reply reply,
                      Loading loading, RequestFailure onFailure) {
    // The message is given up as an rvalue, so it must not be read after this call.
    socket_->Send(std::move(message).ToBytes(), owner, std::move(onReply), reply, loading, std::move(onFailure));
}

void GameClient::Send(CommandMessage message, Loading loading) {
    socket_->Send(std::move(message).ToBytes(), loading);
}

void GameClient::AddHandler(CommandName command, const engine::Object& owner, MessageHandler handler) {
    socket_->AddHandler(command, owner, std::move(handler));
}

void GameClient::AddHandler(const std::vector<std::uint8_t>& header, const engine::Object& owner,
                            MessageHandler handler) {
    socket_->AddHandler(header, owner, std::move(handler));
}

void GameClient::AddSessionHandler(CommandName command, MessageHandler handler) {
    socket_->AddSessionHandler(command, std::move(handler));
}

void GameClient::RemoveHandler(CommandName command) {
    socket_->RemoveHandler(command);
}

void GameClient::RemoveHandler(const std::vector<std::uint8_t>& header) {
    socket_->RemoveHandler(header);
}

} // namespace core
