#include "platform/ui/LayoutController.h"

#include "platform/ui/LayoutSystem.h"

namespace ui {

void LayoutController::OnEnable() {
    dirty_ = true;
    LayoutSystem::Current().Register(*this);
}

void LayoutController::OnDisable() {
    LayoutSystem::Current().Unregister(*this);
}

} // namespace ui
