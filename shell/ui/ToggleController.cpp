/*
 * Restyles a toggle's label when its state differs from the remembered style, which starts as off.
 */
#include "shell/ui/ToggleController.h"

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace shell {

void ToggleController::ChangeFont() {
    ui::Toggle* toggle = tog.Get();
    ui::Text* label = text.Get();
    if (!toggle || toggle->IsOn() == isOnStyle_) {
        return;
    }
    if (label) {
        bool on = toggle->IsOn();
        // The two arrays run in opposite order: on takes fonts[1] with colors[0], off takes
        // fonts[0] with colors[1].
        label->SetFont(fonts[on ? 1 : 0]);
        label->SetColor(colors[on ? 0 : 1]);
        label->SetFontSize(on ? kOnFontSize : kOffFontSize);
    }
    isOnStyle_ = toggle->IsOn();
}

} // namespace shell
