#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

#include <functional>
#include <string>

namespace anim {
class Animator;
}

namespace engine {
class Node;
}

namespace ui {
class Button;
class Image;
} // namespace ui

namespace cards::tienlen {

// The small floating button of the beautiful-hand event on the Tiến Lên and Phỏm tables: the player drags it
// anywhere, it snaps to the nearer side edge when let go, and its actions ask the server for the event's rules
// and send the player's claim for the current game (the command the table put into
// SessionState::BeautifulHandCommand). Which action a click runs is the scene's wiring.
class VuaBaiDepController : public engine::Component,
                            public ui::IBeginDragHandler,
                            public ui::IDragHandler,
                            public ui::IEndDragHandler {
public:
    // The last button made, and the object being dragged (none while no drag is on).
    static inline engine::Ref<VuaBaiDepController> instance;
    static inline engine::Ref<engine::Node> itemBeginDragged;

    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> icon;
    // The claim may be sent now; the animator shows it through its bool "canSent".
    bool canSent = false;
    bool dragging = false;
    engine::Vec3 dragStartPosition;
    engine::Ref<anim::Animator> animator;

    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnEndDrag(ui::PointerEventData& data) override;

    void buttonClick();
    void PlayCanSentAnim();
    // BAIDEP.THELE: the rules' lines, joined into the overlay's rules text; `onShown` runs once they are there.
    void showRule(std::function<void()> onShown = {});
    void closeRule() {}
    // Sends the claim command; the server's answer shows in the notice box.
    void showBaiDep(const std::string& command);

    // Where a button `w` wide let go at `at` comes to rest on a `screen` of that size (canvas units, y up): on
    // the nearer side edge, inside the top and bottom edges.
    static engine::Vec3 EdgeSnap(engine::Vec2 at, engine::Vec2 screen, float w);

protected:
    void Awake() override;
};

} // namespace cards::tienlen
