/*
 * Builds the mail screens' requests and turns the replies into plain rows. The order of the writes
 * and reads is the wire format, so a field that isn't needed is still read to reach the next one.
 * Readers run inside ReadWhole and pass on its optional, which callers have to test before using
 * the rows.
 */
#include "lobby/social/MailMessages.h"

#include "core/net/IncomingMessage.h"
#include "lobby/social/WholeFrame.h"

#include <array>
#include <ctime>
#include <utility>

namespace lobby::mail {
namespace {

// The list type comes right after the header, and what follows depends on it: a start and count, a
// page number, or a player id with a start and count.
core::CommandMessage ListHeader(int listType) {
    core::CommandMessage message("PM.LIST");
    message.WriteHeader();
    message.WriteByte(listType);
    return message;
}

} // namespace

core::CommandMessage ListRequest(int listType) {
    core::CommandMessage message = ListHeader(listType);
    message.WriteByte(kListStart);
    message.WriteByte(kListCount);
    return message;
}

core::CommandMessage SystemPageRequest(int page) {
    core::CommandMessage message = ListHeader(kListSystem);
    // A page number as a short takes the place of the start and count bytes of the other lists.
    message.WriteShort(page);
    return message;
}

core::CommandMessage ConversationRequest(std::int64_t playerId) {
    core::CommandMessage message = ListHeader(kListConversation);
    // The player id goes before the range; swapping them would change the meaning of all the bytes
    // after the type.
    message.WriteLong(playerId);
    message.WriteByte(kListStart);
    message.WriteByte(kListCount);
    return message;
}

core::CommandMessage CreateRequest(std::string_view recipient, std::string_view text) {
    core::CommandMessage message("PM.CREATE");
    message.WriteHeader();
    // The name goes out as ASCII and the text as Unicode, the same pairing ReadNewMessageSender
    // reads back.
    message.WriteAsciiString(recipient);
    message.WriteUnicodeString(text);
    return message;
}

core::CommandMessage SubscribeRequest(bool subscribe) {
    core::CommandMessage message = subscribe ? core::CommandMessage("PM.SUBS") : core::CommandMessage("PM.UNSUBS");
    message.WriteHeader();
    return message;
}

core::CommandMessage PlayerSearchRequest(std::string_view name) {
    core::CommandMessage message("FRIEND.LIST");
    message.WriteHeader();
    message.WriteByte(0);
    message.WriteUnicodeString(name);
    message.WriteShort(1);
    return message;
}

std::optional<std::vector<ListRow>> ReadList(core::IncomingMessage& reply) {
    return ReadWhole("PM.LIST", [&] {
        std::vector<ListRow> rows;
        // A count of zero gives an empty list, which is a valid result and differs from an empty
        // optional.
        const int count = reply.ReadByte();
        for (int i = 0; i < count; ++i) {
            ListRow row;
            row.timeMs = reply.ReadLong();
            row.senderId = reply.ReadLong();
            row.senderName = reply.ReadAsciiString();
            row.avatarNumber = reply.ReadShort();
            reply.ReadAsciiString(); // avatar reference
            reply.ReadLong();
            row.text = reply.ReadUnicodeString();
            reply.ReadByte();
            reply.ReadByte(); // online flag
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

std::optional<SystemPage> ReadSystemPage(core::IncomingMessage& reply) {
    return ReadWhole("PM.LIST", [&] {
        SystemPage page;
        const int count = reply.ReadByte();
        for (int i = 0; i < count; ++i) {
            // Here the text precedes the time, the reverse of ReadList, so the two loops can't
            // share one row reader.
            SystemRow row;
            reply.ReadLong();
            reply.ReadLong();
            reply.ReadAsciiString();
            row.text = reply.ReadUnicodeString();
            row.timeMs = reply.ReadLong();
            // Just the value 1 counts as read; any other leaves the row unread.
            row.read = reply.ReadByte() == 1;
            reply.ReadByte();
            page.rows.push_back(std::move(row));
        }
        // The page numbers follow the last row, so a field missed in the loop would corrupt them
        // too.
        page.previousPage = reply.ReadShort();
        page.nextPage = reply.ReadShort();
        return page;
    });
}

std::optional<std::vector<ConversationRow>> ReadConversation(core::IncomingMessage& reply) {
    return ReadWhole("PM.LIST", [&] {
        std::vector<ConversationRow> rows;
        const int count = reply.ReadByte();
        for (int i = 0; i < count; ++i) {
            // Skipped to reach the name; a conversation row keeps no time or id.
            reply.ReadLong();
            ConversationRow row;
            row.senderName = reply.ReadAsciiString();
            row.text = reply.ReadUnicodeString();
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

std::optional<std::vector<PlayerRow>> ReadPlayers(core::IncomingMessage& reply) {
    return ReadWhole("FRIEND.LIST", [&] {
        std::vector<PlayerRow> rows;
        const int count = reply.ReadByte();
        for (int i = 0; i < count; ++i) {
            PlayerRow row;
            row.playerId = reply.ReadLong();
            row.name = reply.ReadAsciiString();
            reply.ReadByte();
            row.avatarNumber = reply.ReadShort();
            reply.ReadAsciiString(); // avatar reference
            reply.ReadLong();
            reply.ReadLong();
            // Comes after two unused longs, which have to be read first; a value other than 1
            // means offline.
            row.online = reply.ReadByte() == 1;
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

std::optional<std::string> ReadNewMessageSender(core::IncomingMessage& push) {
    return ReadWhole("PM.CREATE", [&] {
        // The push holds a single message without a count. The text is read although just the
        // sender is returned, so the frame is checked to its end.
        push.ReadLong();
        std::string sender = push.ReadAsciiString();
        push.ReadUnicodeString();
        return sender;
    });
}

std::string FormatRowTime(std::int64_t timeMs) {
    // Division towards minus infinity, so a time before 1970 stays on its own second.
    std::int64_t seconds = timeMs / 1000;
    // For -1500 the division gives -1 with remainder -500, so one more is taken off and the result
    // is -2.
    if (timeMs % 1000 < 0) {
        --seconds;
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A time that can't be converted gives an empty string.
    if (!localtime_r(&time, &local)) {
        return {};
    }
    std::array<char, 40> text{};
    // The text is normally 20 characters, the line break and the space after it included, and fits
    // the 40. If it didn't fit, strftime would return 0 and the result would be empty.
    const std::size_t length = std::strftime(text.data(), text.size(), "%d-%m-%Y\n %H:%M:%S", &local);
    return std::string(text.data(), length);
}

} // namespace lobby::mail
