#pragma once

#include "lobby/social/ChatLine.h"

#include <optional>
#include <string>

namespace engine {
class Component;
class Node;
} // namespace engine
namespace ui {
class Image;
}

namespace lobby {

// A chat line at a seat of a table that draws its own seats (the second Tiến Lên board, Xóc Đĩa), as its
// `TableChatHandover` hands it over. A text (no `sprite`) goes into the bubble's first text and shows the bubble
// for 3 s; a line that comes while the bubble shows only changes its text. An emoji (`sprite` set) takes the
// emoji image, which shows and grows to 1.2 over 4 s (bouncing), then hides at its own size again; one that comes
// while it shows starts it over. The bubble's wait belongs to `host`, the table.
void ShowSeatChat(engine::Component& host, engine::Node* bubble, ui::Image* emoji, const std::string& text,
                  const std::string& sprite);

// A table-chat line in the form the tables' chat panels take it, `show(text, emoji, sprite)`: a text as
// (text, "", ""), an emoji as ("", its index, its chat picture); an emoji without a picture shows nothing.
template <class Show> void ForSeatChat(const std::string& text, std::optional<int> emoji, Show&& show) {
    if (!text.empty()) {
        show(text, std::string(), std::string());
    } else if (std::optional<std::string> sprite = emoji ? chat::EmojiSprite(*emoji) : std::nullopt) {
        show(std::string(), std::to_string(*emoji), *sprite);
    }
}

} // namespace lobby
