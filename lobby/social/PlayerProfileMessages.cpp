/*
 * Builds the profile and kick commands and decodes the profile reply; the fields carry no names,
 * so the order of the writes and reads is the format itself.
 */
#include "lobby/social/PlayerProfileMessages.h"

#include "core/net/IncomingMessage.h"

namespace lobby::profile {

core::CommandMessage ProfileRequest(std::int64_t playerId) {
    core::CommandMessage message("PLAYER_PROFILE");
    message.WriteHeader();
    message.WriteLong(playerId);
    message.WriteByte(15);
    message.WriteAsciiString("");
    return message;
}

PlayerProfile ReadProfile(core::IncomingMessage& reply) {
    PlayerProfile profile;
    // Each read continues where the last one stopped, so swapping two lines would misread what
    // follows. The gift flag is true for the byte 1 alone; a 2 counts as unavailable.
    profile.userName = reply.ReadAsciiString();
    profile.chips = reply.ReadLong();
    profile.phoneNumber = reply.ReadAsciiString();
    profile.vipPoints = reply.ReadInt();
    profile.newbieGiftAvailable = reply.ReadByte() == 1;
    return profile;
}

core::CommandMessage KickRequest(std::string_view playerName) {
    core::CommandMessage message("KICK_PLAYER");
    message.WriteHeader();
    message.WriteAsciiString(playerName);
    return message;
}

} // namespace lobby::profile
