#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Connection.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace audio {

class AudioSource;
class NullAudioDevice;

enum class Backend { Null, Sdl };

// The sound of one engine: its mixer, its output device and every playing voice. Voices keep their time on the
// engine's real (unscaled) clock, so a clip that is not looped stops playing exactly its length after it began,
// whatever the device; the device only renders. Made on first use as a service of the engine.
//
// The device: SDL_mixer when the process asked for it (SetPreferredBackend(Sdl), as the desktop app does) and an
// audio device opens; otherwise, or when the environment sets CASINO_AUDIO=null, the null device, which records
// what played. Tests and headless runs therefore always hear through the null device.
class AudioSystem {
public:
    explicit AudioSystem(engine::Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(engine::Engine& engine);
    static AudioSystem& Current();

    static void SetPreferredBackend(Backend backend);
    static Backend PreferredBackend();

    AudioMixer& Mixer() { return *mixer_; }
    AudioDevice& Device() { return *device_; }
    // The record of the null device; null while sound goes to a real device.
    const NullAudioDevice* Recorder() const;
    // Real seconds since the engine started: the clock of every voice.
    double Now() const;

    // The voices of audio sources.
    VoiceId StartVoice(const AudioSource& owner, ClipRef clip, bool loop, bool oneShot, float scale);
    void StopVoice(VoiceId id);
    void PauseVoice(VoiceId id);
    void ResumeVoice(VoiceId id);
    // Sounding or paused, and not run out.
    bool IsAlive(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    // Seconds into the clip (wrapped for a looped one); 0 for a voice that is gone.
    double Position(VoiceId id) const;
    // Applies a source's volume, mute and group to its voices at once.
    void RefreshGains(const AudioSource& owner);
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        VoiceId id;
        const AudioSource* owner;
        ClipRef clip;
        bool loop;
        float scale;
        double start;
        double pausedAt = -1;
        double pausedTotal = 0;
        float gain = 0;
        bool muted = false;

        double Elapsed(double now) const;
        bool RanOut(double now) const;
        double EndTime() const { return start + pausedTotal + clip->Length(); }
    };

    void OpenDevice();
    void Tick(); // retires voices that ran out and applies level changes, once a frame
    void Retire(double now);
    const Voice* Find(VoiceId id) const;
    Voice* Find(VoiceId id);
    const AudioMixerGroup& GroupOf(const AudioSource& owner) const;
    float GainOf(const Voice& voice) const;
    // Hands the voice's gain and mute to the device when they changed.
    void RefreshGain(Voice& voice);

    engine::Engine& engine_;
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioDevice> device_;
    NullAudioDevice* recorder_ = nullptr;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    engine::Connection hook_;
};

} // namespace audio
