/*
 * Sends the enter and exit commands and removes the handlers noted in between. The list of
 * commands belongs to the owner and must outlive this object.
 */
#include "games/dice/RoundSubscription.h"

#include "core/net/CommandMessage.h"

#include <utility>

namespace games::dice {

void RoundSubscription::Enter(const engine::Object& owner, core::MessageHandler onEntered) {
    // Clears the last round's names, so Subscribe has to come after Enter.
    commands_.clear();
    inGame_ = true;
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage enter{core::CommandName(enterCommand_)};
        enter.WriteHeader();
        client->Send(std::move(enter), owner, std::move(onEntered), core::Reply::Awaited, core::Loading::Shown);
    }
}

void RoundSubscription::Leave() {
    // The flag drops even without a client, and a second Leave does nothing.
    if (!std::exchange(inGame_, false)) {
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage exit{core::CommandName(exitCommand_)};
    exit.WriteHeader();
    client->Send(std::move(exit), core::Loading::Shown);
    for (const std::string& command : commands_) {
        client->RemoveHandler(core::CommandName(command));
    }
}

} // namespace games::dice
