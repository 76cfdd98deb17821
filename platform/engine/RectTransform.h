#pragma once

#include "platform/engine/Math.h"

#include <cstdint>

namespace engine {

class Node;

// The place of a node on the canvas, as the screens describe it: anchors in the parent's rectangle, a pivot, an
// anchored position and a size delta, plus a local scale (a negative x mirrors), a z rotation and a rotation
// about the vertical axis (drawn as an x scale of cos θ). Canvas space has y upwards and its origin at the
// lower-left corner; "world" positions are canvas pixels. Every node owns exactly one.
//
// The size and the map to canvas space are kept between changes: a change marks them stale on the node and its
// subtree, and the next read works them out again from the parent's.
class RectTransform {
public:
    explicit RectTransform(Node& owner) : owner_(owner) {}

    Node& GetNode() const { return owner_; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    // The setters return the transform, so a placement reads as one line:
    //     rect.SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetAnchoredPosition({40, -40});
    RectTransform& SetAnchorMin(Vec2 v) { return SetAnchors(v, anchorMax_); }
    RectTransform& SetAnchorMax(Vec2 v) { return SetAnchors(anchorMin_, v); }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 v);
    RectTransform& SetAnchoredPosition(Vec2 v);
    RectTransform& SetSizeDelta(Vec2 v);

    // Fills the parent: anchors 0..1, no size delta, no offset.
    RectTransform& Stretch();

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    RectTransform& SetOffsetMin(Vec2 v);
    RectTransform& SetOffsetMax(Vec2 v);

    // The node's size in its own units (before scale), and its rectangle relative to its pivot.
    Vec2 Size() const;
    RectTransform& SetSize(Vec2 size); // changes the size delta so that Size() becomes `size`
    Rect LocalRect() const;

    // Position of the pivot in the parent's space (relative to the parent's pivot), z kept separately.
    Vec3 LocalPosition() const;
    RectTransform& SetLocalPosition(Vec3 p);

    Vec3 LocalScale() const { return localScale_; }
    RectTransform& SetLocalScale(Vec3 s);
    float RotationZ() const { return rotationZ_; } // degrees, may go beyond 360
    float RotationY() const { return rotationY_; } // degrees, about the vertical axis
    RectTransform& SetRotationZ(float degrees);
    RectTransform& SetRotationY(float degrees);

    // Canvas-space position of the pivot, with the z of the local positions summed.
    Vec3 WorldPosition() const;
    RectTransform& SetWorldPosition(Vec3 p);
    Vec2 LossyScale() const;
    float WorldRotationZ() const;

    // Maps from this node's local space (pivot at the origin) to canvas space, and back.
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // The four corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec2 out[4]) const;
    // Bounding box of the corners in canvas space.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // The parent's size and lower-left corner in the parent's space; the canvas for a root.
    struct ParentSpace {
        Vec2 size;
        Vec2 min;
    };
    ParentSpace Parent() const;

    // Marks what every rectangle keeps as stale: the canvas changed, or the engine whose canvas the roots fill.
    static void CanvasChanged();

private:
    friend class Engine;
    friend class Node;

    // What a stored value changes: where the node and its subtree are, its rectangle (a pivot), or its size too.
    enum class Effect { Moves, Reshapes, Resizes };
    template <class T> RectTransform& Store(T& field, T value, Effect effect);
    Affine2 LocalMatrix() const;
    // Marks the kept values of this node and its subtree stale: the world maps, and with `size` the sizes too.
    void Invalidate(bool size);
    void Moved() { Invalidate(false); }
    void Reshaped(bool size);
    void Refresh() const;

    Node& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    float localZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
    float rotationY_ = 0;

    // Kept values. A stale node has a stale subtree: a value is only worked out after its parent's.
    mutable Vec2 size_;
    mutable Affine2 world_;
    mutable bool sizeKept_ = false;
    mutable bool worldKept_ = false;
    mutable uint32_t canvasEpoch_ = 0;
};

} // namespace engine
