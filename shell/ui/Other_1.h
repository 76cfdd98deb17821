#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace shell {

// A chat tab that slides its parent up and back down on alternate clicks, with a turning decoration.
class Other_1 : public engine::Component {
public:
    static constexpr float kSwipeDistance = 300.0f;
    static constexpr float kSwipeSeconds = 0.2f;
    static constexpr float kTurnSeconds = 5.0f;
    static constexpr const char* kSwipeTweenId = "swipeChat";

    // The first one turns endlessly while this component is enabled.
    std::vector<engine::Ref<engine::Node>> rtfs;

    // The button handler: odd clicks move the parent up by 300, even ones back down.
    void OnClick();
    int ClickCount() const { return clickCount_; }

protected:
    void OnEnable() override;

private:
    int clickCount_ = 0;
    tween::Tween turn_;
};

} // namespace shell
