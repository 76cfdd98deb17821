#include "shell/ui/Other_1.h"

#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"

namespace shell {

void Other_1::OnEnable() {
    if (rtfs.empty() || !rtfs.front()) {
        return;
    }
    // A second enable restarts the turn rather than stacking another endless tween on the same rotation.
    turn_.Kill();
    turn_ = tween::DORotate(*rtfs.front(), {-30, -3000, 0}, kTurnSeconds, tween::RotateMode::Beyond360)
                .SetEase(tween::Ease::OutQuad)
                .SetLoops(-1, tween::LoopType::Restart);
}

void Other_1::OnClick() {
    clickCount_ += 1;
    tween::Tweens::Kill(kSwipeTweenId);
    engine::Node* parent = GetNode().Parent();
    if (!parent) {
        return;
    }
    float distance = clickCount_ % 2 == 1 ? kSwipeDistance : -kSwipeDistance;
    tween::DOLocalMoveY(*parent, parent->Rect().LocalPosition().y + distance, kSwipeSeconds).SetId(kSwipeTweenId);
}

} // namespace shell
