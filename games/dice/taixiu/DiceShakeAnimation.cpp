/*
 * Starts an endless routine when the object is enabled, which gives the dice new random faces and
 * tilts together, then waits 0.08 s, about twelve changes a second.
 */
#include "games/dice/taixiu/DiceShakeAnimation.h"

#include "games/dice/taixiu/TaiXiuPictures.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"

namespace games::dice {

void DiceShakeAnimation::OnEnable() {
    StartRoutine(Tumble());
}

engine::Routine DiceShakeAnimation::Tumble() {
    constexpr float kTilt = 28;
    while (true) {
        for (const engine::Ref<ui::Image>& die : dice) {
            if (die) {
                die->SetSprite(taixiu::DieSprite(engine::Random::Range(1, 7)));
                // The rotation is set, not added, so tilts do not build up over the steps.
                die->Rect().SetRotationZ(engine::Random::Range(-kTilt, kTilt));
            }
        }
        co_await engine::Seconds{kStepSeconds};
    }
}

} // namespace games::dice
