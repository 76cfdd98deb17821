/*
 * Runs from Update in two states: following the pointer while a drag is on, or, once PutBackLater
 * has been called, giving the window back and hiding itself. The put-back has priority over
 * following and ends the drag.
 */
#include "shell/ui/DragHolder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/EventSystem.h"

namespace shell {

void DragHolder::PutBackLater(engine::Ref<engine::Node> window) {
    orphan_ = std::move(window);
    putBackPending_ = true;
}

void DragHolder::Update(float /*deltaTime*/) {
    if (putBackPending_) {
        PutBack();
        return;
    }
    if (canDrag) {
        Follow();
    }
}

// World positions are canvas units here, so the screen's bounds are the canvas size.
void DragHolder::Follow() {
    engine::Vec2 position = ui::EventSystem::Current().Pointer().position;
    engine::Vec2 screen = engine::Engine::Current().CanvasSize();
    float w = Rect().Size().x;
    float x = position.x;
    float y = position.y;
    // Past an edge the holder is set one width inside it: with a height of 1080 and a width of
    // 100, y 1080 becomes 980. The width serves for the vertical edges too.
    if (y >= screen.y) {
        y = screen.y - w;
    }
    if (y <= 0) {
        y = w;
    }
    if (x > screen.x) {
        x = screen.x - w;
    }
    if (x < 0) {
        x = w;
    }
    Rect().SetWorldPosition({x, y, 0});
}

void DragHolder::PutBack() {
    putBackPending_ = false;
    canDrag = false;
    engine::Node* window = orphan_.Get();
    orphan_.Reset();
    // A window that has since been moved to another parent is left where it is.
    if (window && !window->PendingDestroy() && window->Parent() == &GetNode()) {
        window->SetParent(GetNode().Parent(), true);
        window->SetAsLastSibling();
    }
    // Comes last, because a window still under the holder would be hidden along with it.
    GetNode().SetActive(false);
}

} // namespace shell
