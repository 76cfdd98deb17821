#pragma once

#include "platform/engine/Node.h"

#include <memory>

namespace shell {

// The sound service as it ships: an object with the effects source (first) and the music source (second, looped),
// one clip per kind named after the kind ("ClickButton", "Win_Line" …) and two background tracks. Clips without a
// file under the sounds folder play as silent placeholders.
std::unique_ptr<engine::Node> BuildSoundNewManager();

// Registers the template at "Managers/SoundNewManager", where the service's accessor looks for it.
void RegisterSoundNewManagerTemplate();

} // namespace shell
