/*
 * Looks up the drag handle on waking if none is set, then attaches it before the base popup opens
 * and detaches it before the base closes; without a handle, both steps are skipped.
 */
#include "games/mini/frame/FloatingMiniGamePopup.h"

namespace games::mini {

void FloatingMiniGamePopup::Awake() {
    if (!drag) {
        drag = GetComponent<TOVIUIDrag>();
    }
}

void FloatingMiniGamePopup::Open(const shell::BoxedValues& args) {
    AttachDrag(true);
    BoardPopup::Open(args);
}

void FloatingMiniGamePopup::Close() {
    AttachDrag(false);
    BoardPopup::Close();
}

void FloatingMiniGamePopup::AttachDrag(bool attached) {
    if (TOVIUIDrag* handle = drag.Get()) {
        handle->HoldByMiniGameHolder(attached);
    }
}

} // namespace games::mini
