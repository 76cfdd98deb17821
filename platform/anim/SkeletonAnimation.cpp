/*
 * Advances named animations on numbered tracks and raises `complete` when one reaches its end.
 * Update works in two passes: it first moves the tracks and collects completions, then raises
 * them, so listeners can change tracks without disturbing the loop.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <cmath>
#include <vector>

namespace anim {
namespace {
constexpr float kEndTolerance = 1e-5f;
}

void SkeletonAnimation::SetAnimationDuration(std::string name, float seconds) {
    durations_[std::move(name)] = seconds > 0 ? seconds : 0;
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? kDefaultDuration : it->second;
}

void SkeletonAnimation::SetAnimation(int track, std::string name, bool loop) {
    if (name.empty()) {
        ClearTrack(track);
        return;
    }
    // The new generation marks this start as distinct, even when the same animation is set on the
    // same track again.
    tracks_[track] = Track{std::move(name), loop, 0, 0, ++generation_};
}

void SkeletonAnimation::ClearTrack(int track) {
    tracks_.erase(track);
}

void SkeletonAnimation::ClearTracks() {
    tracks_.clear();
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? std::string{} : it->second.name;
}

bool SkeletonAnimation::IsLooping(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.loop;
}

float SkeletonAnimation::TrackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.time;
}

void SkeletonAnimation::Update(float deltaTime) {
    // Listeners may set or clear animations; each completion is checked against the track as it is then.
    struct Completion {
        int track;
        std::string name;
        unsigned generation;
    };
    std::vector<Completion> completions;
    for (auto& [index, track] : tracks_) {
        if (!track.loop && track.completions > 0) {
            continue; // played once and holding its last pose
        }
        float duration = AnimationDuration(track.name);
        track.time += deltaTime * timeScale_;
        // Track time is not wrapped, so laps come from the total: 1.6 s of a 0.5 s animation is 3
        // laps. An animation of no length counts as one lap, so it completes once even when
        // looped.
        int laps = duration > 0 ? static_cast<int>(std::floor(track.time / duration + kEndTolerance)) : 1;
        if (!track.loop) {
            laps = std::min(laps, 1);
        }
        // A long frame can pass several ends, and each lap gets its own completion.
        for (; track.completions < laps; ++track.completions) {
            completions.push_back({index, track.name, track.generation});
        }
    }
    for (const Completion& completion : completions) {
        auto it = tracks_.find(completion.track);
        // An earlier listener may have cleared or restarted this track; its pending completions
        // are then dropped.
        if (it != tracks_.end() && it->second.generation == completion.generation) {
            complete.Raise(completion.track, completion.name);
        }
    }
}

} // namespace anim
