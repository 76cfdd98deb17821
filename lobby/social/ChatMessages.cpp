/*
 * Writes the outgoing chat commands and reads the replies and pushes, field by field in wire
 * order. The request builders write the header first and return the message unsent; LoadHistory
 * alone sends one. The readers hand their reads to ReadWhole as a lambda, with the command's name,
 * and pass its optional result on.
 */
#include "lobby/social/ChatMessages.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "lobby/social/WholeFrame.h"

#include <string>
#include <utility>

namespace lobby::chat {

core::CommandMessage ChatLoadRequest(int channel) {
    core::CommandMessage message("CHAT.LOAD");
    message.WriteHeader();
    message.WriteByte(channel);
    message.WriteByte(0);
    // The count travels as a single byte, so kHistoryLines has to stay within a byte's range.
    message.WriteByte(kHistoryLines);
    message.WriteLong(0);
    return message;
}

void LoadHistory(const engine::Object& owner, int channel, core::MessageHandler onReply) {
    // Without a client onReply is dropped uncalled, so a caller must not wait for it.
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(ChatLoadRequest(channel), owner, std::move(onReply), core::Reply::Awaited, core::Loading::Shown);
    }
}

std::optional<std::vector<HistoryRow>> ReadHistory(core::IncomingMessage& reply) {
    return ReadWhole("CHAT.LOAD", [&] {
        std::vector<HistoryRow> rows;
        // A count of zero or less skips the loop and gives an empty vector, which differs from the
        // empty optional of a short frame.
        const int count = reply.ReadByte();
        for (int i = 0; i < count; ++i) {
            // Read only to move past it: without this the sender would be read from the wrong
            // place.
            reply.ReadLong();
            std::string sender = reply.ReadAsciiString();
            rows.push_back({std::move(sender), reply.ReadUnicodeString()});
        }
        return rows;
    });
}

core::CommandMessage BroadcastRequest(std::string_view text, int emojiIndex, int channel) {
    core::CommandMessage message("BROADCAST");
    message.WriteHeader();
    message.WriteUnicodeString(text);
    // The index goes as text, 5 as "5" and no emoji as "-1", the form ParseEmojiIndex reads.
    message.WriteAsciiString(std::to_string(emojiIndex));
    message.WriteByte(channel);
    return message;
}

std::optional<BroadcastLine> ReadBroadcast(core::IncomingMessage& push) {
    return ReadWhole("BROADCAST", [&] {
        BroadcastLine line;
        // Each read moves the message on, so these statements must keep the order of the fields on
        // the wire.
        line.sender = push.ReadAsciiString();
        line.text = push.ReadUnicodeString();
        line.emoji = push.ReadAsciiString();
        line.channel = push.ReadByte();
        return line;
    });
}

core::CommandMessage ChatSendRequest(std::string_view text, int channel) {
    core::CommandMessage message("CHAT.SEND");
    message.WriteHeader();
    message.WriteUnicodeString(text);
    message.WriteByte(channel);
    message.WriteLong(0);
    return message;
}

std::optional<ChatMsgLine> ReadChatMsg(core::IncomingMessage& push) {
    return ReadWhole("CHAT.MSG", [&] {
        ChatMsgLine line;
        // The type byte comes ahead of the four fields that a BROADCAST also has.
        line.type = push.ReadByte();
        line.sender = push.ReadAsciiString();
        line.text = push.ReadUnicodeString();
        line.emoji = push.ReadAsciiString();
        line.channel = push.ReadByte();
        return line;
    });
}

} // namespace lobby::chat
