/*
 * Reports presses and releases to listeners through events, and moves the object to the pointer
 * when UpdatePostion is called while its touch number is 0.
 */
#include "shell/ui/Touchable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/EventSystem.h"

namespace shell {

void Touchable::OnPointerDown(ui::PointerEventData& /*data*/) {
    addTouchingEvent.Invoke(*this);
}

void Touchable::OnPointerUp(ui::PointerEventData& /*data*/) {
    removeTouchingEvent.Invoke(*this);
}

void Touchable::UpdatePostion() {
    if (touchID != 0) {
        return;
    }
    ui::EventSystem& events = ui::EventSystem::Current();
    if (!events.IsPointerDown()) {
        return;
    }
    engine::Vec2 position = events.Pointer().position;
    // Only x and y follow the pointer; z is kept.
    engine::Vec3 world = Rect().WorldPosition();
    Rect().SetWorldPosition({position.x, position.y, world.z});
}

} // namespace shell
