#include "platform/ui/LayoutController.h"

#include "platform/ui/LayoutSystem.h"

namespace ui {

void LayoutController::SetDirty() {
    dirty_ = true;
    // One that is not running is looked at when it is enabled again.
    if (IsActiveAndEnabled()) {
        LayoutSystem::Current().Queue(*this);
    }
}

void LayoutController::OnEnable() {
    dirty_ = true;
    LayoutSystem& layout = LayoutSystem::Current();
    layout.Register(*this);
    layout.Queue(*this);
}

void LayoutController::OnDisable() {
    LayoutSystem::Current().Unregister(*this);
}

} // namespace ui
