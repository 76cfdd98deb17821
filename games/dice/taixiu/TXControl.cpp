#include "games/dice/taixiu/TXControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "platform/engine/Ref.h"
#include "shell/dock/MiniGameControl.h"

#include <cstdint>
#include <utility>

namespace games::dice {
namespace {

std::vector<std::uint8_t> HeaderOf(std::string_view command) {
    core::CommandMessage message(command);
    message.WriteHeader();
    return message.ToBytes();
}

} // namespace

void TXControl::Show() {
    if (shell::MiniGameControl* dock = shell::MiniGameControl::Current()) {
        dock->OnEnableTX();
    }
    handlerCommands.clear();
    SendEnter();
}

void TXControl::Close() {
    if (shell::MiniGameControl* dock = shell::MiniGameControl::Current()) {
        dock->OnDisableTX();
    }
}

void TXControl::SendEnter() {
    inGame_ = true;
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage enter("TAIXIU.ENTER");
        enter.WriteHeader();
        client->SendCommand(
            enter.ToBytes(),
            [self = engine::Ref<TXControl>(this)](core::IncomingMessage& reply) {
                if (self) {
                    self->LoadData(reply);
                }
            },
            true, true);
    }
    RegHandler();
}

void TXControl::RegHandler() {
    core::GameClient* client = core::NetworkHub::Client();
    for (std::string_view command : kRoundPushes) {
        handlerCommands.emplace_back(command);
        if (client) {
            client->AddHandler(HeaderOf(command),
                               [self = engine::Ref<TXControl>(this), command](core::IncomingMessage& push) {
                                   if (self) {
                                       self->OnRoundPush(command, push);
                                   }
                               });
        }
    }
}

void TXControl::DelHandlers() {
    if (!std::exchange(inGame_, false)) {
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage exit("TAIXIU.EXIT");
    exit.WriteHeader();
    client->SendCommand(
        exit.ToBytes(), [](core::IncomingMessage&) {}, false, true);
    for (const std::string& command : handlerCommands) {
        client->RemoveHandler(HeaderOf(command));
    }
}

void TXControl::OnDisable() {
    DelHandlers();
    StopAllRoutines();
}

void TXControl::LoadData(core::IncomingMessage& /*reply*/) {}

void TXControl::OnRoundPush(std::string_view /*command*/, core::IncomingMessage& /*push*/) {}

} // namespace games::dice
