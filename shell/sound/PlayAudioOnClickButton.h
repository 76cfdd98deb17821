#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/sound/SoundType.h"

namespace ui {
class Button;
}

namespace shell {

// Plays a sound of the service when its button is clicked. The button's other click listeners are left alone:
// the layouts' own handlers listen on the same onClick, and they must keep working.
class PlayAudioOnClickButton : public engine::Component {
public:
    SoundType typeSound = SoundType::ClickButton;
    engine::Ref<ui::Button> button;

    // Authoring aid: takes the button on the same object.
    void Fill();
    // Plays `typeSound`; any failure of the sound call is swallowed, so a click never fails for its sound.
    void PlayAudio();

protected:
    void Awake() override;
};

} // namespace shell
