/*
 * Starts a timed routine at each enable; the list is read after the wait, and an empty list or a
 * vanished first object is passed over.
 */
#include "shell/ui/HighlightSmt.h"

namespace shell {

void HighlightSmt::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine HighlightSmt::HideLater() {
    co_await engine::Seconds{kHideAfterSeconds};
    if (!gojs.empty()) {
        if (engine::Node* first = gojs.front().Get()) {
            first->SetActive(false);
        }
    }
}

} // namespace shell
