/*
 * Plays effects and background music and keeps their volume levels, mute flags and fades. Init
 * binds the sources and reads the stored levels, and must come before playback; Awake supplies the
 * mixer that level changes go through. Two fades work independently: a coroutine moves the mixer's
 * transition level, while Update moves the music source's own volume. The mute flags and the
 * chosen music clip are shared statics, so they can be read without an instance.
 */
#include "shell/sound/SoundNewManager.h"

#include "core/util/GameTextHelper.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace shell {
namespace {

constexpr std::string_view kMusicParameter = "audioBGM";
constexpr std::string_view kEffectsParameter = "audioSE";
constexpr std::string_view kTransitionParameter = "audioTrans";
constexpr float kStartupFadeSeconds = 3.0f;

// Shared by every manager of the run, as the screens read them without an instance.
struct SharedSoundState {
    bool musicMuted = false;
    bool effectsMuted = false;
    audio::ClipRef bgmAudio;
};

SharedSoundState& Shared() {
    static SharedSoundState state;
    return state;
}

// A stored level as the service uses it: inside the user range; a value that is not a number counts as the
// default, since nothing sensible can be heard from it.
float StoredLevel(float stored, float defaultValue) {
    // Infinities are rejected along with NaN, so the clamp below only sees finite values; a stored
    // -60 becomes -40.
    if (!std::isfinite(stored)) {
        return defaultValue;
    }
    return std::clamp(stored, SoundNewManager::kMinVolume, SoundNewManager::kMaxVolume);
}

double RealNow() {
    return engine::Engine::Current().GetClock().realTime;
}

} // namespace

bool SoundNewManager::MusicMuted() {
    return Shared().musicMuted;
}

bool SoundNewManager::EffectsMuted() {
    return Shared().effectsMuted;
}

const audio::ClipRef& SoundNewManager::BgmAudio() {
    return Shared().bgmAudio;
}

// Stores the clip without playing it or handing it to the music source.
void SoundNewManager::SetBgmAudio(audio::ClipRef clip) {
    Shared().bgmAudio = std::move(clip);
}

void SoundNewManager::Awake() {
    audioMix_ = &audio::AudioSystem::Current().Mixer();
}

void SoundNewManager::Init() {
    // Sources are told apart by their order on the object: effects first, music second.
    std::vector<audio::AudioSource*> sources = GetNode().GetComponents<audio::AudioSource>();
    audioPlaySe_ = sources.size() > 0 ? sources[0] : nullptr;
    audioPlayBgm_ = sources.size() > 1 ? sources[1] : nullptr;
    if (!audioPlaySe_ || !audioPlayBgm_) {
        engine::Log::Error("SoundNewManager: its object needs two audio sources (effects, then music); found " +
                           std::to_string(sources.size()));
    }
    musicVolume_ = StoredLevel(core::GameTextHelper::GetMusicVolume(kDefaultMusicVolume), kDefaultMusicVolume);
    effectsVolume_ = StoredLevel(core::GameTextHelper::GetEffectsVolume(kDefaultEffectsVolume), kDefaultEffectsVolume);
    // The flags must be set before the fade below ends, because PlayAudioBGM checks the music
    // flag.
    Shared().musicMuted = musicVolume_ <= kMinVolume;
    Shared().effectsMuted = effectsVolume_ <= kMinVolume;
    // Music starts from the callback, about three seconds later, with a random background track.
    // If another fade is already running, this request and its callback are dropped.
    AudioFadeOutDuration(kStartupFadeSeconds, [this] { PlayAudioBGM(nullptr); });
}

void SoundNewManager::Start() {
    // The stored levels as they are: a muted level goes to the mixer as -40 here, not as -80.
    SetMixer(kMusicParameter, musicVolume_);
    SetMixer(kEffectsParameter, effectsVolume_);
}

template <class List, class Kind>
const std::vector<audio::ClipRef>* SoundNewManager::VariantsOf(const List& list, Kind kind) {
    // Entries are searched in order and the first of a kind wins. A missing kind gives null, which
    // PickClip treats like an empty list.
    for (const auto& entry : list) {
        if (entry.typeSound == kind) {
            return &entry.audio;
        }
    }
    return nullptr;
}

