#pragma once

#include "games/mini/frame/FloatingMiniGamePopup.h"
#include "platform/engine/Ref.h"

namespace tween {
class TweenAnimation;
}

namespace games::dice {

// The floating Bầu Cua window (PopupType BauCua), opened from the lobby menu and the mini-game dock.
class ModulePopupUIBauCua : public mini::FloatingMiniGamePopup {
public:
    static constexpr float kHideAfterChatSeconds = 0.1f;

    // The sliding chat board beside the main board; its tween times the close.
    engine::Ref<tween::TweenAnimation> chatBoard;
    bool chatOpen = false;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;
};

} // namespace games::dice
