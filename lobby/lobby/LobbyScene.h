#pragma once

namespace lobby {

// Registers the lobby scene, "Lobby": its root SceneMain with the lobby menu canvas and its panel stack.
void RegisterLobbyScene();

} // namespace lobby
