#pragma once

#include "core/net/CommandMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}

// The private-message and player-search commands as the wire carries them, for the mailbox and the player
// search popup. Replies are read whole: a frame too short for its rows is logged and read as nothing.
namespace lobby::mail {

// The "PM.LIST" list types.
inline constexpr int kListInbox = 0;
inline constexpr int kListConversation = 3;
inline constexpr int kListSystem = 4;
// The rows a list request asks for, from the first.
inline constexpr int kListStart = 0;
inline constexpr int kListCount = 10;

// A row of the message lists (types 0, 2 and 5).
struct ListRow {
    std::int64_t timeMs = 0; // since 1970-01-01 UTC
    std::int64_t senderId = 0;
    std::string senderName;
    int avatarNumber = 0;
    std::string text;
};

// A row of the system messages (type 4).
struct SystemRow {
    std::string text;
    std::int64_t timeMs = 0;
    bool read = false;
};

// One page of system messages; a page number below 0 is none.
struct SystemPage {
    std::vector<SystemRow> rows;
    int previousPage = -1;
    int nextPage = -1;
};

// A message of a conversation (type 3).
struct ConversationRow {
    std::string senderName;
    std::string text;
};

// A player found by "FRIEND.LIST".
struct PlayerRow {
    std::int64_t playerId = 0;
    std::string name;
    int avatarNumber = 0;
    bool online = false;
};

// "PM.LIST" of a list type that takes a start and a count: byte type; byte 0; byte 10.
core::CommandMessage ListRequest(int listType);
// "PM.LIST" of one page of system messages: byte 4; int16 page.
core::CommandMessage SystemPageRequest(int page);
// "PM.LIST" of the conversation with a player: byte 3; int64 player id; byte 0; byte 10.
core::CommandMessage ConversationRequest(std::int64_t playerId);
// "PM.CREATE": ASCII recipient name; unicode text.
core::CommandMessage CreateRequest(std::string_view recipient, std::string_view text);
// "PM.SUBS" and "PM.UNSUBS": no fields.
core::CommandMessage SubscribeRequest(bool subscribe);
// "FRIEND.LIST": byte 0; unicode name; int16 1.
core::CommandMessage PlayerSearchRequest(std::string_view name);

// byte n; n list rows of int64 time, int64 sender id, ASCII sender, int16 avatar number, ASCII avatar reference,
// int64, unicode text, byte, byte online flag.
std::optional<std::vector<ListRow>> ReadList(core::IncomingMessage& reply);
// byte n; n system rows of int64, int64, ASCII, unicode text, int64 time, byte read flag, byte; int16 previous
// page; int16 next page.
std::optional<SystemPage> ReadSystemPage(core::IncomingMessage& reply);
// byte n; n rows of int64, ASCII sender, unicode text.
std::optional<std::vector<ConversationRow>> ReadConversation(core::IncomingMessage& reply);
// byte n; n player rows of int64 id, ASCII name, byte, int16 avatar number, ASCII avatar reference, int64,
// int64, byte online flag. What follows the rows is left unread.
std::optional<std::vector<PlayerRow>> ReadPlayers(core::IncomingMessage& reply);
// The "PM.CREATE" push: int64; ASCII sender; unicode text. Only the sender is given.
std::optional<std::string> ReadNewMessageSender(core::IncomingMessage& push);

// A row's time in the device's time zone: "dd-MM-yyyy", a line break, then " HH:mm:ss".
std::string FormatRowTime(std::int64_t timeMs);

} // namespace lobby::mail
