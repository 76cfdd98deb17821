#pragma once

#include "shell/overlay/InviteCardGameData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {
class IncomingMessage;
}

namespace shell {

class LoadingControl;

// Invitations to the player's card table (three players of the zone per batch, then a 10 s cooldown), and the
// acceptance of one from the lobby, which switches the session to the invited game and opens its table list.
// Main thread.
class TableInvitations {
public:
    static constexpr int kPerBatch = 3;

    explicit TableInvitations(LoadingControl& overlay) : overlay_(overlay) {}

    bool hasSendInvite = false;
    std::int32_t inviteCooldownSeconds = 10;
    std::optional<InviteCardGameData> acceptedInvite;

    void sendInvite();
    void _invite(const std::string& nickname);
    void CatchInviteCardgame(const InviteCardGameData& invite);
    const std::optional<InviteCardGameData>& GetInviteData() const { return acceptedInvite; }

private:
    void OnZonePlayers(core::IncomingMessage& reply);

    LoadingControl& overlay_;
};

} // namespace shell
