#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/UguiPopUpBase.h"

namespace tween {
class TweenAnimation;
}
namespace ui {
class ScrollRect;
}

namespace shell {

// A popup that keeps the popups' contract and nothing more: Open shows it and plays its board in, Close plays
// the board out and then hides it. A popup that covers the whole screen (`coversMiniGameButton`) hides the
// overlay's mini-game button while it is open; one with a list (`scrollView`) opens at its top. Popup classes
// with work of their own derive from it and call its Open and Close around that work.
class BoardPopup : public UguiPopUpBase {
public:
    engine::Ref<tween::TweenAnimation> boardAnim;
    bool coversMiniGameButton = false;
    engine::Ref<ui::ScrollRect> scrollView;

    void Open(const BoxedValues& args) override;
    void Close() override;

protected:
    // The end of the close, once the board has run back: the mini-game button back and the popup hidden.
    virtual void AfterClose();
    static void ShowMiniGameButton(bool shown);
};

} // namespace shell
