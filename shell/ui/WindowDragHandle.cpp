/*
 * Moves a window under a holder node for the length of a drag and back to the holder's parent
 * afterwards. A process-wide flag admits one drag at a time, while isHeld_ marks the handle that
 * owns it, so only that handle ends the drag, by release or by being disabled.
 */
#include "shell/ui/WindowDragHandle.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/PointerEventData.h"
#include "shell/ui/DragHolder.h"
#include "shell/ui/WindowDragState.h"

namespace shell {

void WindowDragHandle::SetCanDrag(bool on) const {
    if (DragHolder* holder = SwitchedHolder()) {
        holder->canDrag = on;
    }
}

void WindowDragHandle::OnPointerDown(ui::PointerEventData& data) {
    if (!Accepts(data) || WindowDragState::isDragging) {
        return;
    }
    // Checked before the flag is set, so a press without a holder does not block other windows.
    engine::Node* holder = fatherDrag.Get();
    if (!holder) {
        return;
    }
    WindowDragState::isDragging = true;
    isHeld_ = true;
    holder->SetActive(true);
    holder->Rect().SetWorldPosition({data.position.x, data.position.y, 0});
    // Keeping its place on screen keeps the finger's offset from the window's centre.
    GetNode().SetParent(holder, true);
    SetCanDrag(true);
}

void WindowDragHandle::OnPointerUp(ui::PointerEventData& data) {
    if (!Accepts(data) || !WindowDragState::isDragging || !isHeld_) {
        return;
    }
    // Cleared before the holder is looked up, so the drag ends even if the holder is gone.
    WindowDragState::isDragging = false;
    isHeld_ = false;
    SetCanDrag(false);
    engine::Node* holder = fatherDrag.Get();
    if (!holder) {
        return;
    }
    GetNode().SetParent(holder->Parent(), true);
    GetNode().SetAsLastSibling();
    // Hidden only after the window has left it; an inactive parent would hide the window too.
    holder->SetActive(false);
}

void WindowDragHandle::OnDisable() {
    if (!isHeld_) {
        return;
    }
    // No release will come for this press.
    WindowDragState::isDragging = false;
    isHeld_ = false;
    SetCanDrag(false);
    if (engine::Node* holder = fatherDrag.Get()) {
        if (DragHolder* carrier = holder->GetComponent<DragHolder>()) {
            carrier->PutBackLater(&GetNode());
        }
    }
}

} // namespace shell
