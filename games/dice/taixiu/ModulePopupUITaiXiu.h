#pragma once

#include "games/mini/frame/FloatingMiniGamePopup.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace engine {
class Node;
}

namespace lobby {
class ChatControl;
}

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
    // In the card-game area the board moves to the middle this fast once it has come in.
    static constexpr float kCenterSeconds = 0.1f;
    static constexpr std::string_view kCardGameChatToast = "Không thể mở chat khi đang chơi game bài";
    static constexpr float kToastSeconds = 2.5f;
    // The chat panel of this window reads the first copy of the session's chat pushes.
    static constexpr int kChatPanelType = 0;

    // The one live window; the round controller shows no push while there is none.
    static inline engine::Ref<ModulePopupUITaiXiu> instance;

    engine::Ref<TXControl> txControl;
    // The board's entrance; run backwards to hide. The base's `boardAnim` is the same tween.
    engine::Ref<tween::TweenAnimation> mainBoard;
    engine::Ref<tween::TweenAnimation> chatBoard;
    engine::Ref<engine::Node> chatPanel; // the chat board's own object
    engine::Ref<lobby::ChatControl> chatControl;
    bool isShowChatPanel = true;
    // Where the board stands beside the chat board.
    float boardHomeX = 0;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;
    void OnClickChatTaiXiu();
    void OnClickShowTracking();

protected:
    void Awake() override;

private:
    void ArrangeChat();
    void CenterBoard();
    void ShowChat();
    void HideChat();
    void FinishClose();
    engine::Node* BoardNode() const;
};

} // namespace games::dice
