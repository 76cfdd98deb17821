#pragma once

#include "shell/sound/SoundType.h"

namespace shell {

// Plays one of the interface's short sounds (clicks, popups showing and hiding) through the sound service. A
// missing service leaves the interface silent rather than stopping the window that asked.
void PlayUiSound(SoundType type);

} // namespace shell
