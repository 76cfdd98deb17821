#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace shell {

// Where the overlay and the scene that holds it are registered.
inline constexpr const char* kOverlayPrefab = "UI/LoadingControl";
inline constexpr const char* kLoadingScene = "Loading";
// The mini-game dock, built into the overlay when registered: its root carries the dock's component and becomes
// `LoadingControl::miniContain`; its descendant named kMiniGameButtonName (or else the root) becomes
// `miniGameButton`. Without it the overlay holds an empty "MiniContain" with an empty "MiniGameButton".
inline constexpr const char* kMiniGameDockPrefab = "UI/MiniGameControl";
inline constexpr const char* kMiniGameButtonName = "MiniGameButton";

// The panels other screens open by index (LoadingControl::loadingGojList) are named slots of the overlay; a
// screen that brings a slot's content registers it under kOverlayPanelPrefix + the slot's name
// ("UI/Overlay/TopPlayerPanel"), and the overlay builds it in the slot's place, hidden, under the slot's name.
inline constexpr const char* kOverlayPanelPrefix = "UI/Overlay/";

// The sorting order of the overlay's canvas: above the scenes.
inline constexpr int kOverlaySortingOrder = 50;

// The overlay's tree with its LoadingControl filled in: the banner, the coin layer, the panels, the small player
// panel, the chat box and the dock.
std::unique_ptr<engine::Node> BuildOverlay();

// Registers the overlay prefab and the Loading scene, which holds a copy of it, and connects the network hub's
// alerts and built-in avatars to the shell (InstallOverlayAlertsAndAvatars).
void RegisterOverlay();

} // namespace shell
