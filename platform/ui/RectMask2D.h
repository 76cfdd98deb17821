#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Clips the drawing and the hit testing of its node's subtree to the node's rectangle, without a graphic of its
// own.
class RectMask2D : public engine::Component {};

} // namespace ui
