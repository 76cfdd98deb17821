#include "platform/engine/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace engine {

RectTransform::ParentSpace RectTransform::Parent() const {
    if (Node* parent = owner_.Parent()) {
        Rect rect = parent->Rect().LocalRect();
        return {rect.Size(), rect.Min()};
    }
    Engine* engine = Engine::CurrentOrNull();
    Vec2 canvas = engine ? engine->CanvasSize() : Vec2{1920, 1080};
    return {canvas, {0, 0}};
}

RectTransform& RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    return *this;
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

RectTransform& RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2::Scale(offset, Vec2{1 - pivot_.x, 1 - pivot_.y});
    return *this;
}

RectTransform& RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2::Scale(offset, pivot_);
    return *this;
}

Vec2 RectTransform::Size() const {
    Vec2 parentSize = Parent().size;
    return Vec2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = Parent().size;
    sizeDelta_ = size - Vec2::Scale(parentSize, anchorMax_ - anchorMin_);
    return *this;
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const {
    ParentSpace parent = Parent();
    Vec2 anchorReference = anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);
    Vec2 position = parent.min + Vec2::Scale(parent.size, anchorReference) + anchoredPosition_;
    return {position.x, position.y, localZ_};
}

RectTransform& RectTransform::SetLocalPosition(Vec3 p) {
    Vec3 current = LocalPosition();
    anchoredPosition_ += Vec2{p.x - current.x, p.y - current.y};
    localZ_ = p.z;
    return *this;
}

Affine2 RectTransform::LocalMatrix() const {
    Vec3 position = LocalPosition();
    float turn = std::cos(rotationY_ * kDegToRad); // a turn about the vertical axis, seen from the front
    return Affine2::Translation(position.XY()) * Affine2::Rotation(rotationZ_ * kDegToRad) *
           Affine2::Scaling({localScale_.x * turn, localScale_.y});
}

Affine2 RectTransform::LocalToWorld() const {
    Affine2 local = LocalMatrix();
    if (Node* parent = owner_.Parent()) {
        return parent->Rect().LocalToWorld() * local;
    }
    return local;
}

Vec3 RectTransform::WorldPosition() const {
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

Vec2 RectTransform::LossyScale() const {
    Vec2 scale{localScale_.x, localScale_.y};
    for (Node* node = owner_.Parent(); node; node = node->Parent()) {
        Vec3 s = node->Rect().localScale_;
        scale = Vec2::Scale(scale, {s.x, s.y});
    }
    return scale;
}

float RectTransform::WorldRotationZ() const {
    float rotation = rotationZ_;
    for (Node* node = owner_.Parent(); node; node = node->Parent()) {
        rotation += node->Rect().rotationZ_;
    }
    return rotation;
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    Rect rect = LocalRect();
    Affine2 m = LocalToWorld();
    out[0] = m.Apply({rect.x, rect.y});
    out[1] = m.Apply({rect.x, rect.YMax()});
    out[2] = m.Apply({rect.XMax(), rect.YMax()});
    out[3] = m.Apply({rect.XMax(), rect.y});
}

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
        return false; // scaled to nothing (a card turned edge-on): nothing to hit
    }
    return LocalRect().Contains(m.Inverse().Apply(world));
}

} // namespace engine
