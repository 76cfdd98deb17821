#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

namespace lobby {

inline constexpr std::string_view kChatPopupPath = "Popups/ChatPopup";

// The table chat popup: the lines on the left over the input and its send button, the quick phrases and the
// emoji on the right.
std::unique_ptr<engine::Node> BuildChatPopup();
// Made anew after a lost connection, so that it registers for the emoji again.
void RegisterChatPopup();

} // namespace lobby
