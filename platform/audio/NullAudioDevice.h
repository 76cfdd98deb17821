#pragma once

#include "platform/audio/AudioDevice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace audio {

// One sound as the null device heard it.
struct PlayedSound {
    VoiceId id = 0;
    std::string clip;
    std::string file; // empty for a placeholder clip
    std::string source;
    std::string group;
    bool loop = false;
    bool oneShot = false;
    float volume = 1;
    float groupDb = 0;
    float startGain = 1;
    float gain = 1; // the latest gain
    bool muted = false;
    double start = 0;
    std::optional<double> end; // set once it stopped or ran out
    bool paused = false;
    int pauses = 0;

    bool Playing() const { return !end.has_value(); }
    double Seconds() const { return end ? *end - start : 0; }
};

// The device of tests, CI and machines without sound: renders nothing and keeps a record of what played, from
// when, for how long and how loud.
class NullAudioDevice : public AudioDevice {
public:
    const char* Name() const override { return "null"; }

    void Start(const VoiceStart& voice) override;
    void Stop(VoiceId id, double time) override;
    void Pause(VoiceId id, double time) override;
    void Resume(VoiceId id, double time) override;
    void SetGain(VoiceId id, float gain, bool muted) override;

    // Every sound started, in order.
    const std::vector<PlayedSound>& Played() const { return played_; }
    std::vector<PlayedSound> PlayedClip(std::string_view clip) const;
    std::vector<PlayedSound> Playing() const;
    void ClearRecord() { played_.clear(); }

private:
    PlayedSound* Find(VoiceId id);

    std::vector<PlayedSound> played_;
};

} // namespace audio
