#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace core {
class IncomingMessage;
}

namespace engine {
class Node;
}

namespace tween {
class TweenAnimation;
}

namespace ui {
class ScrollRect;
}

namespace games::dice {

// The player's own recent Tài Xỉu bets, a panel inside the Tài Xỉu window: one row per bet, in the order the
// server lists them, the first at the top. Rows come back to their pool whenever the panel is hidden.
class TaiXiuHistoryUIControl : public engine::Component {
public:
    // The rows; kept across scene loads.
    static constexpr const char* kRowPool = "TxHistoryPanel";
    static constexpr std::string_view kHideCall = "Hide";

    // Set by the layout.
    engine::Ref<tween::TweenAnimation> boardAnim;
    engine::Ref<engine::Node> contentPos;
    engine::Prefab rowTemplate;
    engine::Ref<ui::ScrollRect> scrollRect;

    // Shows the panel and asks the server for the history.
    void Show();
    // Runs the panel's board back, then hides it.
    void OnClickClose();
    void Hide();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnHistory(core::IncomingMessage& reply);
};

} // namespace games::dice
