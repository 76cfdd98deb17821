#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

#include <string_view>

namespace core {
class IncomingMessage;
}
namespace tween {
class TweenAnimation;
}
namespace ui {
class ScrollRect;
}

namespace games::dice {

// The Bầu Cua personal history over the game board: one row per match the player bet on, as "BAUCUA.GET_INFO"
// answers. Rows come from a pool kept across scene loads and go back to it when the panel closes; each reply
// adds its rows after those already listed.
class BauCuaHistoryPanel : public engine::Component {
public:
    static constexpr std::string_view kRowPool = "BcHistoryPanel";
    static constexpr float kScrollSeconds = 1;

    engine::Ref<tween::TweenAnimation> boardAnim;
    engine::Ref<ui::ScrollRect> scrollContent;
    engine::Prefab rowTemplate;

    void Open();
    void Close();
    void OnHistory(core::IncomingMessage& reply);

protected:
    void Awake() override;

private:
    void ReturnRows();
};

} // namespace games::dice
