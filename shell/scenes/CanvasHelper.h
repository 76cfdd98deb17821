#pragma once

#include "platform/engine/Component.h"

namespace shell {

// Scales the canvas to the screen: by its width on screens up to 16:9, by its height on wider ones, so the
// 1920 × 1080 layouts always fit.
class CanvasHelper : public engine::Component {
public:
    static constexpr float kWidestMatchedByWidth = 16.0f / 9.0f; // 1.7777778 in single precision

    // 0 (match the width) or 1 (match the height) for a screen aspect, cut to two decimals.
    static float MatchFor(double screenAspect);

protected:
    void Awake() override;
};

} // namespace shell
