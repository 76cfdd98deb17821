#pragma once

#include <functional>

namespace tween {

// The standard easing curves (Robert Penner's set). Every curve maps 0 to 0 and 1 to 1 exactly; between them
// Back and Elastic overshoot, so a value may leave [0, 1] on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A curve of one's own: progress in [0, 1] to eased progress. It is used as given, end points included.
using EaseFunction = std::function<float(float)>;

// The eased value of `t`; t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

} // namespace tween
