#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace ui {

// A line drawn through points (in the node's local space) with a thickness, in the graphic's colour: pay lines
// and charts. A line is drawn over other widgets, so it does not catch rays unless asked to.
class Polyline : public Graphic {
public:
    Polyline() { SetRaycastTarget(false); }

    const std::vector<engine::Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<engine::Vec2> points) { points_ = std::move(points); }
    float Thickness() const { return thickness_; }
    void SetThickness(float thickness) { thickness_ = thickness; }

private:
    std::vector<engine::Vec2> points_;
    float thickness_ = 4;
};

} // namespace ui
