#pragma once

namespace shell {

// The templates "Managers/SceneManager" (with the list of scenes that may be loaded) and
// "Managers/GameManager", from which the two services are made on first use.
void RegisterSceneManagerTemplate();
void RegisterGameManagerTemplate();

} // namespace shell
