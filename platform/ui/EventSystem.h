#pragma once

#include "platform/engine/Connection.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

namespace engine {
class Engine;
}

namespace ui {

class Graphic;

// Turns the raw pointer events of the engine's input queue into widget events, at the input step of each frame
// (after the queue's own step). One pointer: a press while another is down is ignored. The ray hits the
// front-most graphic that catches rays; each event goes to the nearest object from there up that handles it:
// enter and exit as the pointer moves (also while dragging), down, up, click (press and release on the same
// object without a drag), and — for a press on something draggable — initialise-potential-drag, then, once the
// pointer has moved beyond the drag threshold, begin drag, drag, drop and end drag instead of a click. A release
// ends the hover, as a lifted finger does. Typed text and key presses go to the selected object.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10; // screen pixels

    explicit EventSystem(engine::Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    engine::Node* Selected() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null selects nothing).
    void SetSelected(engine::Node* node);

    const PointerEventData& Pointer() const { return pointer_; }
    bool IsPointerDown() const { return pressed_; }
    // The graphic that would catch a ray at a screen point.
    Graphic* RaycastAtScreen(engine::Vec2 screen) const;

    // A scroll wheel turned over a screen point (positive y: upwards); goes to the nearest scroll handler.
    void Scroll(engine::Vec2 screen, engine::Vec2 delta);

    static EventSystem& Current();

private:
    void ProcessInput();
    void Down(engine::Vec2 screen);
    void Move(engine::Vec2 screen);
    void Up(engine::Vec2 screen);
    engine::Node* Track(engine::Vec2 screen); // moves the pointer there, returns what the ray hits
    void Hover(engine::Node* target);
    void RouteTextAndKeys();

    engine::Engine& engine_;
    engine::Connection hook_;
    float dragThreshold_ = kDefaultDragThreshold;
    PointerEventData pointer_;
    bool pressed_ = false;
    std::vector<engine::Ref<engine::Node>> hovered_; // innermost first
    engine::Ref<engine::Node> selected_;
    engine::Ref<engine::Node> lastClick_;
};

} // namespace ui
