#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Event.h"

#include <optional>

namespace engine {
class Engine;
}

namespace ui {

// The part of the screen that no notch or rounded corner covers. The window sets it when it learns it (tests set
// it too); until then it is the whole screen. Listeners of `changed` hear every change, with the new area in
// pixels.
class SafeArea {
public:
    explicit SafeArea(engine::Engine& engine) : engine_(engine) {}

    engine::Rect Pixels() const;   // screen pixels, y upwards
    engine::Rect InCanvas() const; // canvas units
    void Set(engine::Rect pixels);

    Event<engine::Rect> changed{nullptr, "safe area listener"};

    // The safe area of the current engine.
    static SafeArea& Current();

private:
    engine::Engine& engine_;
    std::optional<engine::Rect> set_;
};

} // namespace ui
