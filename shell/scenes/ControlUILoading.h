#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace tween {
class TweenAnimation;
}
namespace ui {
class Image;
class Text;
} // namespace ui

namespace shell {

// The loading screen's view: a backdrop chosen at random, a tip (none during the first run after
// installation), the parts fading in, and after 2 seconds of game time the target scene loading in the
// background.
class ControlUILoading : public engine::Component {
public:
    static constexpr std::string_view kTipKeyPrefix = "tip_";
    static constexpr std::string_view kFadeTweenId = "1";
    static constexpr float kWaitSeconds = 2.0f;

    engine::Ref<ui::Image> bgImg;
    // The backdrops; one is chosen uniformly each time the screen starts.
    std::vector<engine::Color> bgArray;
    engine::Ref<ui::Text> tipLabel;
    // The tips are the texts of "tip_0" to "tip_<tipCount - 1>".
    int tipCount = 6;
    std::vector<engine::Ref<tween::TweenAnimation>> fadeInOutObjArray;
    bool showOnAwake = false;

    // The last tip shown: a new loading screen shows it until it picks its own.
    static inline std::string textShow;

    void TurnOnLoading(const std::string& sceneName);

protected:
    void Awake() override;

private:
    void ShowBackground();
    void ShowTip();
    engine::Routine LoadAfterDelay(std::string sceneName);
    engine::Routine LoadSceneAsyncRoutine(std::string sceneName);
};

} // namespace shell
