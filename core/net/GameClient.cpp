#include "core/net/GameClient.h"

#include "core/net/ServerAddress.h"

#include <utility>

namespace core {

GameClient::GameClient() : GameClient(ServerAddress::GameServerUrl()) {}

GameClient::GameClient(std::string serverAddress) : socket_(std::make_unique<GameSocket>(std::move(serverAddress))) {}

void GameClient::SendCommand(std::vector<std::uint8_t> frame, MessageHandler onReply, bool registerReply,
                             bool showLoading, RequestFailure onFailure) {
    socket_->Send(std::move(frame), std::move(onReply), registerReply, showLoading, std::move(onFailure));
}

void GameClient::AddHandler(const std::vector<std::uint8_t>& frame, MessageHandler handler) {
    socket_->AddHandler(frame, std::move(handler));
}

void GameClient::RemoveHandler(const std::vector<std::uint8_t>& frame) {
    socket_->RemoveHandler(frame);
}

} // namespace core
