#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

namespace lobby {

inline constexpr std::string_view kMailBoxPath = "Popups/MailBox";

// The mailbox: the four tabs down the left; on the right the list view (with its pager), the new-message view
// (a player search) or the conversation with one player.
std::unique_ptr<engine::Node> BuildMailBoxPopup();
void RegisterMailBoxPopup();

} // namespace lobby
