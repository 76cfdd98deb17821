#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace anim {

// Stands in for a skeletal animation: tracks that each play one named animation, looped or once, in game time
// times `TimeScale`. Nothing is drawn; what the screens rely on is the name playing on a track and the
// completion event, raised each time an animation reaches its end (every lap of a looped one). The length of an
// animation is registered by name with the skeleton; an unregistered one lasts 1 s.
class SkeletonAnimation : public engine::Component {
public:
    static constexpr float kDefaultDuration = 1.0f;

    void SetAnimationDuration(std::string name, float seconds);
    float AnimationDuration(std::string_view name) const;

    // Replaces what plays on the track, from its start. An empty name clears the track.
    void SetAnimation(int track, std::string name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();

    // Empty when nothing plays on the track. An animation played once stays current after it completed.
    std::string CurrentAnimation(int track = 0) const;
    bool IsLooping(int track = 0) const;
    // Seconds since the animation on the track began, in its own time.
    float TrackTime(int track = 0) const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // (track, animation name)
    engine::Signal<int, const std::string&> complete;

protected:
    void Update(float deltaTime) override;

private:
    struct Track {
        std::string name;
        bool loop = false;
        float time = 0;
        int completions = 0;
        unsigned generation = 0;
    };

    std::map<std::string, float, std::less<>> durations_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
    unsigned generation_ = 0;
};

} // namespace anim
