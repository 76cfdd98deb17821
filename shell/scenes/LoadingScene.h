#pragma once

namespace shell {

// Registers the loading screen, the scene "sceneLoading".
void RegisterLoadingScene();

} // namespace shell
