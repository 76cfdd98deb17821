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
        listener_ = target->onClick.AddListener([this] { PlayAudio(); });
    }
}

void PlayAudioOnClickButton::OnDestroy() {
    if (ui::Button* target = button.Get(); target && listener_ != 0) {
        target->onClick.RemoveListener(listener_);
    }
    listener_ = 0;
}

void PlayAudioOnClickButton::PlayAudio() {
    try {
        SoundNewManager::Instance()->PlayAudioSE(typeSound);
    } catch (...) {
        // No sound service (early start-up, shutdown): the click goes on silently.
    }
}

} // namespace shell
