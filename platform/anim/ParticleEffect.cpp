/*
 * Counts the play time of an effect, wrapping it when looped and otherwise stopping, with the time
 * back at 0, once the duration is reached.
 */
#include "platform/anim/ParticleEffect.h"

#include <cmath>

namespace anim {
namespace {
constexpr float kEndTolerance = 1e-5f;
}

void ParticleEffect::Play() {
    playing_ = true;
    time_ = 0;
}

void ParticleEffect::Stop() {
    playing_ = false;
    time_ = 0;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable_) {
        Play();
    }
}

void ParticleEffect::Update(float deltaTime) {
    if (!playing_) {
        return;
    }
    time_ += deltaTime;
    if (loop_) {
        // A looped effect of no length skips fmod, whose divisor would be 0.
        if (duration_ > 0) {
            time_ = std::fmod(time_, duration_);
        }
    } else if (time_ + kEndTolerance >= duration_) {
        Stop();
    }
}

} // namespace anim
