/*
 * Moves a content node inside a view node by changing its anchored position. Bounds of both are
 * compared in the view's local space, and OffsetFor turns them into the correction that brings the
 * content back into range. Drag and wheel events move the content at once, while LateUpdate does
 * the work over time: spring-back, gliding, measuring the drag speed and raising the change event.
 * The drag handlers rely on OnBeginDrag having stored the start positions, and velocity_ carries
 * the speed of a drag over into the glide after it.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ui/ScreenSpace.h"

#include <cmath>

namespace ui {
namespace {

float& On(engine::Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(engine::Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged beyond its edge follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would lead to a division by zero below.
    if (viewSize <= 0) {
        return 0;
    }
    // Approaches viewSize but never reaches it. With a view of 200, a pull of 100 gives (1 - 1 /
    // 1.275) * 200, about 43.
    float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

} // namespace

engine::Node& ScrollRect::ViewNode() const {
    engine::Node* viewport = viewport_.Get();
    return viewport ? *viewport : GetNode();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    engine::Rect rect = ViewNode().Rect().LocalRect();
    return {rect.Min(), rect.Max()};
}

// Takes the box around all four corners, so a rotated or scaled content is still measured along
// the view's axes. Without content it equals the view, which leaves nothing to scroll.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    engine::Node* content = content_.Get();
    if (!content) {
        return ViewBounds();
    }
    engine::Vec2 corners[4];
    content->Rect().WorldCorners(corners);
    const engine::RectTransform& view = ViewNode().Rect();
    Bounds bounds{view.InverseTransformPoint(corners[0]), view.InverseTransformPoint(corners[0])};
    for (const engine::Vec2& corner : corners) {
        engine::Vec2 p = view.InverseTransformPoint(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    engine::Vec2 viewSize = ViewBounds().Size();
    engine::Vec2 pivot = content->Rect().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(viewSize, axis) - At(bounds.Size(), axis);
        if (excess > 0) {
            // The pivot decides which side grows. Content from 40 to 100 in a view from 0 to 100
            // has an excess of 40; with pivot 1 the minimum drops to 0 and the top edge stays at
            // 100.
            On(bounds.min, axis) -= excess * At(pivot, axis);
            On(bounds.max, axis) = At(bounds.min, axis) + At(viewSize, axis);
        }
    }
    return bounds;
}

// Tells which share of the hidden length lies before the view's minimum edge. With the view at 0
// to 100 and content at -50 to 250, 200 units are hidden and 50 of them lie before it, giving
// 0.25. The result leaves 0..1 while the content is pulled past an edge.
float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // With almost nothing hidden the division would be meaningless, so the answer is one end or
    // the other.
    if (hidden <= 0.001f) {
        return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    }
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    engine::Node* content = content_.Get();
    if (!content) {
        return;
    }
    Bounds bounds = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // The inverse of NormalizedOnAxis: 0.25 of 200 hidden units puts the content's minimum 50
    // below the view's. This writes the position directly instead of through MoveContentTo, so it
    // also works on an axis that is locked for dragging.
    float targetMin = At(view.min, axis) - value * hidden;
    float move = targetMin - At(bounds.min, axis);
    if (std::fabs(move) > 0.01f) {
        engine::Vec2 position = content->Rect().AnchoredPosition();
        On(position, axis) += move;
        content->Rect().SetAnchoredPosition(position);
    }
    // Otherwise a glide still running would carry the content away from the position just set.
    On(velocity_, axis) = 0;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(1, value);
}

void ScrollRect::SetNormalizedPosition(engine::Vec2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

// A locked axis gets no correction. With the view at 0 to 100 and content at -50 to 250, a delta
// of 70 puts the minimum at 20, so the offset is -20. Since ContentBounds is at least as large as
// the view, a gap can open on one side only.
engine::Vec2 ScrollRect::OffsetFor(engine::Vec2 delta) const {
    engine::Vec2 offset;
    if (movementType_ == ui::MovementType::Unrestricted) {
        return offset;
    }
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) {
            continue;
        }
        float lo = At(content.min, axis) + At(delta, axis);
        float hi = At(content.max, axis) + At(delta, axis);
        if (lo > At(view.min, axis)) {
            On(offset, axis) = At(view.min, axis) - lo;
        } else if (hi < At(view.max, axis)) {
            On(offset, axis) = At(view.max, axis) - hi;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(engine::Vec2 position) {
    engine::Node* content = content_.Get();
    if (!content) {
        return;
    }
    engine::Vec2 current = content->Rect().AnchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (position != current) {
        content->Rect().SetAnchoredPosition(position);
    }
}

bool ScrollRect::ViewportPointFromScreen(engine::Vec2 screen, engine::Vec2& local) const {
    return ScreenSpace::ScreenToLocalPoint(ViewNode().Rect(), screen, local);
}

// A press stops a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    engine::Node* content = content_.Get();
    // The last test also stores pointerStart_. If any test fails, dragging_ keeps its value and
    // contentStart_ is not touched.
    if (!content || !IsActiveAndEnabled() || !ViewportPointFromScreen(data.screenPosition, pointerStart_)) {
        return;
    }
    contentStart_ = content->Rect().AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    engine::Node* content = content_.Get();
    engine::Vec2 local;
    if (!dragging_ || !content || !IsActiveAndEnabled() || !ViewportPointFromScreen(data.screenPosition, local)) {
        return;
    }
    // Measured from the start of the drag rather than from the last event, so corrections made on
    // the way do not add up.
    engine::Vec2 position = contentStart_ + (local - pointerStart_);
    engine::Vec2 offset = OffsetFor(position - content->Rect().AnchoredPosition());
    // Puts the content exactly on the edge. The elastic case then gives back a damped part of the
    // overshoot: 20 too far in a view of 100 ends about 9.9 past the edge.
    position += offset;
    if (movementType_ == ui::MovementType::Elastic) {
        engine::Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0) {
                On(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
            }
        }
    }
    MoveContentTo(position);
}

// Leaves velocity_ alone, so that LateUpdate can glide on with the speed of the drag.
void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& /*data*/, engine::Vec2 scrollDelta) {
    engine::Node* content = content_.Get();
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    // A wheel turned up (positive y) shows what is above: the content moves down.
    engine::Vec2 delta{scrollDelta.x, -scrollDelta.y};
    // When only one axis scrolls, a gesture mainly along the other one is redirected to it.
    if (vertical_ && !horizontal_ && std::fabs(delta.x) > std::fabs(delta.y)) {
        delta = {0, delta.x};
    } else if (horizontal_ && !vertical_ && std::fabs(delta.y) > std::fabs(delta.x)) {
        delta = {delta.y, 0};
    }
    engine::Vec2 position = content->Rect().AnchoredPosition() + delta * scrollSensitivity_;
    // An elastic content may pass its edge here; LateUpdate brings it back.
    if (movementType_ == ui::MovementType::Clamped) {
        position += OffsetFor(position - content->Rect().AnchoredPosition());
    }
    MoveContentTo(position);
}

