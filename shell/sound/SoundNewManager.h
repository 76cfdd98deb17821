#pragma once

#include "core/services/SingletonMonoDontDestroy.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/sound/SoundInfo.h"
#include "shell/sound/SoundType.h"

#include <functional>
#include <string_view>
#include <vector>

namespace audio {
class AudioMixer;
class AudioSource;
} // namespace audio

namespace shell {

// The one sound service: effects by kind, the games' result sounds and one background track, with the two
// user levels (music and effects, in dB) kept in the preferences. Levels go to the mixer's parameters
// "audioBGM" and "audioSE"; "audioTrans" (on the master group) carries the transition fades. Main thread only.
class SoundNewManager : public core::SingletonMonoDontDestroy<SoundNewManager> {
public:
    static constexpr std::string_view kSingletonName = "SoundNewManager";

    static constexpr float kMaxVolume = 0.0f;   // dB, the top of the user levels
    static constexpr float kMinVolume = -40.0f; // dB, the bottom; at or below it a level counts as muted
    static constexpr float kMutedMixerLevel = -80.0f;
    static constexpr float kDefaultMusicVolume = -20.0f;
    static constexpr float kDefaultEffectsVolume = -10.0f;
    static constexpr float kBgmFadeTarget = 0.3f; // the music source's volume at the end of a fade up
    static constexpr int kFadeSteps = 20;

    using Callback = std::function<void()>;

    // Authored with the service's template: the variants of each kind and the background tracks.
    std::vector<SoundInfoSE> listAudio;
    std::vector<SoundEffectInfoSE> listEffectAudio;
    std::vector<audio::ClipRef> backgroundSound;

    // The start-up step: takes the audio sources of its node (effects first, music second), reads the stored
    // levels and fades the music in about three seconds later.
    void Init();

    // Plays a variant of the kind once on the effects source and returns its length; 0 (and silence) when
    // effects are muted or the kind has no clip. Never throws.
    float PlayAudioSE(SoundType type);
    float PlayEffectSoundSE(EffectSoundType type);
    // Puts the clip (a random background track when none) on the music source and starts it from the top;
    // nothing while music is muted. Never throws.
    void PlayAudioBGM(audio::ClipRef clip = nullptr);
    // Plays a variant of the kind as music and returns its length; 0 when the kind has no clip.
    float PlayAudioBGM(SoundType type);
    void StopAudioBGM();
    audio::ClipRef RandomBackgroundSound() const;
    // Plays the clip once on the effects source, whatever the mute flags.
    void PlayAudioFile(const audio::ClipRef& clip);
    // The mute switch of both sources; the levels and the mute flags stay.
    void Mute();
    void UnMute();

    // The settings panel's sliders (0 to 1) and their starting positions.
    void SetSoundBGMUI(float value);
    void SetSoundSEUI(float value);
    float GetValueSliderBGM() const;
    float GetValueSliderSE() const;

    float GetAudioBGM() const;
    float GetAudioSE() const;
    float GetAudioTransVal() const;
    float GetAudioMaxVol() const { return kMaxVolume; }
    float GetAudioMinVol() const { return kMinVolume; }
    void SetMinVolume();
    // Puts the stored music level back on "audioBGM" (-20 dB on a first run; -80 while music is muted).
    void SetCurrentVolume();

    // Transition fades of "audioTrans" in 20 steps. While one runs, the four below do nothing.
    void AudioFadeOutDuration(float seconds, Callback callback);
    void AudioFadeOut();
    void AudioFadeIn(Callback callback);
    void AudioFadeInDuration(float seconds, Callback callback);
    // Cuts any running fade, fades out, stores the clip as the scene's music, restarts the music source and
    // fades back in.
    void AudioFadeChange(audio::ClipRef clip);
    // Apply one step of a fade; true (and nothing applied) when the level lies beyond the bound.
    bool FadeInAudioProcess(float level);
    bool FadeOutAudioProcess(float level);

    // Fades the music source's own volume towards 0.3 (up) or 0 (down) over real seconds, easing out.
    void BgmFade(bool fadeUp, float seconds, Callback callback);

    float MusicVolume() const { return musicVolume_; }
    float EffectsVolume() const { return effectsVolume_; }
    bool IsFading() const { return isFading_; }
    audio::AudioSource* EffectsSource() const { return audioPlaySe_.Get(); }
    audio::AudioSource* MusicSource() const { return audioPlayBgm_.Get(); }

    static bool MusicMuted();
    static bool EffectsMuted();
    // The music clip of the current scene, written by the scene loader at each scene change.
    static const audio::ClipRef& BgmAudio();
    static void SetBgmAudio(audio::ClipRef clip);

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    static audio::ClipRef PickClip(const std::vector<audio::ClipRef>* variants);
    template <class List, class Kind> static const std::vector<audio::ClipRef>* VariantsOf(const List& list, Kind kind);
    float PlayOnce(const std::vector<audio::ClipRef>* variants, const char* what);
    void SetMixer(std::string_view parameter, float decibels);
    float MixerValue(std::string_view parameter) const;
    static float SliderLevel(float value);
    bool ApplySlider(float value, float& volume, bool& muted, std::string_view parameter, void (*store)(float));

    void StartFade(bool fadeIn, float seconds, Callback callback);
    engine::Routine Fade(bool fadeIn, float seconds, Callback callback);
    engine::Routine FadeStepWait(float seconds);
    void StepBgmFade();
    void FinishBgmFade();

    audio::AudioMixer* audioMix_ = nullptr;
    engine::Ref<audio::AudioSource> audioPlayBgm_;
    engine::Ref<audio::AudioSource> audioPlaySe_;
    float musicVolume_ = kDefaultMusicVolume;
    float effectsVolume_ = kDefaultEffectsVolume;
    bool isFading_ = false;

    bool bgmFadeRunning_ = false;
    bool fadeUp_ = false;
    double fadeEndTime_ = 0;
    float fadeDuration_ = 0;
    Callback onFadeDone_;
};

} // namespace shell
