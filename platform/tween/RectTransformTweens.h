#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace engine {
class Node;
}

namespace tween {

// Tweens of a node's rectangle (its RectTransform). The node is the target: destroying it ends them quietly,
// and Tweens::Kill(node) and the other lookups find them. Positions are in the units of the property: anchored
// and local positions in the parent's space, world positions in canvas pixels (y up).

Tween DOAnchorPos(engine::Node& node, engine::Vec2 to, float duration);
Tween DOAnchorPosX(engine::Node& node, float to, float duration);
Tween DOAnchorPosY(engine::Node& node, float to, float duration);
Tween DOLocalMove(engine::Node& node, engine::Vec3 to, float duration);
Tween DOLocalMoveX(engine::Node& node, float to, float duration);
Tween DOLocalMoveY(engine::Node& node, float to, float duration);
Tween DOMove(engine::Node& node, engine::Vec3 to, float duration);
Tween DOMoveX(engine::Node& node, float to, float duration);
Tween DOMoveY(engine::Node& node, float to, float duration);

Tween DOSizeDelta(engine::Node& node, engine::Vec2 to, float duration);
Tween DOPivot(engine::Node& node, engine::Vec2 to, float duration);
Tween DOAnchorMin(engine::Node& node, engine::Vec2 to, float duration);
Tween DOAnchorMax(engine::Node& node, engine::Vec2 to, float duration);

// A uniform scale sets all three axes.
Tween DOScale(engine::Node& node, float to, float duration);
Tween DOScale(engine::Node& node, engine::Vec3 to, float duration);
Tween DOScaleX(engine::Node& node, float to, float duration);
Tween DOScaleY(engine::Node& node, float to, float duration);

// Rotations in degrees: about the screen's axis (z) and about the vertical axis (y). By default they turn
// through every degree between, full turns beyond 360 included; RotateMode::Shortest takes the short way round.
Tween DORotateZ(engine::Node& node, float degrees, float duration, RotateMode mode = RotateMode::Beyond360);
Tween DORotateY(engine::Node& node, float degrees, float duration, RotateMode mode = RotateMode::Beyond360);
// Both at once, from Euler angles; a rectangle has no rotation about x, so `degrees.x` is not used.
Tween DORotate(engine::Node& node, engine::Vec3 degrees, float duration, RotateMode mode = RotateMode::Beyond360);

// Effects on the world position and the scale; each ends back where it began. A single strength shakes both
// axes of the screen.
Tween DOShakePosition(engine::Node& node, float duration, engine::Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(engine::Node& node, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(engine::Node& node, float duration, engine::Vec3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(engine::Node& node, float duration, float strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOPunchPosition(engine::Node& node, engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(engine::Node& node, engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Jumps to a world position in `jumps` hops of `height` canvas pixels.
Tween DOJump(engine::Node& node, engine::Vec3 to, float height, int jumps, float duration);

} // namespace tween
