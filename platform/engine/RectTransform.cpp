/*
 * Turns anchors, pivot, size delta, anchored position, scale and rotation into sizes, matrices and
 * world rectangles. The size and the world matrix are kept and computed only when asked for, each
 * through the parent's value first. Setters store their input, then mark the kept values of this
 * rectangle and its subtree as stale. A change of the canvas is handled apart from that, by a
 * global counter that each rectangle compares with its own copy before using a kept value.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

#include <bit>

namespace engine {
namespace {

// Bumped whenever the roots' parent space may have changed; every kept value from before is stale.
uint32_t g_canvasEpoch = 1;

// Bit for bit, as the layout compares its inputs: a setter that stores the same bits changes nothing.
bool Same(Vec2 a, Vec2 b) {
    // Unlike ==, this treats a NaN as equal to the same NaN, so storing it again causes no new
    // change, while 0 and -0 count as different.
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(Vec3 a, Vec3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

} // namespace

// No tree is walked here: each rectangle drops its kept values in `Refresh` when it sees that the
// counter moved on.
void RectTransform::CanvasChanged() {
    ++g_canvasEpoch;
}

void RectTransform::Refresh() const {
    if (canvasEpoch_ != g_canvasEpoch) {
        canvasEpoch_ = g_canvasEpoch;
        sizeKept_ = false;
        worldKept_ = false;
    }
}

void RectTransform::Invalidate(bool size) {
    // A stale node has a stale subtree, so the walk ends where it meets one.
    if (canvasEpoch_ != g_canvasEpoch || (!worldKept_ && (!size || !sizeKept_))) {
        return;
    }
    worldKept_ = false;
    if (size) {
        sizeKept_ = false;
    }
    for (size_t i = 0; i < owner_.ChildCount(); ++i) {
        owner_.Child(i)->Rect().Invalidate(size);
    }
}

// Values are marked stale before listeners hear of the change, so a listener that reads the
// rectangle gets the new ones.
void RectTransform::Reshaped(bool size) {
    Invalidate(size);
    owner_.NotifyChange(NodeChange::Shape);
}

// The parent's size and its low corner, measured from the parent's pivot: a 200 by 100 parent with
// pivot (0.5, 0.5) gives the corner (-100, -50). A root uses the canvas with its corner at the
// origin, or 1920 by 1080 without an engine.
RectTransform::ParentSpace RectTransform::Parent() const {
    if (Node* parent = owner_.Parent()) {
        Rect rect = parent->Rect().LocalRect();
        return {rect.Size(), rect.Min()};
    }
    Engine* engine = Engine::CurrentOrNull();
    Vec2 canvas = engine ? engine->CanvasSize() : Vec2{1920, 1080};
    return {canvas, {0, 0}};
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    bool same = Same(anchorMin_, min) && Same(anchorMax_, max);
    anchorMin_ = min;
    anchorMax_ = max;
    if (!same) {
        Reshaped(true);
    }
    return *this;
}

template <class T> RectTransform& RectTransform::Store(T& field, T value, Effect effect) {
    bool same = Same(field, value);
    field = value;
    if (!same) {
        if (effect == Effect::Moves) {
            Moved();
        } else {
            Reshaped(effect == Effect::Resizes);
        }
    }
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 v) {
    // A pivot shifts the rectangle around its origin but leaves sizes alone, so only world
    // matrices become stale.
    return Store(pivot_, v, Effect::Reshapes);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 v) {
    return Store(anchoredPosition_, v, Effect::Moves);
}

RectTransform& RectTransform::SetSizeDelta(Vec2 v) {
    return Store(sizeDelta_, v, Effect::Resizes);
}

RectTransform& RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    return SetAnchoredPosition({0, 0});
}

// Distance from the low anchor to the low corner of the rectangle. The parent's size cancels out,
// so it is not needed here.
Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves the low corner and leaves the high one in place. With a size delta of 100, pivot 0.5 and
// position 0, the offsets are -50 and 50; setting -30 gives delta 80 and position 10, so the high
// offset is still 50.
RectTransform& RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - OffsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    return SetAnchoredPosition(anchoredPosition_ + Vec2::Scale(offset, Vec2{1 - pivot_.x, 1 - pivot_.y}));
}

// The mirror case: the low corner stays, so the position moves by the pivot's share of the change.
RectTransform& RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - OffsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    return SetAnchoredPosition(anchoredPosition_ + Vec2::Scale(offset, pivot_));
}

Vec2 RectTransform::Size() const {
    Refresh();
    if (!sizeKept_) {
        // Anchors at 0.25 and 0.75 of a 1000 wide parent span 500, and a delta of 20 makes 520.
        // With both anchors at one point the delta is the size itself.
        size_ = Vec2::Scale(Parent().size, anchorMax_ - anchorMin_) + sizeDelta_;
        sizeKept_ = true;
    }
    return size_;
}

// Solves the formula in `Size` for the delta, so the result holds for the parent's present size; a
// stretched rectangle still follows later changes of the parent.
RectTransform& RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = Parent().size;
    return SetSizeDelta(size - Vec2::Scale(parentSize, anchorMax_ - anchorMin_));
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const {
    ParentSpace parent = Parent();
    // The point between the anchors at the pivot's fraction, from which the anchored position is
    // measured. With anchors 0 and 1, pivot 0.5, a 1000 wide parent whose low corner is at 0 and
    // an anchored position of 10, x is 510.
    Vec2 anchorReference = anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);
    Vec2 position = parent.min + Vec2::Scale(parent.size, anchorReference) + anchoredPosition_;
    return {position.x, position.y, localZ_};
}

RectTransform& RectTransform::SetLocalPosition(Vec3 p) {
    Vec3 current = LocalPosition();
    // Needs no invalidation of its own, as depth is not part of the kept matrix; `WorldPosition`
    // adds it up on each call.
    localZ_ = p.z;
    return SetAnchoredPosition(anchoredPosition_ + Vec2{p.x - current.x, p.y - current.y});
}

RectTransform& RectTransform::SetLocalScale(Vec3 s) {
    return Store(localScale_, s, Effect::Moves);
}

RectTransform& RectTransform::SetRotationZ(float degrees) {
    return Store(rotationZ_, degrees, Effect::Moves);
}

RectTransform& RectTransform::SetRotationY(float degrees) {
    return Store(rotationY_, degrees, Effect::Moves);
}

Affine2 RectTransform::LocalMatrix() const {
    Vec3 position = LocalPosition();
    // Only the width is affected: a turn of 60 degrees halves it, and 180 degrees mirrors it.
    float turn = std::cos(rotationY_ * kDegToRad); // a turn about the vertical axis, seen from the front
    // A point is scaled first, then turned, then moved, so the turn and scale act about the pivot.
    return Affine2::Translation(position.XY()) * Affine2::Rotation(rotationZ_ * kDegToRad) *
           Affine2::Scaling({localScale_.x * turn, localScale_.y});
}

Affine2 RectTransform::LocalToWorld() const {
    Refresh();
    if (!worldKept_) {
        Affine2 local = LocalMatrix();
        if (Node* parent = owner_.Parent()) {
            // Recursion up to the root also fills the ancestors' kept matrices, which the early
            // stop in `Invalidate` relies on.
            world_ = parent->Rect().LocalToWorld() * local;
        } else {
            world_ = local;
        }
        worldKept_ = true;
    }
    return world_;
}

Vec3 RectTransform::WorldPosition() const {
    // The pivot is the local origin, so this is where the pivot lands. Depth is a plain sum over
    // the ancestors, untouched by their scales.
    Vec2 p = LocalToWorld().Apply({0, 0});
    float z = localZ_;
    for (Node* node = owner_.Parent(); node; node = node->Parent()) {
        z += node->Rect().localZ_;
    }
    return {p.x, p.y, z};
}

RectTransform& RectTransform::SetWorldPosition(Vec3 p) {
    Vec2 local = p.XY();
    float parentZ = 0;
    if (Node* parent = owner_.Parent()) {
        local = parent->Rect().WorldToLocal().Apply(p.XY());
        parentZ = parent->Rect().WorldPosition().z;
    }
    return SetLocalPosition({local.x, local.y, p.z - parentZ});
}

// A product per axis that takes no account of rotations between the levels.
Vec2 RectTransform::LossyScale() const {
    Vec2 scale{localScale_.x, localScale_.y};
    for (Node* node = owner_.Parent(); node; node = node->Parent()) {
        Vec3 s = node->Rect().localScale_;
        scale = Vec2::Scale(scale, {s.x, s.y});
    }
    return scale;
}

// A plain sum, not wrapped: 300 under 100 gives 400.
float RectTransform::WorldRotationZ() const {
    float rotation = rotationZ_;
    for (Node* node = owner_.Parent(); node; node = node->Parent()) {
        rotation += node->Rect().rotationZ_;
    }
    return rotation;
}

// Goes round the rectangle from its low corner, first along y. `out` must have room for four
// points.
void RectTransform::WorldCorners(Vec2 out[4]) const {
    Rect rect = LocalRect();
    Affine2 m = LocalToWorld();
    out[0] = m.Apply({rect.x, rect.y});
    out[1] = m.Apply({rect.x, rect.YMax()});
    out[2] = m.Apply({rect.XMax(), rect.YMax()});
    out[3] = m.Apply({rect.XMax(), rect.y});
}

// The upright box around the four corners, so it grows with a turn: a square of side 100 turned by
// 45 degrees gives about 141 by 141.
Rect RectTransform::WorldRect() const {
    Vec2 corners[4];
    WorldCorners(corners);
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Affine2 m = LocalToWorld();
    // cos(90°) is not exactly 0 in floats, so a rect turned edge-on keeps a tiny determinant.
    if (std::abs(m.Determinant()) < 1e-9f) {
        return false; // scaled to nothing (a picture turned edge-on): nothing to hit
    }
    // The point is taken back into local space, which makes the test exact for turned rectangles
    // where `WorldRect` would be too wide.
    return LocalRect().Contains(m.Inverse().Apply(world));
}

} // namespace engine
