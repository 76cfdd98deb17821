/*
 * Moves the lid with the pointer and opens the result once the lid's position falls outside the
 * control area. The offset taken when a drag begins is used by the moves that follow, and both
 * showing and hiding put the lid back at its home.
 */
#include "games/dice/taixiu/BowlDragControl.h"

#include "games/dice/taixiu/TXControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/PointerEventData.h"

namespace games::dice {

void BowlDragControl::Awake() {
    instance = *this;
}

void BowlDragControl::OnEnable() {
    GoHome();
}

void BowlDragControl::OnDisable() {
    GoHome();
}

void BowlDragControl::GoHome() {
    if (postion) {
        Rect().SetWorldPosition(postion->Rect().WorldPosition());
    }
}

void BowlDragControl::OnPointerDown(ui::PointerEventData& /*data*/) {}

void BowlDragControl::OnBeginDrag(ui::PointerEventData& data) {
    engine::Vec3 at = Rect().WorldPosition();
    // Keeps the lid from jumping to the pointer: with the lid at (100, 50) grabbed at (110, 45)
    // the offset is (10, -5), so a pointer at (210, 145) puts it at (200, 150).
    grabOffset_ = {data.position.x - at.x, data.position.y - at.y, 0};
}

void BowlDragControl::OnDrag(ui::PointerEventData& data) {
    engine::Vec3 at = Rect().WorldPosition();
    Rect().SetWorldPosition({data.position.x - grabOffset_.x, data.position.y - grabOffset_.y, at.z});
    if (!controlAreaRect) {
        return;
    }
    engine::Vec3 moved = Rect().WorldPosition();
    if (!controlAreaRect->Rect().ContainsWorldPoint({moved.x, moved.y})) {
        GetNode().SetActive(false);
        if (TXControl* controller = tx.Get()) {
            controller->OpenBat();
        }
        exceedControlAreaEvent.Raise(false);
    }
}

void BowlDragControl::OnEndDrag(ui::PointerEventData& /*data*/) {}

} // namespace games::dice
