#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A selectable that runs its onClick listeners when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick{this, "Button.onClick"};

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace ui
