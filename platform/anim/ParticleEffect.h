#pragma once

#include "platform/engine/Component.h"

namespace anim {

// Stands in for a particle system: it plays for its duration (or on, when looped) in game time and reports
// whether it plays. It starts when its node becomes active when `PlayOnEnable` is set (the default, as the
// effects of the screens are started by showing them) and stops when the node goes inactive. The start rotation
// (radians) and start size are kept for the renderer.
class ParticleEffect : public engine::Component {
public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    float StartRotation() const { return startRotation_; }
    void SetStartRotation(float radians) { startRotation_ = radians; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }

    // From the start again when it plays already.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds since it began playing (wrapped for a looped effect).
    float Time() const { return time_; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update(float deltaTime) override;

private:
    float duration_ = 1;
    bool loop_ = false;
    bool playOnEnable_ = true;
    float startRotation_ = 0;
    float startSize_ = 1;
    bool playing_ = false;
    float time_ = 0;
};

} // namespace anim
