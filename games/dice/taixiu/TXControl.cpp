#include "games/dice/taixiu/TXControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "shell/dock/MiniGameControl.h"

#include <utility>

namespace games::dice {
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
        client->Send(
            std::move(enter), *this, [this](core::IncomingMessage& reply) { LoadData(reply); }, core::Reply::Awaited,
            core::Loading::Shown);
    }
    RegHandler();
}

void TXControl::RegHandler() {
    core::GameClient* client = core::NetworkHub::Client();
    for (std::string_view command : kRoundPushes) {
        handlerCommands.emplace_back(command);
        if (client) {
            client->AddHandler(core::CommandName(command), *this,
                               [this, command](core::IncomingMessage& push) { OnRoundPush(command, push); });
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
    client->Send(std::move(exit), core::Loading::Shown);
    for (const std::string& command : handlerCommands) {
        client->RemoveHandler(core::CommandName(command));
    }
}

void TXControl::OnDisable() {
    DelHandlers();
    StopAllRoutines();
}

void TXControl::LoadData(core::IncomingMessage& /*reply*/) {}

void TXControl::OnRoundPush(std::string_view /*command*/, core::IncomingMessage& /*push*/) {}

} // namespace games::dice
