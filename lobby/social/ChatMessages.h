#pragma once

#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}
namespace engine {
class Object;
}

// The chat commands as the wire carries them, written and read in one place for the table chat popup, the game
// chat panel and the tables' seat bubbles. A frame too short for its fields is logged and read as nothing.
namespace lobby::chat {

// How many lines a chat screen asks for and keeps on show.
inline constexpr int kHistoryLines = 80;

struct HistoryRow {
    std::string sender;
    std::string text;
};

// A "BROADCAST" push: one chat line of any channel.
struct BroadcastLine {
    std::string sender;
    std::string text;
    std::string emoji; // the decimal index of an emoji, "-1" when the line has none
    int channel = 0;
};

// A "CHAT.MSG" push.
struct ChatMsgLine {
    int type = 0;
    std::string sender;
    std::string text;
    std::string emoji;
    int channel = 0;
};

// "CHAT.LOAD": byte channel; byte 0; byte count; int64 0.
core::CommandMessage ChatLoadRequest(int channel);
// Sends it for the channel, the reply handled while `owner` lives; nothing without a client.
void LoadHistory(const engine::Object& owner, int channel, core::MessageHandler onReply);
// Its reply: byte n, then n rows of int64 (unused), ASCII sender, unicode text. n below 1 is no rows. The rows
// are read whole before any is given, so a short reply gives none.
std::optional<std::vector<HistoryRow>> ReadHistory(core::IncomingMessage& reply);

// "BROADCAST": unicode text; the emoji index as decimal ASCII; byte channel.
core::CommandMessage BroadcastRequest(std::string_view text, int emojiIndex, int channel);
// The push: ASCII sender; unicode text; ASCII emoji index; byte channel.
std::optional<BroadcastLine> ReadBroadcast(core::IncomingMessage& push);

// "CHAT.SEND": unicode text; byte channel; int64 0.
core::CommandMessage ChatSendRequest(std::string_view text, int channel);
// "CHAT.MSG": byte message type; ASCII sender; unicode text; ASCII emoji; byte channel.
std::optional<ChatMsgLine> ReadChatMsg(core::IncomingMessage& push);

} // namespace lobby::chat
