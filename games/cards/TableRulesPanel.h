#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tween {
class TweenAnimation;
}

namespace cards {

// The rules panel of a card table. While it is open the overlay's floating mini-game button is hidden,
// and it comes back only once the panel's closing animation has run.
class TableRulesPanel : public engine::Component {
public:
    // The panel's opening animation.
    engine::Ref<tween::TweenAnimation> boardAnim;

    void Open();
    void Close();

    static constexpr const char* kCloseCall = "FinishClose";

private:
    static void ShowMiniGameButton(bool shown);
};

} // namespace cards
