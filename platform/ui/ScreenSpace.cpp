#include "platform/ui/ScreenSpace.h"

#include "platform/engine/Engine.h"

#include <cmath>

namespace ui::ScreenSpace {

engine::Vec2 ScreenToWorldPoint(engine::Vec2 screen) {
    return engine::Engine::Current().ScreenToCanvas(screen);
}

engine::Vec2 WorldToScreenPoint(engine::Vec3 world) {
    return engine::Engine::Current().CanvasToScreen(world.XY());
}

bool ScreenToLocalPoint(const engine::RectTransform& rect, engine::Vec2 screen, engine::Vec2& local) {
    engine::Affine2 toWorld = rect.LocalToWorld();
    // A rect turned edge-on keeps a sliver of a scale from the cosine; it has no inside to map to.
    if (std::fabs(toWorld.Determinant()) < 1e-6f) {
        return false;
    }
    local = toWorld.Inverse().Apply(ScreenToWorldPoint(screen));
    return true;
}

bool RectContainsScreenPoint(const engine::RectTransform& rect, engine::Vec2 screen) {
    return rect.ContainsWorldPoint(ScreenToWorldPoint(screen));
}

} // namespace ui::ScreenSpace
