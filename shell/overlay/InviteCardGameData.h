#pragma once

#include <cstdint>
#include <string>

namespace shell {

// One received table invitation: built by the lobby's "INVITE" handler, kept by the overlay once accepted, read
// by the table list when it joins the table.
struct InviteCardGameData {
    std::string playerInvited; // nickname of the player who invites
    std::int32_t roomID = 0;
    std::int32_t tableID = 0;
    std::string pass;     // "" when the table has none
    std::string gameType; // the pushed table type in decimal
    std::int32_t betAmountID = 0;
    std::string gameName; // the game code ("0", "1", "maubinh", ...)
};

} // namespace shell
