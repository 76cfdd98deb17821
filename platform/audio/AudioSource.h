#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace audio {

class AudioSystem;

// Plays clips from a node: one main clip (Play, Stop, Pause, UnPause; looped or not) and any number of
// overlapping one-shots. Volume is linear from 0 to 1; mute silences without stopping time; the output group
// names a group of the engine's mixer (Master when empty or unknown). Everything a source plays stops when it is
// disabled, deactivated or destroyed, and a source that is not active and enabled plays nothing.
class AudioSource : public engine::Component {
public:
    ~AudioSource() override;

    const ClipRef& Clip() const { return clip_; }
    void SetClip(ClipRef clip) { clip_ = std::move(clip); }
    void SetClip(const std::string& name); // through AudioClips::Load

    // Read at the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    const std::string& OutputGroup() const { return group_; }
    void SetOutputGroup(std::string group);

    // Starts the clip from its beginning, again from the start when it is playing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds, and later goes on with, everything this source plays.
    void Pause();
    void UnPause();
    // Plays `clip` once beside whatever else plays, at the source's volume times `volumeScale` (0..1).
    void PlayOneShot(const ClipRef& clip, float volumeScale = 1);

    // Something of this source sounds now (paused counts as not playing).
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the main clip; 0 when it does not play.
    double Time() const;

protected:
    void OnDisable() override { StopAll(); }
    void OnDestroy() override { StopAll(); }

private:
    AudioSystem* System(const char* action);
    void StopAll();
    void Forget(); // drops voices that ran out
    std::vector<VoiceId> AllVoices() const;

    ClipRef clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    std::string group_;
    bool paused_ = false;

    AudioSystem* system_ = nullptr;
    VoiceId main_ = 0;
    std::vector<VoiceId> oneShots_;
};

} // namespace audio
