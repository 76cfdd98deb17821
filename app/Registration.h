#pragma once

namespace app {

struct AppSettings;

// Registers every scene and prefab of the client, one call per top folder.
void RegisterScenesAndPrefabs();

// Registers the templates under "Managers/" that the start-up services are copied from, so each service's
// Instance() can make it on first use wherever no scene holds one.
void RegisterServiceTemplates();

// The table scenes this run's settings choose: the second Tiến Lên board for the Tiến Lên tables.
void ChooseTableScenes(const AppSettings& settings);

} // namespace app
