/*
 * Start launches a routine that waits for the end of the frame and then disables the chosen layout
 * components on the same object.
 */
#include "shell/ui/AutoHideLayout.h"

#include "platform/engine/Node.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace shell {
namespace {

// A component the object does not have is skipped, so a wrong `layoutType` has no effect.
template <class T> void SwitchOff(const engine::Component& on) {
    if (T* component = on.GetComponent<T>()) {
        component->SetEnabled(false);
    }
}

} // namespace

void AutoHideLayout::Start() {
    StartRoutine(HideAfterFirstLayout());
}

engine::Routine AutoHideLayout::HideAfterFirstLayout() {
    // Disabling straight from Start would come before the layout pass whose result is to be kept.
    co_await engine::EndOfFrame{};
    if (isHideContentSizeFitter) {
        SwitchOff<ui::ContentSizeFitter>(*this);
    }
    switch (layoutType) {
    case LayoutKind::HORIZONTAL:
        SwitchOff<ui::HorizontalLayoutGroup>(*this);
        break;
    case LayoutKind::VERTICAL:
        SwitchOff<ui::VerticalLayoutGroup>(*this);
        break;
    case LayoutKind::GRID:
        SwitchOff<ui::GridLayoutGroup>(*this);
        break;
    }
}

} // namespace shell
