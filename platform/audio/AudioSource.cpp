/*
 * Holds a node's playback settings and the ids of the voices it started, while the audio system
 * owns the voices and their timing. Play and PlayOneShot first pass through System, which refuses
 * an inactive source and binds the audio system on first use; until then the other calls have no
 * voices to act on. Main clip and one-shots share one paused flag, and starting either lifts the
 * pause for both.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace audio {

AudioSource::~AudioSource() {
    // Voices point back to their source, so they must be gone before it is.
    StopAll();
}

void AudioSource::SetClip(const std::string& name) {
    clip_ = AudioClips::Load(name);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through the clamp, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (system_) {
        system_->RefreshGains(*this);
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (system_) {
        system_->RefreshGains(*this);
    }
}

void AudioSource::SetOutputGroup(std::string group) {
    group_ = std::move(group);
    if (system_) {
        system_->RefreshGains(*this);
    }
}

AudioSystem* AudioSource::System(const char* action) {
    if (!IsActiveAndEnabled()) {
        engine::Log::Warning(std::string("Audio: ") + action + " on " + Path() +
                             ", which is not active and enabled; nothing plays");
        return nullptr;
    }
    if (!system_) {
        system_ = &AudioSystem::Current();
    }
    return system_;
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    AudioSystem* system = System("Play");
    if (!system) {
        return;
    }
    // Once main_ is overwritten the old voice could no longer be stopped from here. One-shots play
    // on.
    if (main_ != 0) {
        system->StopVoice(main_);
    }
    // A new clip is heard at once, and so is everything else of the source from here on.
    UnPause();
    main_ = system->StartVoice(*this, clip_, loop_, false, 1);
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
    if (!clip) {
        return;
    }
    AudioSystem* system = System("PlayOneShot");
    if (!system) {
        return;
    }
    // Keeps the list from growing with each one-shot. It uses system_, so it has to follow the
    // System call above.
    Forget();
    UnPause();
    oneShots_.push_back(system->StartVoice(*this, clip, false, true, std::isnan(volumeScale) ? 0 : volumeScale));
}

void AudioSource::Stop() {
    StopAll();
}

void AudioSource::StopAll() {
    if (system_) {
        for (VoiceId id : AllVoices()) {
            system_->StopVoice(id);
        }
    }
    // Id 0 means no main voice; the system numbers voices from 1. Clearing paused_ lets the next
    // Play start unpaused.
    main_ = 0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!system_ || paused_) {
        return;
    }
    paused_ = true;
    for (VoiceId id : AllVoices()) {
        system_->PauseVoice(id);
    }
}

void AudioSource::UnPause() {
    if (!system_ || !paused_) {
        return;
    }
    paused_ = false;
    for (VoiceId id : AllVoices()) {
        system_->ResumeVoice(id);
    }
}

bool AudioSource::IsPlaying() const {
    if (!system_ || paused_) {
        return false;
    }
    for (VoiceId id : AllVoices()) {
        // Ids of voices that ran out stay in the lists for a while, so having an id does not mean
        // that it sounds.
        if (system_->IsAlive(id)) {
            return true;
        }
    }
    return false;
}

bool AudioSource::IsPaused() const {
    // Speaks of the main clip only: a paused source with nothing but one-shots answers false.
    return paused_ && system_ && main_ != 0 && system_->IsPaused(main_);
}

double AudioSource::Time() const {
    return system_ && main_ != 0 ? system_->Position(main_) : 0;
}

void AudioSource::Forget() {
    std::erase_if(oneShots_, [this](VoiceId id) { return !system_->IsAlive(id); });
}

std::vector<VoiceId> AudioSource::AllVoices() const {
    std::vector<VoiceId> voices = oneShots_;
    if (main_ != 0) {
        voices.insert(voices.begin(), main_);
    }
    return voices;
}

} // namespace audio
