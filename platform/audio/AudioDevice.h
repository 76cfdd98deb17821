#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <string>

namespace audio {

using VoiceId = uint64_t;

// What one voice plays, as the audio system starts it: the clip, who plays it and how loud.
struct VoiceStart {
    VoiceId id = 0;
    ClipRef clip;
    std::string source; // the path of the playing node
    std::string group;  // the mixer group it is routed to
    bool loop = false;
    bool oneShot = false;
    bool muted = false;
    float volume = 1;  // the source's volume times a one-shot's scale, 0 to 1
    float groupDb = 0; // the level of the group's path in decibels
    float gain = 1;    // what is heard: volume × the group's gain, 0 when muted
    double time = 0;   // real seconds since the engine started
};

// The sound output behind the audio system. The audio system keeps every voice's state and timing on the
// engine's clock; a device only renders (or records) what it is told. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    virtual void Start(const VoiceStart& voice) = 0;
    // `time` is when the voice ended: the moment of a stop, or where a clip that was not looped ran out.
    virtual void Stop(VoiceId id, double time) = 0;
    virtual void Pause(VoiceId id, double time) = 0;
    virtual void Resume(VoiceId id, double time) = 0;
    virtual void SetGain(VoiceId id, float gain, bool muted) = 0;
};

} // namespace audio
