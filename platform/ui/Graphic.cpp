/*
 * Reduces a graphic to what drawing and hit testing ask of it, with the canvas groups' alpha
 * looked up again at each call of DrawnColor.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace ui {

bool Graphic::ContainsPoint(engine::Vec2 canvasPoint) const {
    return Rect().ContainsWorldPoint(canvasPoint);
}

engine::Color Graphic::TintedColor() const {
    return color_ * tint_;
}

engine::Color Graphic::DrawnColor() const {
    engine::Color tinted = TintedColor();
    return tinted.WithAlpha(tinted.a * CanvasGroup::AlphaAt(GetNode()));
}

} // namespace ui