audio::ClipRef SoundNewManager::PickClip(const std::vector<audio::ClipRef>* variants) {
    if (!variants || variants->empty()) {
        return nullptr;
    }
    // The index relies on Range leaving out its upper bound: three variants give 0, 1 or 2.
    return (*variants)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants->size())))];
}

// Returns the length of the clip it started, or 0 when effects are muted, no clip is found or
// playing throws. `what` only names the caller in the warning.
float SoundNewManager::PlayOnce(const std::vector<audio::ClipRef>* variants, const char* what) {
    if (Shared().effectsMuted) {
        return 0;
    }
    try {
        audio::ClipRef clip = PickClip(variants);
        if (!clip) {
            return 0;
        }
        audioPlaySe_->PlayOneShot(clip);
        return static_cast<float>(clip->Length());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("SoundNewManager.") + what + ": " + e.what());
        return 0;
    }
}

float SoundNewManager::PlayAudioSE(SoundType type) {
    return PlayOnce(VariantsOf(listAudio, type), "PlayAudioSE");
}

float SoundNewManager::PlayEffectSoundSE(EffectSoundType type) {
    return PlayOnce(VariantsOf(listEffectAudio, type), "PlayEffectSoundSE");
}

void SoundNewManager::PlayAudioBGM(audio::ClipRef clip) {
    if (Shared().musicMuted) {
        return;
    }
    try {
        // An empty clip asks for a random background track; a given clip is played without
        // becoming the shared one.
        if (!clip) {
            clip = RandomBackgroundSound();
        }
        audioPlayBgm_->SetClip(std::move(clip));
        if (audioPlayBgm_->IsPlaying()) {
            audioPlayBgm_->Stop();
        }
        audioPlayBgm_->Play();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("SoundNewManager.PlayAudioBGM: ") + e.what());
    }
}

float SoundNewManager::PlayAudioBGM(SoundType type) {
    audio::ClipRef clip = PickClip(VariantsOf(listAudio, type));
    if (!clip) {
        return 0;
    }
    PlayAudioBGM(clip);
    // The length is returned even while music is muted and the call above has played nothing.
    return static_cast<float>(clip->Length());
}

void SoundNewManager::StopAudioBGM() {
    if (audio::AudioSource* music = audioPlayBgm_.Get()) {
        music->Stop();
    }
}

audio::ClipRef SoundNewManager::RandomBackgroundSound() const {
    return PickClip(&backgroundSound);
}

// Does not consult the effects mute flag, unlike PlayOnce.
void SoundNewManager::PlayAudioFile(const audio::ClipRef& clip) {
    if (audio::AudioSource* effects = audioPlaySe_.Get()) {
        effects->PlayOneShot(clip);
    }
}

// Silences the sources themselves and leaves the shared flags, mixer levels and stored preferences
// alone, so UnMute has no level to restore.
void SoundNewManager::Mute() {
    for (audio::AudioSource* source : {audioPlaySe_.Get(), audioPlayBgm_.Get()}) {
        if (source) {
            source->SetMute(true);
        }
    }
}

void SoundNewManager::UnMute() {
    for (audio::AudioSource* source : {audioPlaySe_.Get(), audioPlayBgm_.Get()}) {
        if (source) {
            source->SetMute(false);
        }
    }
}

// A slider stands between 0 and 1; anything else (or not a number) is taken at the nearest end.
float SoundNewManager::SliderLevel(float value) {
    // NaN needs its own test, since a clamp would let it through. With a range of -40 to 0, a
    // slider at 0.25 gives -30.
    float position = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    return kMinVolume + (kMaxVolume - kMinVolume) * position;
}

// One slider's level: its volume, its mute flag, the mixer (-80 while muted) and the stored preference.
bool SoundNewManager::ApplySlider(float value, float& volume, bool& muted, std::string_view parameter,
                                  void (*store)(float)) {
    // `volume` and `muted` are references, so these lines update the member and the shared flag
    // directly.
    volume = SliderLevel(value);
    muted = volume <= kMinVolume;
    SetMixer(parameter, muted ? kMutedMixerLevel : volume);
    // Stores the slider's level rather than the muted mixer level, so the preference stays inside
    // the user range.
    store(volume);
    return muted;
}

