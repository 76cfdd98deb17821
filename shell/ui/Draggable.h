#pragma once

#include "platform/engine/Math.h"
#include "shell/ui/DragHolder.h"

namespace shell {

// A holder that its handle reaches by reference rather than through a static (the mini-game windows').
class Draggable : public DragHolder {
public:
    // Its own rectangle as it was at creation.
    engine::Rect rect;

protected:
    void Awake() override { rect = Rect().WorldRect(); }
};

} // namespace shell