void ScrollRect::OnEnable() {
    // Forgets the last position, so a move made while disabled is reported neither as a change nor
    // as drag speed.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate(float deltaTime) {
    engine::Node* content = content_.Get();
    if (!content) {
        return;
    }
    engine::RectTransform& rect = content->Rect();
    // The speed below divides by deltaTime; the change check at the end runs even for a zero step.
    if (deltaTime > 0) {
        engine::Vec2 offset = OffsetFor({});
        if (!dragging_ && (offset != engine::Vec2{} || velocity_ != engine::Vec2{})) {
            engine::Vec2 position = rect.AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == ui::MovementType::Elastic && At(offset, axis) != 0) {
                    // Springs back, most of the way within the elasticity's time.
                    float keep = std::exp(-deltaTime / std::max(elasticity_, 0.001f));
                    float remaining = At(offset, axis) * keep;
                    On(position, axis) += std::fabs(remaining) < 0.5f ? At(offset, axis) : At(offset, axis) - remaining;
                    On(velocity_, axis) = 0;
                } else if (inertia_) {
                    // The power makes the decay independent of the frame rate: at 0.135 a speed of
                    // 1000 is 135 after one second, however many frames that took.
                    On(velocity_, axis) *= std::pow(decelerationRate_, deltaTime);
                    if (std::fabs(At(velocity_, axis)) < 1) {
                        On(velocity_, axis) = 0;
                    }
                    On(position, axis) += At(velocity_, axis) * deltaTime;
                } else {
                    On(velocity_, axis) = 0;
                }
            }
            if (movementType_ == ui::MovementType::Clamped) {
                position += OffsetFor(position - rect.AnchoredPosition());
            }
            MoveContentTo(position);
        }
        if (dragging_ && inertia_ && hasPrevious_) {
            engine::Vec2 newVelocity = (rect.AnchoredPosition() - previousContentPosition_) / deltaTime;
            // Smooths the speed over several frames, so one uneven frame does not decide the
            // glide: a step of 0.02 seconds takes over 20% of the new value.
            velocity_ = engine::Lerp(velocity_, newVelocity, std::min(1.0f, deltaTime * 10));
        }
    }
    engine::Vec2 size = rect.Size();
    bool moved = hasPrevious_ && (rect.AnchoredPosition() != previousContentPosition_ || size != previousContentSize_);
    // Stored before the event is raised, so a listener that moves the content causes another event
    // in the next frame.
    previousContentPosition_ = rect.AnchoredPosition();
    previousContentSize_ = size;
    hasPrevious_ = true;
    if (moved) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

} // namespace ui