void SoundNewManager::SetSoundBGMUI(float value) {
    bool muted =
        ApplySlider(value, musicVolume_, Shared().musicMuted, kMusicParameter, core::GameTextHelper::SetMusicVolume);
    audio::AudioSource* music = audioPlayBgm_.Get();
    // Runs after ApplySlider has updated the flag, which PlayAudioBGM checks. Music that is
    // already playing is left alone, so dragging the slider does not restart the track.
    if (muted && music && music->IsPlaying()) {
        music->Stop();
    } else if (!muted && (!music || !music->IsPlaying())) {
        PlayAudioBGM(nullptr);
    }
}

void SoundNewManager::SetSoundSEUI(float value) {
    ApplySlider(value, effectsVolume_, Shared().effectsMuted, kEffectsParameter,
                core::GameTextHelper::SetEffectsVolume);
}

float SoundNewManager::GetValueSliderBGM() const {
    // Reverses SliderLevel for a range that ends at 0: with -40 to 0, a level of -30 gives 1 - 30
    // / 40 = 0.25.
    return 1.0f - std::fabs(musicVolume_ / (kMaxVolume - kMinVolume));
}

float SoundNewManager::GetValueSliderSE() const {
    return 1.0f - std::fabs(effectsVolume_ / (kMaxVolume - kMinVolume));
}

float SoundNewManager::GetAudioBGM() const {
    return MixerValue(kMusicParameter);
}

float SoundNewManager::GetAudioSE() const {
    return MixerValue(kEffectsParameter);
}

float SoundNewManager::GetAudioTransVal() const {
    return MixerValue(kTransitionParameter);
}

// Changes the mixer only. The member, the flag and the stored preference keep their values, which
// lets SetCurrentVolume bring the level back.
void SoundNewManager::SetMinVolume() {
    SetMixer(kMusicParameter, kMinVolume);
}

void SoundNewManager::SetCurrentVolume() {
    // The stored level as the start reads it (the default on a first run, never 0 dB), and the muted level while
    // music is muted, so putting the level back never unmutes it.
    float level = StoredLevel(core::GameTextHelper::GetMusicVolume(kDefaultMusicVolume), kDefaultMusicVolume);
    // The condition covers both tests: either the flag or a level at the minimum selects the muted
    // level.
    SetMixer(kMusicParameter, Shared().musicMuted || level <= kMinVolume ? kMutedMixerLevel : level);
}

void SoundNewManager::SetMixer(std::string_view parameter, float decibels) {
    if (audioMix_) {
        audioMix_->SetFloat(parameter, decibels);
    }
}

float SoundNewManager::MixerValue(std::string_view parameter) const {
    // Without a mixer, or when it has no value for the parameter, the answer is 0.
    return audioMix_ ? audioMix_->GetFloat(parameter).value_or(0.0f) : 0.0f;
}

void SoundNewManager::AudioFadeOutDuration(float seconds, Callback callback) {
    // A request made during a fade is ignored and its callback is never called.
    if (!isFading_) {
        StartFade(false, seconds, std::move(callback));
    }
}

void SoundNewManager::AudioFadeOut() {
    AudioFadeOutDuration(0, nullptr);
}

void SoundNewManager::AudioFadeIn(Callback callback) {
    if (!isFading_) {
        StartFade(true, 0, std::move(callback));
    }
}

void SoundNewManager::AudioFadeInDuration(float seconds, Callback callback) {
    if (!isFading_) {
        // Starts from the bottom whatever the level was, whereas AudioFadeIn starts from the
        // current level.
        SetMixer(kTransitionParameter, kMinVolume);
        StartFade(true, seconds, std::move(callback));
    }
}

void SoundNewManager::AudioFadeChange(audio::ClipRef clip) {
    // Skips the `isFading_` test, so it replaces a running fade, whose callback is then lost.
    StartFade(false, 0, [this, clip = std::move(clip)] {
        SetBgmAudio(clip);
        if (audio::AudioSource* music = audioPlayBgm_.Get()) {
            if (music->IsPlaying()) {
                music->Stop();
            }
            music->Play();
        }
        // `isFading_` is already false when this callback runs, so the fade-in is accepted.
        AudioFadeIn(nullptr);
    });
}

void SoundNewManager::StartFade(bool fadeIn, float seconds, Callback callback) {
    // Stopping the old routine first keeps two fades from writing the transition level in turn.
    // The music fade is not a routine and carries on.
    StopAllRoutines();
    StartRoutine(Fade(fadeIn, seconds, std::move(callback)));
}

