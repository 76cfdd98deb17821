/*
 * Turns chat data into what a line displays: the coloured rich text, and an emoji picture reached
 * by parsing an index and then looking it up in the loading overlay.
 */
#include "lobby/social/ChatLine.h"

#include "core/session/SessionState.h"
#include "core/util/MarkupEscape.h"
#include "shell/overlay/LoadingControl.h"

#include <charconv>

namespace lobby::chat {

std::string LineMarkup(std::string_view sender, std::string_view text) {
    if (sender == "admin") {
        return "<color=#FFFF00>[ADMIN]: " + std::string(text);
    }
    // The name is compared as it came and escaped only when written out, so a name holding markup
    // characters still matches UserName.
    const char* nameColor = sender == core::SessionState::UserName ? "<color=#00FF00>" : "<color=#00FFFF>";
    return nameColor + core::EscapeMarkup(sender) + ": <color=#FFFFFF>" + core::EscapeMarkup(text);
}

std::optional<int> ParseEmojiIndex(std::string_view text) {
    int index = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, index);
    // Parsing must use up the whole text: "12" gives 12, "12a" stops early and gives nothing. "-1"
    // parses to -1, which EmojiSprite then turns into no picture.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return index;
}

std::optional<std::string> EmojiSprite(int index) {
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (!overlay || index < 0 || static_cast<std::size_t>(index) >= overlay->emojiChatSprArr.size()) {
        return std::nullopt;
    }
    return overlay->emojiChatSprArr[static_cast<std::size_t>(index)];
}

} // namespace lobby::chat
