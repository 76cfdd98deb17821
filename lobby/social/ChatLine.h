#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lobby::chat {

// One chat line as rich text, coloured by its sender: "admin" (exactly) shows "[ADMIN]: " and the text all in
// yellow; the player's own name (SessionState::UserName) shows green, any other name cyan, and the text white.
// No tag is closed: each colour runs to the next. The names and texts of players are their own typing, so their
// markup shows as typed and can neither colour the line nor pass for the admin's; the admin's text is the
// system's own and keeps its markup.
std::string LineMarkup(std::string_view sender, std::string_view text);

// The emoji index a chat line carries, as decimal text ("-1" for none). Anything that is not a whole decimal
// number of the int range is no index.
std::optional<int> ParseEmojiIndex(std::string_view text);

// The overlay's emoji picture of an index, or nothing for an index outside its list or without an overlay.
std::optional<std::string> EmojiSprite(int index);

} // namespace lobby::chat
