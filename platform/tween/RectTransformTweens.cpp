/*
 * Turns each rectangle tween into a choice of property plus a target value. The small property
 * structs give a uniform static Get and Set over RectTransform, Axis narrows one of them to a
 * single float, and Whole hands the result to PropertyTween. Shakes, punches and jumps take the
 * other path, EffectOn, which builds an effect core around the same Get and Set. On both paths the
 * node is held through a Ref and becomes the tween's target.
 */
#include "platform/tween/RectTransformTweens.h"

#include "platform/engine/Node.h"
#include "platform/tween/EffectTweens.h"
#include "platform/tween/PropertyTween.h"

#include <cmath>
#include <memory>

namespace tween {
namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// A tween of one property of the node's rectangle.
template <class Property>
Tween Whole(engine::Node& node, typename Property::Value to, float duration,
            typename detail::ValueTween<typename Property::Value>::EndRule endRule = nullptr) {
    using Value = typename Property::Value;
    // The lambdas capture nothing and look up Rect() on each call, so no pointer to the rectangle
    // is kept between frames.
    return detail::PropertyTween<Value>(
        node, [](engine::Node& n) { return Property::Get(n.Rect()); },
        [](engine::Node& n, Value value) { Property::Set(n.Rect(), value); }, to, duration, std::move(endRule));
}

// One axis (0 x, 1 y) of a property; the other axes keep what they have at each write.
template <class Property, int axis> struct Axis {
    using Value = float;
    // Returns a reference so that Get can read the component and Set can assign to it through the
    // same function. Any axis other than 0 means y.
    static float& Pick(typename Property::Value& v) {
        if constexpr (axis == 0) {
            return v.x;
        } else {
            return v.y;
        }
    }
    static float Get(const RectTransform& r) {
        typename Property::Value whole = Property::Get(r);
        return Pick(whole);
    }
    static void Set(RectTransform& r, float value) {
        // The whole value is read afresh for every write, which lets an x tween and a y tween of
        // one property run together. With the position at (10, 20), writing x = 15 stores (15,
        // 20), and a y written by another tween in the meantime survives.
        typename Property::Value whole = Property::Get(r);
        Pick(whole) = value;
        Property::Set(r, whole);
    }
};
template <class Property> using AxisX = Axis<Property, 0>;
template <class Property> using AxisY = Axis<Property, 1>;

// Each property of the rectangle a tween can move, by its getter and setter.
#define CASINO_RECT_PROPERTY(Name, Type, getter, setter)                                                               \
    struct Name {                                                                                                      \
        using Value = Type;                                                                                            \
        static Type Get(const RectTransform& r) { return r.getter(); }                                                 \
        static void Set(RectTransform& r, Type v) { r.setter(v); }                                                     \
    }
// Value decides which ValueTween is instantiated, so it must be a type the tween core can
// interpolate. Axis also needs it to have x and y, which rules out the two float rotations.
CASINO_RECT_PROPERTY(AnchoredPosition, Vec2, AnchoredPosition, SetAnchoredPosition);
CASINO_RECT_PROPERTY(LocalPosition, Vec3, LocalPosition, SetLocalPosition);
CASINO_RECT_PROPERTY(WorldPosition, Vec3, WorldPosition, SetWorldPosition);
CASINO_RECT_PROPERTY(SizeDelta, Vec2, SizeDelta, SetSizeDelta);
CASINO_RECT_PROPERTY(Pivot, Vec2, Pivot, SetPivot);
CASINO_RECT_PROPERTY(AnchorMin, Vec2, AnchorMin, SetAnchorMin);
CASINO_RECT_PROPERTY(AnchorMax, Vec2, AnchorMax, SetAnchorMax);
CASINO_RECT_PROPERTY(LocalScale, Vec3, LocalScale, SetLocalScale);
CASINO_RECT_PROPERTY(RotationZ, float, RotationZ, SetRotationZ);
CASINO_RECT_PROPERTY(RotationY, float, RotationY, SetRotationY);
#undef CASINO_RECT_PROPERTY

// The two rotations as one value (y, z), so both turns share one timeline.
struct RotationYZ {
    using Value = Vec2;
    // The y rotation travels in the vector's x and the z rotation in its y. Set and DORotate must
    // keep to the same packing.
    static Vec2 Get(const RectTransform& r) { return {r.RotationY(), r.RotationZ()}; }
    static void Set(RectTransform& r, Vec2 yz) {
        r.SetRotationY(yz.x);
        r.SetRotationZ(yz.y);
    }
};

// Effect cores take their getter, setter and duration first and their own settings after, so
// `args` must follow the order of the Effect constructor. The setter takes a Vec3, so Property has
// to be a Vec3 property such as WorldPosition or LocalScale.
template <class Effect, class Property, class... Args>
Tween EffectOn(engine::Node& node, float duration, Args... args) {
    engine::Ref<engine::Node> ref(node);
    auto core = std::make_shared<Effect>([ref] { return Property::Get(ref->Rect()); },
                                         [ref](Vec3 value) { Property::Set(ref->Rect(), value); }, duration, args...);
    return detail::Adopt(core, node);
}

// std::remainder brings the difference into -180 to 180, and adding it to the start keeps the turn
// continuous. From 350 to 10 the difference is -340, the remainder 20 and the result 370, so the
// node turns 20 degrees onwards instead of 340 back. The result may therefore lie outside 0 to
// 360.
float ShortestAngle(float start, float end) {
    return start + std::remainder(end - start, 360.0f);
}

// The rule needs the start angle, which is not known when the tween is made, so it is passed along
// as a function instead of being applied to the end value here.
detail::ValueTween<float>::EndRule AngleRule(RotateMode mode) {
    if (mode == RotateMode::Shortest) {
        return ShortestAngle;
    }
    return nullptr;
}

// Depth gets no strength, so a shake from a single number stays in the screen plane, and a scale
// shake leaves the z scale alone.
Vec3 ScreenStrength(float strength) {
    return {strength, strength, 0};
}

} // namespace

