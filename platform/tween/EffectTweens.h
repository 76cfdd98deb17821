#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace tween::detail {

// Effects that move a Vec3 property around its rest value and end back on it (shake, punch) or on a target
// (jump). Each reads the property when it starts and writes the rest value plus its offset every frame.
class EffectTween : public TweenCore {
public:
    using Getter = std::function<engine::Vec3()>;
    using Setter = std::function<void(engine::Vec3)>;

    EffectTween(Getter getter, Setter setter, float duration);

protected:
    bool Capture() override;
    void Render(float eased, bool callbacks) override;
    // Prepared once when the tween starts, from the value the property had then.
    virtual void Prepare(engine::Vec3 start) = 0;
    virtual engine::Vec3 ValueAt(float eased) const = 0;

private:
    Getter getter_;
    Setter setter_;
    bool captured_ = false;
};

// Random jolts of the given strength per axis, `vibrato` a second, each turned from the opposite of the one
// before by up to `randomness` degrees (0: back and forth on one line; 180: any direction), fading to nothing
// when asked. The path is drawn when the tween starts, so restarts repeat it.
class ShakeTween final : public EffectTween {
public:
    ShakeTween(Getter getter, Setter setter, float duration, engine::Vec3 strength, int vibrato, float randomness,
               bool fadeOut);

protected:
    void Prepare(engine::Vec3 start) override;
    engine::Vec3 ValueAt(float eased) const override;

private:
    engine::Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    engine::Vec3 rest_;
    std::vector<engine::Vec3> keys_; // offsets at equal steps, the first and the last zero
};

// A blow in the direction of `punch` that springs back and forth about the rest value `vibrato` times,
// dying away to rest by the end. `elasticity` (0 to 1) is how far it swings past the rest value on the way back.
class PunchTween final : public EffectTween {
public:
    PunchTween(Getter getter, Setter setter, float duration, engine::Vec3 punch, int vibrato, float elasticity);

protected:
    void Prepare(engine::Vec3 start) override { rest_ = start; }
    engine::Vec3 ValueAt(float eased) const override;

private:
    engine::Vec3 punch_;
    int vibrato_;
    float elasticity_;
    engine::Vec3 rest_;
};

// A move to `end` in `jumps` hops of `height` (along +y), each hop a parabola. The ease runs over the whole
// move, hops included.
class JumpTween final : public EffectTween {
public:
    JumpTween(Getter getter, Setter setter, float duration, engine::Vec3 end, float height, int jumps);

protected:
    void Prepare(engine::Vec3 start) override { start_ = start; }
    engine::Vec3 ValueAt(float eased) const override;

private:
    engine::Vec3 end_;
    float height_;
    int jumps_;
    engine::Vec3 start_;
};

} // namespace tween::detail
