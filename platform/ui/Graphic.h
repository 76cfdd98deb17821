#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

// Anything drawn on the canvas: an image, a text, a line. Its colour (with alpha) is what screens and tweens
// set; the tint is a second multiplier owned by the widgets (a button's pressed tint, a toggle's check mark
// fading out), so a tween of the colour and a widget's state never overwrite each other.
class Graphic : public engine::Component {
public:
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }

    engine::Color TintColor() const { return tint_; }
    void SetTintColor(engine::Color tint) { tint_ = tint; }

    // Catches pointer rays: a press on it goes to it (or to the nearest ancestor that handles the event) and
    // nothing behind it receives the press.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Whether a canvas point falls on this graphic; the rectangle by default.
    virtual bool ContainsPoint(engine::Vec2 canvasPoint) const;

    // Sizes the rectangle to the graphic's own content where it has one (an image's sprite); otherwise nothing.
    virtual void SetNativeSize() {}

    // Colour × tint.
    engine::Color TintedColor() const;
    // The colour as drawn: colour × tint × the alpha of the canvas groups above.
    engine::Color DrawnColor() const;

protected:
    Graphic() = default;

private:
    engine::Color color_ = engine::Color::White();
    engine::Color tint_ = engine::Color::White();
    bool raycastTarget_ = true;
};

} // namespace ui
