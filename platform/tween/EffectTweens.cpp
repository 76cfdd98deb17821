/*
 * Computes shake, punch and jump motion for a Vec3 property. Capture reads the start value once
 * and hands it to Prepare; after that Render writes ValueAt's result through the setter. ValueAt
 * depends only on the prepared state and the eased progress, so the same progress gives the same
 * position.
 */
#include "platform/tween/EffectTweens.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace tween::detail {

EffectTween::EffectTween(Getter getter, Setter setter, float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
    duration_ = std::max(0.0f, duration);
}

// Later calls keep the first start value, so a restart does not take a displaced position for the
// rest value.
bool EffectTween::Capture() {
    if (!captured_) {
        Prepare(getter_());
        captured_ = true;
    }
    return true;
}

void EffectTween::Render(float eased, bool) {
    setter_(ValueAt(eased));
}

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, engine::Vec3 strength, int vibrato,
                       float randomness, bool fadeOut)
    : EffectTween(std::move(getter), std::move(setter), duration), strength_(strength), vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {
    UseEaseByDefault(Ease::Linear); // the shake shapes its own motion; an ease would only bunch it up in time
}

void ShakeTween::Prepare(engine::Vec3 start) {
    rest_ = start;
    // Vibrato 10 over 0.5 s makes 5 jolts and, with the zero offsets at both ends, 7 keys. When
    // fading, the jolts have power 1, 0.8, 0.6, 0.4 and 0.2.
    int jolts = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
    keys_.assign(1, engine::Vec3{});
    float angle = engine::Random::Range(0.0f, 360.0f);
    for (int i = 0; i < jolts; ++i) {
        float power = fadeOut_ ? 1.0f - static_cast<float>(i) / jolts : 1.0f;
        float radians = angle * engine::kDegToRad;
        keys_.push_back({std::cos(radians) * strength_.x * power, std::sin(radians) * strength_.y * power,
                         engine::Random::Range(-1.0f, 1.0f) * strength_.z * power});
        angle += 180.0f + engine::Random::Range(-randomness_, randomness_);
    }
    keys_.push_back(engine::Vec3{});
}

engine::Vec3 ShakeTween::ValueAt(float eased) const {
    float t = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(keys_.size() - 1);
    // At progress 1, `t` is the last key's index; holding `index` one lower keeps `index + 1` in
    // range and makes `within` 1.
    size_t index = std::min(static_cast<size_t>(t), keys_.size() - 2);
    float within = t - static_cast<float>(index);
    return rest_ + engine::Lerp(keys_[index], keys_[index + 1], within);
}

PunchTween::PunchTween(Getter getter, Setter setter, float duration, engine::Vec3 punch, int vibrato, float elasticity)
    : EffectTween(std::move(getter), std::move(setter), duration), punch_(punch), vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    UseEaseByDefault(Ease::Linear);
}

// With vibrato 2 and elasticity 0.5, t = 0.25 gives 0.75 of the punch and t = 0.75 gives -0.125.
// The factor 1 - t brings it to rest at the end.
engine::Vec3 PunchTween::ValueAt(float eased) const {
    float t = std::clamp(eased, 0.0f, 1.0f);
    float swing = std::sin(engine::kPi * static_cast<float>(vibrato_) * t);
    if (swing < 0) {
        swing *= elasticity_;
    }
    return rest_ + punch_ * (swing * (1 - t));
}

JumpTween::JumpTween(Getter getter, Setter setter, float duration, engine::Vec3 end, float height, int jumps)
    : EffectTween(std::move(getter), std::move(setter), duration), end_(end), height_(height),
      jumps_(std::max(jumps, 0)) {}

engine::Vec3 JumpTween::ValueAt(float eased) const {
    if (eased == 1) {
        return end_;
    }
    engine::Vec3 along = engine::Lerp(start_, end_, eased);
    float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    float within = hops - std::floor(hops);
    // The parabola peaks at mid-hop: with 2 jumps, progress 0.25 gives `within` 0.5 and the full
    // height. With 0 jumps nothing is added.
    along.y += height_ * 4 * within * (1 - within);
    return along;
}

} // namespace tween::detail
