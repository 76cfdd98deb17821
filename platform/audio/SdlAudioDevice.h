#pragma once

#include "platform/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace audio {

// Sound through SDL_mixer: one mixer channel per playing voice, clips decoded once and kept. Silent
// placeholders take no channel. Only one can be open in a process (SDL has one audio device).
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the audio subsystem and the default output; null (with the reason logged) when there is none.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* Name() const override { return "sdl"; }

    void Start(const VoiceStart& voice) override;
    void Stop(VoiceId id, double time) override;
    void Pause(VoiceId id, double time) override;
    void Resume(VoiceId id, double time) override;
    void SetGain(VoiceId id, float gain, bool muted) override;

private:
    SdlAudioDevice() = default;

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId id) const;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::vector<VoiceId> channels_; // the voice on each mixer channel, 0 where free
};

} // namespace audio
