#pragma once

#include "platform/engine/Node.h"

#include <memory>

namespace shell {

// The language service as it ships: one table per supported language, read from the text assets at
// "Localization/" + the language's name.
std::unique_ptr<engine::Node> BuildLanguageManager();

// Registers the template at "Managers/LanguageManager", where the service's accessor looks for it.
void RegisterLanguageManagerTemplate();

} // namespace shell
