/*
 * Renders nothing and writes each started voice into a list in order of start. Later calls find
 * the entry by voice id and update it in place, so an entry tells both how a sound began and how
 * it stands now. Entries stay after the sound ends, until the record is cleared.
 */
#include "platform/audio/NullAudioDevice.h"

namespace audio {

void NullAudioDevice::Start(const VoiceStart& voice) {
    PlayedSound sound;
    sound.id = voice.id;
    // Copies the texts, so the record does not depend on the clip staying alive; a null clip
    // leaves both empty.
    sound.clip = voice.clip ? voice.clip->Name() : std::string{};
    sound.file = voice.clip ? voice.clip->File() : std::string{};
    sound.source = voice.source;
    sound.group = voice.group;
    sound.loop = voice.loop;
    sound.oneShot = voice.oneShot;
    sound.volume = voice.volume;
    sound.groupDb = voice.groupDb;
    // Stays as it was at the start, while gain follows SetGain.
    sound.startGain = voice.gain;
    sound.gain = voice.gain;
    sound.muted = voice.muted;
    sound.start = voice.time;
    played_.push_back(std::move(sound));
}

void NullAudioDevice::Stop(VoiceId id, double time) {
    if (PlayedSound* sound = Find(id)) {
        // Having an end is what makes Playing() false; a paused sound has none and still counts as
        // playing.
        sound->end = time;
    }
}

void NullAudioDevice::Pause(VoiceId id, double /*time*/) {
    if (PlayedSound* sound = Find(id)) {
        sound->paused = true;
        ++sound->pauses;
    }
}

void NullAudioDevice::Resume(VoiceId id, double /*time*/) {
    if (PlayedSound* sound = Find(id)) {
        sound->paused = false;
    }
}

void NullAudioDevice::SetGain(VoiceId id, float gain, bool muted) {
    if (PlayedSound* sound = Find(id)) {
        sound->gain = gain;
        sound->muted = muted;
    }
}

std::vector<PlayedSound> NullAudioDevice::PlayedClip(std::string_view clip) const {
    std::vector<PlayedSound> found;
    for (const PlayedSound& sound : played_) {
        if (sound.clip == clip) {
            found.push_back(sound);
        }
    }
    return found;
}

std::vector<PlayedSound> NullAudioDevice::Playing() const {
    std::vector<PlayedSound> found;
    for (const PlayedSound& sound : played_) {
        if (sound.Playing()) {
            found.push_back(sound);
        }
    }
    return found;
}

PlayedSound* NullAudioDevice::Find(VoiceId id) {
    // Searches from the newest entry, as recent voices are the likeliest to change. An id dropped
    // by ClearRecord gives null, and the callers then do nothing. The pointer holds only until the
    // next Start, which may move the entries.
    for (auto it = played_.rbegin(); it != played_.rend(); ++it) {
        if (it->id == id) {
            return &*it;
        }
    }
    return nullptr;
}

} // namespace audio
