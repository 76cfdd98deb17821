#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace ui {
class CanvasGroup;
class Graphic;
class ScrollRect;
} // namespace ui

namespace tween {

// Tweens of widgets. The widget is the target: destroying it ends them quietly, and the lookups by target
// find them under it.

// The colour of an image, a text or any other graphic, alpha included.
Tween DOColor(ui::Graphic& graphic, engine::Color to, float duration);
// The alpha of a graphic's colour; the other channels keep what they have at each write.
Tween DOFade(ui::Graphic& graphic, float to, float duration);
// The alpha of a canvas group, which fades everything below it.
Tween DOFade(ui::CanvasGroup& group, float to, float duration);

// The normalized scroll position (0..1 per axis; y 1 is the top).
Tween DONormalizedPos(ui::ScrollRect& scroll, engine::Vec2 to, float duration);
Tween DOHorizontalNormalizedPos(ui::ScrollRect& scroll, float to, float duration);
Tween DOVerticalNormalizedPos(ui::ScrollRect& scroll, float to, float duration);

} // namespace tween
