#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"

namespace ui {

// Conversions between screen pixels (what the window and the pointer report), canvas units (the "world" space of
// the nodes) and a node's own space, on the current engine's canvas.
namespace ScreenSpace {

engine::Vec2 ScreenToWorldPoint(engine::Vec2 screen);
engine::Vec2 WorldToScreenPoint(engine::Vec3 world);
// The screen point in the rect's local space (its pivot at the origin); false when the rect is squashed flat.
bool ScreenToLocalPoint(const engine::RectTransform& rect, engine::Vec2 screen, engine::Vec2& local);
bool RectContainsScreenPoint(const engine::RectTransform& rect, engine::Vec2 screen);

} // namespace ScreenSpace
} // namespace ui
