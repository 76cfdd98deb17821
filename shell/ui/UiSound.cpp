/*
 * Looks the sound service up on each call, so no reference is kept between sounds.
 */
#include "shell/ui/UiSound.h"

#include "shell/sound/SoundNewManager.h"

namespace shell {

void PlayUiSound(SoundType type) {
    if (engine::Ref<SoundNewManager> sound = SoundNewManager::Instance()) {
        sound->PlayAudioSE(type);
    }
}

} // namespace shell
