#pragma once

namespace lobby {

// Registers the lobby scene, "Lobby": its root SceneMain with the lobby controller, the lobby menu canvas and
// its panel stack, and the lobby's top bar, ticker, game menu, pot board and bottom bar.
void RegisterLobbyScene();

} // namespace lobby
