/*
 * Plays voices on SDL_mixer channels. Start turns a clip into a decoded chunk, picks a channel,
 * and writes the voice id into channels_ at that channel's index; the later calls find the channel
 * again by searching for the id. Chunks stay cached by clip name until the device is destroyed, so
 * a channel can point into one at any time. Open is the way to get a device, and returns one only
 * after the subsystem and the output have both opened.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace audio {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kToneRate = 22050;

// Writes the low byte first, as wave headers need on any host. With 4 bytes, 22050 (0x5622)
// becomes 22 56 00 00 in hex.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A placeholder's tone as a 16-bit mono wave image; SDL_mixer converts it to the device's format. Soft, with
// short ramps so it does not click.
std::vector<uint8_t> ToneWave(double seconds, float hz) {
    // At least one frame, so a zero length still gives a valid wave. Half a second gives 11025
    // frames, or 22050 bytes of samples.
    auto frames = static_cast<uint32_t>(std::max(1.0, seconds * kToneRate));
    std::vector<uint8_t> wave;
    wave.insert(wave.end(), {'R', 'I', 'F', 'F'});
    // The size that follows RIFF leaves out its own 8 bytes: 36 bytes of remaining header plus two
    // per frame.
    PutLe(wave, 36 + frames * 2, 4);
    wave.insert(wave.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(wave, 16, 4);
    PutLe(wave, 1, 2); // PCM
    PutLe(wave, 1, 2); // mono
    PutLe(wave, kToneRate, 4);
    PutLe(wave, kToneRate * 2, 4);
    PutLe(wave, 2, 2);
    PutLe(wave, 16, 2);
    wave.insert(wave.end(), {'d', 'a', 't', 'a'});
    PutLe(wave, frames * 2, 4);
    // 10 ms, or 220.5 frames. The envelope takes the smallest of full level, the rise and the
    // fall, so a tone shorter than 20 ms never reaches full level.
    const double ramp = kToneRate * 0.01;
    for (uint32_t i = 0; i < frames; ++i) {
        double envelope = std::min({1.0, i / ramp, (frames - i) / ramp});
        double sample = 0.2 * envelope * std::sin(2 * std::numbers::pi * hz * i / kToneRate);
        PutLe(wave, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
    return wave;
}

int MixVolume(float gain, bool muted) {
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("Audio: no audio subsystem (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::Info(std::string("Audio: no audio device opens (") + Mix_GetError() + "); sound is off");
        // The subsystem is already up here, so it is taken down again before giving up.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    // Sized by what the mixer really allocated, so that an index into channels_ is always a valid
    // channel number.
    device->channels_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    engine::Log::Info(std::string("Audio: playing through ") +
                      (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "SDL"));
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // The order matters: playing channels still read from the chunks, so they are halted first,
    // and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The name alone is the key, so two clips with the same name share the sound of the first one
// played.
Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.Name());
    if (it != chunks_.end()) {
        return it->second.get();
    }
    Mix_Chunk* chunk = nullptr;
    if (!clip.File().empty()) {
        chunk = Mix_LoadWAV(clip.File().c_str());
        if (!chunk) {
            engine::Log::Warning("Audio: cannot decode " + clip.File() + ": " + Mix_GetError());
        }
    } else if (clip.ToneHz() > 0) {
        std::vector<uint8_t> wave = ToneWave(clip.Length(), clip.ToneHz());
        // The mixer decodes into memory of its own before returning, so the local wave may go; the
        // 1 has it close the stream.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    }
    // A clip that cannot be rendered stays silent; it is remembered so it is not decoded again.
    chunks_.emplace(clip.Name(), std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

// Takes the lowest free channel, or doubles the channels when none is free: with 16 taken it
// allocates 32 and returns 16. An entry returns to 0 only in Stop, so a sound that has played out
// keeps its channel until then. Gives -1 when the mixer adds no channels.
int SdlAudioDevice::FreeChannel() {
    auto it = std::find(channels_.begin(), channels_.end(), VoiceId{0});
    if (it != channels_.end()) {
        return static_cast<int>(it - channels_.begin());
    }
    int first = static_cast<int>(channels_.size());
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(first * 2)), 0);
    return first < static_cast<int>(channels_.size()) ? first : -1;
}

// Gives -1 for a voice that has no channel, such as a silent one, which turns the calls below into
// no-ops for it.
int SdlAudioDevice::ChannelOf(VoiceId id) const {
    auto it = std::find(channels_.begin(), channels_.end(), id);
    return it == channels_.end() ? -1 : static_cast<int>(it - channels_.begin());
}

void SdlAudioDevice::Start(const VoiceStart& voice) {
    Mix_Chunk* chunk = voice.clip ? ChunkFor(*voice.clip) : nullptr;
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) {
        return;
    }
    // Set before playing, so the first samples do not come out at the volume of the channel's
    // previous voice.
    Mix_Volume(channel, MixVolume(voice.gain, voice.muted));
    // The loop count is the number of repeats: -1 loops without end, 0 plays once. The id is
    // recorded only on success, so a failed start leaves the channel free.
    if (Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0) < 0) {
        engine::Log::Warning(std::string("Audio: cannot play ") + voice.clip->Name() + ": " + Mix_GetError());
        return;
    }
    channels_[static_cast<size_t>(channel)] = voice.id;
}

void SdlAudioDevice::Stop(VoiceId id, double /*time*/) {
    if (int channel = ChannelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<size_t>(channel)] = 0;
    }
}

void SdlAudioDevice::Pause(VoiceId id, double /*time*/) {
    if (int channel = ChannelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioDevice::Resume(VoiceId id, double /*time*/) {
    if (int channel = ChannelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioDevice::SetGain(VoiceId id, float gain, bool muted) {
    if (int channel = ChannelOf(id); channel >= 0) {
        Mix_Volume(channel, MixVolume(gain, muted));
    }
}

} // namespace audio
