#pragma once

#include "app/AppSettings.h"

namespace app {

// One run of the client: the settings store, the assets, the scenes, the engine with its renderer (SDL, or
// nothing with --headless), the first scene and the frame loop; then the screenshot, if one was asked for.
// Returns the process's exit code.
int RunApp(const AppSettings& settings);

} // namespace app
