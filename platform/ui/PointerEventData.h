#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace ui {

enum class PointerButton { Left };

// The one pointer as the event system sees it. Positions are canvas units (the "world" space of the widgets);
// the screen positions are the raw pixels.
struct PointerEventData {
    engine::Vec2 position;
    engine::Vec2 pressPosition;
    engine::Vec2 delta; // since the previous event of this pointer
    engine::Vec2 screenPosition;
    engine::Vec2 pressScreenPosition;
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    double clickTime = 0; // real time of the last click

    engine::Ref<engine::Node> pointerCurrentRaycast; // what the ray hits now
    engine::Ref<engine::Node> pointerEnter;          // the innermost object the pointer is over
    engine::Ref<engine::Node> pointerPress;          // the object that took the press
    engine::Ref<engine::Node> pointerClick;          // the object that takes a click of this press
    engine::Ref<engine::Node> pointerDrag;           // the object that takes a drag of this press

    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential drag may turn this off to start dragging with the first move (sliders do).
    bool useDragThreshold = true;
};

} // namespace ui
