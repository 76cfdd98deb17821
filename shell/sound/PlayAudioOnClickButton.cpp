#include "shell/sound/PlayAudioOnClickButton.h"

#include "platform/ui/Button.h"
#include "shell/sound/SoundNewManager.h"

namespace shell {

void PlayAudioOnClickButton::Fill() {
    button = GetComponent<ui::Button>();
}

void PlayAudioOnClickButton::Awake() {
    if (!button) {
        Fill();
    }
    if (ui::Button* target = button.Get()) {
        target->onClick.Connect(*this, [this] { PlayAudio(); });
    }
}

void PlayAudioOnClickButton::PlayAudio() {
    try {
        SoundNewManager::Instance()->PlayAudioSE(typeSound);
    } catch (...) {
        // No sound service (early start-up, shutdown): the click goes on silently.
    }
}

} // namespace shell
