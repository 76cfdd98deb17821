/*
 * Passes the three drag events on to the dock, looking its reference up at each event, so a button
 * without a live dock ignores the drag.
 */
#include "shell/dock/MiniGameButtonDrag.h"

#include "shell/dock/MiniGameControl.h"

namespace shell {

void MiniGameButtonDrag::OnBeginDrag(ui::PointerEventData& data) {
    if (MiniGameControl* owner = dock.Get()) {
        owner->OnBeginDrag(data);
    }
}

void MiniGameButtonDrag::OnDrag(ui::PointerEventData& data) {
    if (MiniGameControl* owner = dock.Get()) {
        owner->OnDrag(data);
    }
}

void MiniGameButtonDrag::OnEndDrag(ui::PointerEventData& data) {
    if (MiniGameControl* owner = dock.Get()) {
        owner->OnEndDrag(data);
    }
}

} // namespace shell
