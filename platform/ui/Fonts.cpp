/*
 * Owns the font metrics in use, starting with the headless ones and returning to them when given
 * null, so metrics_ always holds an object.
 */
#include "platform/ui/Fonts.h"

#include "platform/engine/Engine.h"
#include "platform/ui/HeadlessFontMetrics.h"

namespace ui {

Fonts::Fonts(engine::Engine& /*engine*/) : metrics_(std::make_unique<HeadlessFontMetrics>()) {}

void Fonts::SetMetrics(std::unique_ptr<FontMetrics> metrics) {
    metrics_ = metrics ? std::move(metrics) : std::make_unique<HeadlessFontMetrics>();
    // Sizes measured under an earlier number may no longer hold.
    ++generation_;
}

Fonts& Fonts::Current() {
    return engine::Engine::Current().Service<Fonts>();
}

} // namespace ui
