/*
 * Puts the mini-game button and the list's scroll position around the base's board animation;
 * closing finishes in AfterClose, which the base calls back.
 */
#include "shell/ui/BoardPopup.h"

#include "core/util/ScrollHelper.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/overlay/LoadingControl.h"

namespace shell {
namespace {

constexpr float kScrollSeconds = 0.2f;

} // namespace

void BoardPopup::Open(const BoxedValues& /*args*/) {
    if (coversMiniGameButton) {
        ShowMiniGameButton(false);
    }
    ShowWithBoard(boardAnim.Get());
    if (scrollView) {
        StartRoutine(core::ScrollHelper::ScrollToTop(scrollView, kScrollSeconds));
    }
}

void BoardPopup::Close() {
    // AfterClose is virtual, so a derived popup's override runs here; it must still hide the
    // object, as this version does last.
    CloseWithBoard(boardAnim.Get(), [this] { AfterClose(); });
}

void BoardPopup::AfterClose() {
    if (coversMiniGameButton) {
        ShowMiniGameButton(true);
    }
    HideOwnObject();
}

void BoardPopup::ShowMiniGameButton(bool shown) {
    LoadingControl* overlay = LoadingControl::instance.Get();
    if (overlay && overlay->miniGameButton) {
        overlay->miniGameButton->SetActive(shown);
    }
}

} // namespace shell
