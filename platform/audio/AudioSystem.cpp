/*
 * Runs every voice on the engine's real clock and tells the output device what changed. A source
 * starts a voice, which gets an id, a gain and an entry in voices_; the device hears of it first
 * through Start and last through Stop. Once a frame Tick drops the voices that ran out and passes
 * on new gains. Because queries compute from the clock, their answers are right between frames
 * too.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace audio {
namespace {

// Frames step real time in sums of floats; a clip of 1 s must end on the 60th frame at 60 frames a second.
constexpr double kTimeTolerance = 1e-6;

Backend& Preferred() {
    static Backend backend = Backend::Null;
    return backend;
}

// Only the exact value "null" counts; an unset variable or other text leaves the choice to the
// preferred backend.
bool NullForcedByEnvironment() {
    const char* value = std::getenv("CASINO_AUDIO");
    return value != nullptr && std::string_view(value) == "null";
}

} // namespace

// While paused, time is read at the moment of the pause. A voice started at 10 and paused at 12
// stays at 2 s; resumed at 15 it has 3 s of pause behind it, so at 16 it stands at 16 - 10 - 3 = 3
// s.
double AudioSystem::Voice::Elapsed(double now) const {
    double until = pausedAt >= 0 ? pausedAt : now;
    return std::max(0.0, until - start - pausedTotal);
}

bool AudioSystem::Voice::RanOut(double now) const {
    // A looped voice does not run out, whatever its length, and ends only by a stop.
    return !loop && Elapsed(now) + kTimeTolerance >= clip->Length();
}

AudioSystem::AudioSystem(engine::Engine& engine) : engine_(engine), mixer_(AudioMixer::WithDefaultLayout()) {
    OpenDevice();
    hook_ = engine_.AddFrameHook(engine::FrameStep::Draw, [this] { Tick(); });
}

AudioSystem::~AudioSystem() {
    for (const Voice& voice : voices_) {
        // Closes what is still playing while device_ exists, since members are destroyed after
        // this body.
        device_->Stop(voice.id, Now());
    }
}

AudioSystem& AudioSystem::Of(engine::Engine& engine) {
    return engine.Service<AudioSystem>();
}

AudioSystem& AudioSystem::Current() {
    return Of(engine::Engine::Current());
}

void AudioSystem::SetPreferredBackend(Backend backend) {
    Preferred() = backend;
}

Backend AudioSystem::PreferredBackend() {
    return Preferred();
}

void AudioSystem::OpenDevice() {
    if (Preferred() == Backend::Sdl && !NullForcedByEnvironment()) {
        device_ = SdlAudioDevice::Open();
    }
    // Reached when the null device is wanted and also when SDL gave no device, so device_ is set
    // in either case.
    if (!device_) {
        auto null = std::make_unique<NullAudioDevice>();
        // Only a view: device_ owns the object.
        recorder_ = null.get();
        device_ = std::move(null);
    }
}

const NullAudioDevice* AudioSystem::Recorder() const {
    return recorder_;
}

double AudioSystem::Now() const {
    return engine_.GetClock().realTime;
}

const AudioMixerGroup& AudioSystem::GroupOf(const AudioSource& owner) const {
    const std::string& name = owner.OutputGroup();
    if (!name.empty()) {
        if (const AudioMixerGroup* group = mixer_->FindGroup(name)) {
            return *group;
        }
    }
    return mixer_->Master();
}

float AudioSystem::GainOf(const Voice& voice) const {
    // Volume 0.5, one-shot scale 0.5 and a group at -20 dB give 0.5 × 0.5 × 0.1 = 0.025.
    return voice.owner->Mute() ? 0.0f : voice.owner->Volume() * voice.scale * mixer_->Gain(GroupOf(*voice.owner));
}

VoiceId AudioSystem::StartVoice(const AudioSource& owner, ClipRef clip, bool loop, bool oneShot, float scale) {
    if (!owner.OutputGroup().empty() && !mixer_->FindGroup(owner.OutputGroup())) {
        engine::Log::Warning("Audio: " + owner.Path() + " names no mixer group '" + owner.OutputGroup() +
                             "'; it plays through Master");
    }
    // Filled by position, so the order must match the fields of Voice. Ids begin at 1, which
    // leaves 0 to mean "no voice" in AudioSource.
    Voice voice{nextId_++, &owner, std::move(clip), loop, std::clamp(scale, 0.0f, 1.0f), Now()};
    voice.gain = GainOf(voice);
    voice.muted = owner.Mute();

    const AudioMixerGroup& group = GroupOf(owner);
    VoiceStart start;
    start.id = voice.id;
    start.clip = voice.clip;
    start.source = owner.Path();
    start.group = group.Name();
    start.loop = loop;
    start.oneShot = oneShot;
    start.muted = voice.muted;
    start.volume = owner.Volume() * voice.scale;
    // A silenced path can still add up to more than -80 dB, for example -80 under +20, so the
    // level is set to match the gain of 0.
    start.groupDb = mixer_->Gain(group) == 0 ? AudioMixer::kSilentDb : group.PathDb();
    start.gain = voice.gain;
    start.time = voice.start;
    // Must precede the Retire below, which may already send Stop for this id.
    device_->Start(start);

    voices_.push_back(std::move(voice));
    // A clip of no length is over as soon as it began.
    Retire(Now());
    // The id may belong to a voice that is gone by now; calls with such an id do nothing or answer
    // false or 0.
    return start.id;
}

void AudioSystem::StopVoice(VoiceId id) {
    // A voice that ran out since the last frame is closed here with its true end time. Without
    // this it would be reported as ending at the moment of the stop.
    Retire(Now());
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
    if (it != voices_.end()) {
        device_->Stop(id, Now());
        voices_.erase(it);
    }
}

void AudioSystem::PauseVoice(VoiceId id) {
    // A voice past its end must not be paused, or it would miss its own end.
    Retire(Now());
    if (Voice* voice = Find(id); voice && voice->pausedAt < 0) {
        voice->pausedAt = Now();
        device_->Pause(id, Now());
    }
}

void AudioSystem::ResumeVoice(VoiceId id) {
    // Needs no Retire first: the elapsed time of a paused voice stands still, so it cannot run out
    // meanwhile.
    if (Voice* voice = Find(id); voice && voice->pausedAt >= 0) {
        voice->pausedTotal += Now() - voice->pausedAt;
        voice->pausedAt = -1;
        device_->Resume(id, Now());
    }
}

bool AudioSystem::IsAlive(VoiceId id) const {
    const Voice* voice = Find(id);
    // Between frames a voice that ran out may still be in the list, so finding it is not enough.
    return voice && !voice->RanOut(Now());
}

bool AudioSystem::IsPaused(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->pausedAt >= 0 && !voice->RanOut(Now());
}

double AudioSystem::Position(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || voice->RanOut(Now())) {
        return 0;
    }
    double length = voice->clip->Length();
    double elapsed = voice->Elapsed(Now());
    // A looped clip of 2 s stands at 1 s after 5 s. The length check avoids fmod by zero, which
    // gives NaN.
    return voice->loop && length > 0 ? std::fmod(elapsed, length) : elapsed;
}

void AudioSystem::RefreshGains(const AudioSource& owner) {
    for (Voice& voice : voices_) {
        if (voice.owner == &owner) {
            RefreshGain(voice);
        }
    }
}

void AudioSystem::RefreshGain(Voice& voice) {
    float gain = GainOf(voice);
    bool muted = voice.owner->Mute();
    // Called for each voice every frame, so the device is told only about real changes.
    if (gain != voice.gain || muted != voice.muted) {
        voice.gain = gain;
        voice.muted = muted;
        device_->SetGain(voice.id, gain, muted);
    }
}

void AudioSystem::Tick() {
    Retire(Now());
    for (Voice& voice : voices_) {
        // Mixer levels change without notice to the voices; this is where they reach the device.
        RefreshGain(voice);
    }
}

void AudioSystem::Retire(double now) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!voice.RanOut(now)) {
            return false;
        }
        // Reports the computed end, not the frame that noticed it: start 10, 3 s paused and length
        // 2 give 15, even if the frame comes at 15.01.
        device_->Stop(voice.id, voice.EndTime());
        return true;
    });
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (const Voice& voice : voices_) {
        if (voice.id == id) {
            return &voice;
        }
    }
    return nullptr;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    // Dropping const is allowed because this overload runs on a non-const system.
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

} // namespace audio
