/*
 * Assembles the sound service's object in code and registers the builder, so that the resource
 * system can produce it by path. The order in which the audio sources are added is a contract with
 * SoundNewManager::Init, which tells them apart by position alone.
 */
#include "shell/sound/SoundManagerTemplate.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "shell/sound/SoundNewManager.h"

#include <string>

namespace shell {
namespace {

constexpr const char* kBackgroundTracks[] = {"BackgroundMusic1", "BackgroundMusic2"};

audio::ClipRef ClipNamed(std::string_view name) {
    return audio::AudioClips::Load(std::string(name));
}

} // namespace

std::unique_ptr<engine::Node> BuildSoundNewManager() {
    auto node = engine::Node::Create("SoundNewManager");
    // Must be added before the music source: Init takes the first source for effects and the
    // second for music.
    auto& effects = node->AddComponent<audio::AudioSource>();
    effects.SetOutputGroup("Effects");
    auto& music = node->AddComponent<audio::AudioSource>();
    music.SetOutputGroup("Music");
    music.SetLoop(true);

    auto& manager = node->AddComponent<SoundNewManager>();
    // The cast relies on the enum values running from 0 to the count without gaps. Each entry gets
    // a single variant, so the random pick has one choice.
    for (int i = 0; i < kSoundTypeCount; ++i) {
        auto type = static_cast<SoundType>(i);
        manager.listAudio.push_back({type, {ClipNamed(SoundTypeName(type))}});
    }
    for (int i = 0; i < kEffectSoundTypeCount; ++i) {
        auto type = static_cast<EffectSoundType>(i);
        manager.listEffectAudio.push_back({type, {ClipNamed(EffectSoundTypeName(type))}});
    }
    for (const char* track : kBackgroundTracks) {
        manager.backgroundSound.push_back(ClipNamed(track));
    }
    return node;
}

void RegisterSoundNewManagerTemplate() {
    engine::Resources::Register("Managers/SoundNewManager", BuildSoundNewManager);
}

} // namespace shell
