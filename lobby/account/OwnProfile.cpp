/*
 * Asks the server for the player's profile and takes the answer in two steps: Read decodes it into
 * a separate value, and Keep copies that value into the session.
 */
#include "lobby/account/OwnProfile.h"

#include "core/net/IncomingMessage.h"
#include "core/session/SessionState.h"

namespace lobby {
namespace {

// Which of the profile's fields the server sends back.
constexpr int kProfileFields = 15;

} // namespace

core::CommandMessage OwnProfile::Request() {
    core::CommandMessage request("PLAYER_PROFILE");
    request.WriteHeader();
    // Taken from the session at this moment, so the user id must be stored before the request is
    // built.
    request.WriteLong(core::SessionState::UserId);
    request.WriteByte(kProfileFields);
    request.WriteAsciiString("");
    return request;
}

OwnProfile OwnProfile::Read(core::IncomingMessage& reply) {
    OwnProfile profile;
    // Each read consumes the next field, so these lines must keep the order of the wire format.
    profile.userName = reply.ReadAsciiString();
    profile.chips = reply.ReadLong();
    profile.phoneNumber = reply.ReadAsciiString();
    profile.vipPoints = reply.ReadInt();
    // Only byte 1 means true; any other value reads as false.
    profile.newbieGift = reply.ReadByte() == 1;
    return profile;
}

void OwnProfile::Keep() const {
    core::SessionState::UserName = userName;
    core::SessionState::Chip = chips;
    core::SessionState::PhoneNumber = phoneNumber;
    core::SessionState::VipPoints = vipPoints;
    core::SessionState::NewbieGiftAvailable = newbieGift;
}

} // namespace lobby
