#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/EventHandlers.h"

namespace shell {

// An object that follows the touch it is pressed with. `touchID` is the index of that touch among those held
// (-1: none); a manager numbers the touches.
class Touchable : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    ui::Event<Touchable&> addTouchingEvent{this, "Touchable.addTouchingEvent"};
    ui::Event<Touchable&> removeTouchingEvent{this, "Touchable.removeTouchingEvent"};
    int touchID = -1;

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;

    // Moves to the screen position of its touch; the platform has one pointer, so only touch 0 exists.
    void UpdatePostion();
};

} // namespace shell
