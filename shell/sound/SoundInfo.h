#pragma once

#include "platform/audio/AudioClip.h"
#include "shell/sound/SoundType.h"

#include <vector>

namespace shell {

// One kind of sound effect and its variants, authored with the sound service's template.
struct SoundInfoSE {
    SoundType typeSound = SoundType::Card_Drop;
    std::vector<audio::ClipRef> audio;
};

// One kind of result sound and its variants.
struct SoundEffectInfoSE {
    EffectSoundType typeSound = EffectSoundType::CardWin;
    std::vector<audio::ClipRef> audio;
};

} // namespace shell