Tween DOAnchorPos(engine::Node& node, Vec2 to, float duration) {
    return Whole<AnchoredPosition>(node, to, duration);
}
Tween DOAnchorPosX(engine::Node& node, float to, float duration) {
    return Whole<AxisX<AnchoredPosition>>(node, to, duration);
}
Tween DOAnchorPosY(engine::Node& node, float to, float duration) {
    return Whole<AxisY<AnchoredPosition>>(node, to, duration);
}
Tween DOLocalMove(engine::Node& node, Vec3 to, float duration) {
    return Whole<LocalPosition>(node, to, duration);
}
Tween DOLocalMoveX(engine::Node& node, float to, float duration) {
    return Whole<AxisX<LocalPosition>>(node, to, duration);
}
Tween DOLocalMoveY(engine::Node& node, float to, float duration) {
    return Whole<AxisY<LocalPosition>>(node, to, duration);
}
Tween DOMove(engine::Node& node, Vec3 to, float duration) {
    return Whole<WorldPosition>(node, to, duration);
}
Tween DOMoveX(engine::Node& node, float to, float duration) {
    return Whole<AxisX<WorldPosition>>(node, to, duration);
}
Tween DOMoveY(engine::Node& node, float to, float duration) {
    return Whole<AxisY<WorldPosition>>(node, to, duration);
}
Tween DOSizeDelta(engine::Node& node, Vec2 to, float duration) {
    return Whole<SizeDelta>(node, to, duration);
}
Tween DOPivot(engine::Node& node, Vec2 to, float duration) {
    return Whole<Pivot>(node, to, duration);
}
Tween DOAnchorMin(engine::Node& node, Vec2 to, float duration) {
    return Whole<AnchorMin>(node, to, duration);
}
Tween DOAnchorMax(engine::Node& node, Vec2 to, float duration) {
    return Whole<AnchorMax>(node, to, duration);
}
// The number is spread over z as well, unlike ScreenStrength, which leaves z at 0.
Tween DOScale(engine::Node& node, float to, float duration) {
    return Whole<LocalScale>(node, Vec3{to, to, to}, duration);
}
Tween DOScale(engine::Node& node, Vec3 to, float duration) {
    return Whole<LocalScale>(node, to, duration);
}
Tween DOScaleX(engine::Node& node, float to, float duration) {
    return Whole<AxisX<LocalScale>>(node, to, duration);
}
Tween DOScaleY(engine::Node& node, float to, float duration) {
    return Whole<AxisY<LocalScale>>(node, to, duration);
}

Tween DORotateZ(engine::Node& node, float degrees, float duration, RotateMode mode) {
    return Whole<RotationZ>(node, degrees, duration, AngleRule(mode));
}

Tween DORotateY(engine::Node& node, float degrees, float duration, RotateMode mode) {
    return Whole<RotationY>(node, degrees, duration, AngleRule(mode));
}

// Both angles go into one Vec2 tween, so a single handle, ease and set of callbacks covers the two
// turns.
Tween DORotate(engine::Node& node, Vec3 degrees, float duration, RotateMode mode) {
    detail::ValueTween<Vec2>::EndRule rule;
    if (mode == RotateMode::Shortest) {
        // Each angle finds its own short way, so the two may turn in opposite directions. Here x
        // holds the y rotation and y the z rotation, as in RotationYZ.
        rule = [](Vec2 start, Vec2 end) { return Vec2{ShortestAngle(start.x, end.x), ShortestAngle(start.y, end.y)}; };
    }
    return Whole<RotationYZ>(node, Vec2{degrees.y, degrees.z}, duration, std::move(rule));
}

// The duration moves ahead of the effect's settings because EffectOn passes it to the core
// separately.
Tween DOShakePosition(engine::Node& node, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return EffectOn<detail::ShakeTween, WorldPosition>(node, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOShakePosition(engine::Node& node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // ScreenStrength returns a Vec3, so this call picks the Vec3 overload and does not recurse.
    return DOShakePosition(node, duration, ScreenStrength(strength), vibrato, randomness, fadeOut);
}

Tween DOShakeScale(engine::Node& node, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return EffectOn<detail::ShakeTween, LocalScale>(node, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOShakeScale(engine::Node& node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(node, duration, ScreenStrength(strength), vibrato, randomness, fadeOut);
}

Tween DOPunchPosition(engine::Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return EffectOn<detail::PunchTween, WorldPosition>(node, duration, punch, vibrato, elasticity);
}

Tween DOPunchScale(engine::Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return EffectOn<detail::PunchTween, LocalScale>(node, duration, punch, vibrato, elasticity);
}

// `to` is a world position, so it is used with WorldPosition and not with the anchored one. The
// arguments after the duration follow JumpTween's order: target, height, hops.
Tween DOJump(engine::Node& node, Vec3 to, float height, int jumps, float duration) {
    return EffectOn<detail::JumpTween, WorldPosition>(node, duration, to, height, jumps);
}

} // namespace tween
