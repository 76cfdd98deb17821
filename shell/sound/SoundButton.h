#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

namespace shell {

// Gives a button its click sound without code in the screen. `kindButton` is authored data that does not
// change the sound.
class SoundButton : public engine::Component, public ui::IPointerClickHandler {
public:
    int kindButton = 0;

    void OnPointerClick(ui::PointerEventData& data) override;
};

} // namespace shell
