#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace lobby {

// The own profile, another player's profile and the match history, each a popup made once by the popup manager.
std::unique_ptr<engine::Node> BuildPlayerInfoPopup();
std::unique_ptr<engine::Node> BuildOtherPlayerInfoPopup();
std::unique_ptr<engine::Node> BuildGameHistoryPopup();
void RegisterProfilePopups();

} // namespace lobby
