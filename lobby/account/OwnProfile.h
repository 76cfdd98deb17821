#pragma once

#include "core/net/CommandMessage.h"

#include <cstdint>
#include <string>

namespace core {
class IncomingMessage;
}

namespace lobby {

// The signed-in player's own profile: "PLAYER_PROFILE" for SessionState::UserId, and what its reply carries.
// The lobby asks for it on its first frame, the phone-activation popup again when it closes.
struct OwnProfile {
    std::string userName;
    std::int64_t chips = 0;
    std::string phoneNumber;
    std::int32_t vipPoints = 0;
    bool newbieGift = false;

    static core::CommandMessage Request();
    // The whole reply, read before anything is kept; throws core::MessageError for one cut short.
    static OwnProfile Read(core::IncomingMessage& reply);
    // Into SessionState: UserName, Chip, PhoneNumber, VipPoints and NewbieGiftAvailable.
    void Keep() const;
};

} // namespace lobby
