#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <array>

namespace ui {
class Image;
}

namespace games::dice {

// The dice tumbling while a Tài Xỉu result is on its way: for as long as its object is shown, the three dice
// change faces and tilt a little every few hundredths of a second. The faces are for show only.
class DiceShakeAnimation : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.08f;

    std::array<engine::Ref<ui::Image>, 3> dice;

protected:
    void OnEnable() override;

private:
    engine::Routine Tumble();
};

} // namespace games::dice