bool SoundNewManager::FadeInAudioProcess(float level) {
    // A rounding overshoot past 0 is not sent to the mixer; true means the end has been passed.
    if (level > 0) {
        return true;
    }
    SetMixer(kTransitionParameter, level);
    return false;
}

bool SoundNewManager::FadeOutAudioProcess(float level) {
    if (level < kMinVolume) {
        return true;
    }
    SetMixer(kTransitionParameter, level);
    return false;
}

engine::Routine SoundNewManager::FadeStepWait(float seconds) {
    // A three-second fade waits 0.15 seconds per step; with zero or less, each step takes one
    // frame.
    if (seconds > 0) {
        co_await engine::RealSeconds{seconds / kFadeSteps};
    } else {
        co_await engine::NextFrame{};
    }
}

// Twenty even steps of "audioTrans" from where it stands to 0 (in) or -40 (out); a fade-out then puts the level
// back at 0 at once.
engine::Routine SoundNewManager::Fade(bool fadeIn, float seconds, Callback callback) {
    isFading_ = true;
    float level = GetAudioTransVal();
    const float target = fadeIn ? 0.0f : kMinVolume;
    // Fading out from 0 gives -40 / 20 = -2 per step. If the level already stands at the target,
    // the step is 0 and the fade only takes time.
    const float step = (fadeIn ? 1.0f : -1.0f) * std::fabs(level - target) / kFadeSteps;
    for (int i = 0; i < kFadeSteps; ++i) {
        level += step;
        fadeIn ? FadeInAudioProcess(level) : FadeOutAudioProcess(level);
        co_await FadeStepWait(seconds);
    }
    if (!fadeIn) {
        FadeInAudioProcess(0);
    }
    isFading_ = false;
    // Ends every sequence of the manager, this one included once it returns.
    StopAllRoutines();
    // Called last, with the flag cleared and the routines stopped, so a new fade started by the
    // callback is neither refused nor stopped here.
    if (callback) {
        callback();
    }
}

void SoundNewManager::BgmFade(bool fadeUp, float seconds, Callback callback) {
    // Replaces the callback of a music fade still under way; the old one is not called.
    onFadeDone_ = std::move(callback);
    fadeUp_ = fadeUp;
    fadeEndTime_ = RealNow() + seconds;
    fadeDuration_ = seconds;
    if (seconds <= 0) {
        // Cleared before the callback runs, so a fade the callback starts stays active.
        bgmFadeRunning_ = false;
        if (audio::AudioSource* music = audioPlayBgm_.Get()) {
            music->SetVolume(fadeUp ? kBgmFadeTarget : 0.0f);
        }
        FinishBgmFade();
        return;
    }
    bgmFadeRunning_ = true;
}

void SoundNewManager::Update(float /*deltaTime*/) {
    if (bgmFadeRunning_) {
        StepBgmFade();
    }
}

// One frame of the music fade: each frame moves part of the way from where the volume stands, so it eases out.
void SoundNewManager::StepBgmFade() {
    double remaining = fadeEndTime_ - RealNow();
    if (remaining < 0) {
        bgmFadeRunning_ = false;
        FinishBgmFade();
        return;
    }
    audio::AudioSource* music = audioPlayBgm_.Get();
    // Without a music source the fade still runs out its time, and the callback comes at the end.
    if (!music) {
        return;
    }
    float target = fadeUp_ ? kBgmFadeTarget : 0.0f;
    // With 0.5 of 2 seconds left, t is 0.75, so a fade-out standing at 0.8 moves to 0.2 in this
    // frame.
    float t = std::min(1.0f, 1.0f - static_cast<float>(remaining / fadeDuration_));
    float volume = engine::Lerp(music->Volume(), target, t);
    volume = fadeUp_ ? std::min(volume, 1.0f) : std::max(volume, 0.0f);
    music->SetVolume(volume);
}

void SoundNewManager::FinishBgmFade() {
    // The member is emptied before the call, so a callback that starts another BgmFade can store
    // its own without having it erased.
    Callback done = std::move(onFadeDone_);
    onFadeDone_ = nullptr;
    if (done) {
        done();
    }
}

} // namespace shell
