#pragma once

#include "platform/audio/AudioClip.h"
#include "shell/scenes/SceneId.h"

namespace shell {

// One entry of the scene loader's list: a scene that may be loaded, and the music of that scene (may be empty).
struct SceneData {
    SceneId nameScene = SceneId::None;
    audio::ClipRef bgmAudio;
};

} // namespace shell
