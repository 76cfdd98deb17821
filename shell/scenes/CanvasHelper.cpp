#include "shell/scenes/CanvasHelper.h"

#include "core/util/GameTextHelper.h"
#include "platform/engine/Engine.h"

namespace shell {

float CanvasHelper::MatchFor(double screenAspect) {
    return screenAspect <= static_cast<double>(kWidestMatchedByWidth) ? 0.0f : 1.0f;
}

void CanvasHelper::Awake() {
    engine::Engine::Current().SetMatchWidthOrHeight(MatchFor(core::GameTextHelper::ScreenAspect()));
}

} // namespace shell
