/*
 * Holds an optional pixel rectangle, falls back to the engine's screen size at each request while
 * none is set, and converts the result to canvas units on demand.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace ui {

engine::Rect SafeArea::Pixels() const {
    if (set_) {
        return *set_;
    }
    engine::Vec2 screen = engine_.ScreenSize();
    return {0, 0, screen.x, screen.y};
}

engine::Rect SafeArea::InCanvas() const {
    engine::Rect pixels = Pixels();
    engine::Vec2 min = engine_.ScreenToCanvas(pixels.Min());
    engine::Vec2 size = engine_.ScreenToCanvas(pixels.Size());
    return {min.x, min.y, size.x, size.y};
}

void SafeArea::Set(engine::Rect pixels) {
    // Negated so that a NaN size, for which each comparison is false, is refused too.
    if (!(pixels.width >= 0 && pixels.height >= 0)) {
        engine::Log::Warning("Safe area ignored: its size is negative or not a number");
        return;
    }
    if (set_ && *set_ == pixels) {
        return;
    }
    set_ = pixels;
    changed.Invoke(pixels);
}

SafeArea& SafeArea::Current() {
    return engine::Engine::Current().Service<SafeArea>();
}

} // namespace ui
