#pragma once

#include "app/AppSettings.h"

namespace app {

// One run of the client: the server address, the settings store and this run's analytics session, the assets,
// the scenes and the services' templates, the engine with its renderer (SDL, or nothing with --headless), the
// sound device, the first scene and the frame loop; then the screenshot, if one was asked for. Returns the
// process's exit code (2 for a game server address that is not a WebSocket one).
int RunApp(const AppSettings& settings);

} // namespace app
