#pragma once

namespace app {

// Registers every scene and prefab of the client, one call per top folder.
void RegisterScenesAndPrefabs();

} // namespace app
