#pragma once

#include "games/dice/DiceChatBoard.h"
#include "games/mini/frame/FloatingMiniGamePopup.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace tween {
class TweenAnimation;
}

namespace games::dice {

class TXControl;

// The floating Tài Xỉu window (PopupType TaiXiu): the game board, whose round controller is the TXControl on the
// same object, and the chat board beside it. The window follows the game while it is open and hands it back to
// the mini-game dock once it has closed. Only the first window made lives: a second one destroys itself.
class ModulePopupUITaiXiu : public mini::FloatingMiniGamePopup {
public:
    // After the chat board has run back, and this much longer, the window hides.
    static constexpr float kHideAfterChatSeconds = 0.1f;
    // The chat panel of this window reads the first copy of the session's chat pushes.
    static constexpr int kChatPanelType = 0;

    // The one live window; the round controller shows no push while there is none.
    static inline engine::Ref<ModulePopupUITaiXiu> instance;

    engine::Ref<TXControl> txControl;
    // The board's entrance; run backwards to hide. The base's `boardAnim` is the same tween.
    engine::Ref<tween::TweenAnimation> mainBoard;
    // The chat board beside the game board.
    DiceChatBoard chat;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;
    void OnClickChatTaiXiu();
    void OnClickShowTracking();

protected:
    void Awake() override;

private:
    void FinishClose();
};

} // namespace games::dice
