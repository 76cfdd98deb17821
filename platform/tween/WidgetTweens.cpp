/*
 * Builds tweens for widget properties by giving PropertyTween a getter, a setter, the end value
 * and the duration. The lambdas capture nothing and get the widget as an argument, so they hold no
 * reference of their own to it.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/tween/PropertyTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

namespace tween {

using engine::Color;
using engine::Vec2;

Tween DOColor(ui::Graphic& graphic, Color to, float duration) {
    return detail::PropertyTween<Color>(
        graphic, [](ui::Graphic& g) { return g.Color(); }, [](ui::Graphic& g, Color c) { g.SetColor(c); }, to,
        duration);
}

Tween DOFade(ui::Graphic& graphic, float to, float duration) {
    return detail::PropertyTween<float>(
        graphic, [](ui::Graphic& g) { return g.Color().a; },
        [](ui::Graphic& g, float alpha) { g.SetColor(g.Color().WithAlpha(alpha)); }, to, duration);
}

Tween DOFade(ui::CanvasGroup& group, float to, float duration) {
    // SetAlpha clamps to 0..1, so an ease that overshoots to 1.1 shows as 1.
    return detail::PropertyTween<float>(
        group, [](ui::CanvasGroup& g) { return g.Alpha(); }, [](ui::CanvasGroup& g, float a) { g.SetAlpha(a); }, to,
        duration);
}

Tween DONormalizedPos(ui::ScrollRect& scroll, Vec2 to, float duration) {
    // Both axes are written each time; to leave one axis free, use the single-axis tweens below.
    return detail::PropertyTween<Vec2>(
        scroll, [](ui::ScrollRect& s) { return s.NormalizedPosition(); },
        [](ui::ScrollRect& s, Vec2 p) { s.SetNormalizedPosition(p); }, to, duration);
}

Tween DOHorizontalNormalizedPos(ui::ScrollRect& scroll, float to, float duration) {
    return detail::PropertyTween<float>(
        scroll, [](ui::ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](ui::ScrollRect& s, float x) { s.SetHorizontalNormalizedPosition(x); }, to, duration);
}

Tween DOVerticalNormalizedPos(ui::ScrollRect& scroll, float to, float duration) {
    return detail::PropertyTween<float>(
        scroll, [](ui::ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ui::ScrollRect& s, float y) { s.SetVerticalNormalizedPosition(y); }, to, duration);
}

} // namespace tween
