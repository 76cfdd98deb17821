#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

namespace lobby {

inline constexpr std::string_view kSearchPlayerPath = "Popups/SearchPlayer";
inline constexpr std::string_view kFeedBackPath = "Popups/FeedBack";

// The player search: a name input and its button over the list of players found.
std::unique_ptr<engine::Node> BuildSearchPlayerPopup();
// The feedback form: a text box and its send button.
std::unique_ptr<engine::Node> BuildFeedBackPopup();

// The mailbox, the player search and the feedback popup in the popup manager's lists.
void RegisterMailAndFormPopups();

} // namespace lobby
