#pragma once

#include "games/mini/frame/FloatingMiniGamePopup.h"
#include "platform/engine/Ref.h"

namespace tween {
class TweenAnimation;
}

namespace games::dice {

class TXControl;

// The floating Tài Xỉu window (PopupType TaiXiu). Its round controller, the TXControl on the same object,
// follows the game while the window is open and hands it back to the mini-game dock when it closes.
class ModulePopupUITaiXiu : public mini::FloatingMiniGamePopup {
public:
    // After the chat board has run back, and this much longer, the window hides.
    static constexpr float kHideAfterChatSeconds = 0.1f;

    engine::Ref<TXControl> txControl;
    // The sliding chat board beside the main board; its tween times the close.
    engine::Ref<tween::TweenAnimation> chatBoard;
    bool chatOpen = false;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;

protected:
    void Awake() override;
};

} // namespace games::dice
