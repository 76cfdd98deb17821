/*
 * Passes a click on to onClick if the button is usable then.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace ui
