#pragma once

#include "core/net/CommandMessage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class IncomingMessage;
}

namespace lobby::profile {

// One player's profile as "PLAYER_PROFILE" answers it.
struct PlayerProfile {
    std::string userName;
    std::int64_t chips = 0;
    std::string phoneNumber; // empty when none is registered
    std::int32_t vipPoints = 0;
    bool newbieGiftAvailable = false;
};

// "PLAYER_PROFILE": the player's id, 15, "".
core::CommandMessage ProfileRequest(std::int64_t playerId);
// The reply body after the status byte, read whole before anything is used: a short reply throws MessageError
// and leaves the caller's state as it was.
PlayerProfile ReadProfile(core::IncomingMessage& reply);
// "KICK_PLAYER": the name of the player to send away from the table.
core::CommandMessage KickRequest(std::string_view playerName);

} // namespace lobby::profile
