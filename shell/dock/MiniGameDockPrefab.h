#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace shell {

// The dock's tree, "MiniContain" with its MiniGameControl filled in: the drag markers near the screen's edges,
// the games panel in the middle of the screen (hidden), and the round button "MiniGameButton" with its ring and
// its count. It fills the overlay's canvas and catches no touches itself. Built inactive is up to the overlay.
std::unique_ptr<engine::Node> BuildMiniGameDock();

// Registers the dock under the resource path the overlay builds it from.
void RegisterMiniGameDock();

} // namespace shell
