#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// One bus of the mixer: a level in decibels that applies to every sound routed to it and to its child groups.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& Name() const { return name_; }
    AudioMixerGroup* Parent() const { return parent_; }
    float VolumeDb() const { return volumeDb_; }
    void SetVolumeDb(float decibels) { volumeDb_ = decibels; }

    // The sum of this group's level and those of its parents, in decibels.
    float PathDb() const;

private:
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0;
};

// Groups by name under one "Master" group, and named parameters that stand for the level of a group, as the
// sound code drives them ("audioBGM", "audioSE", "audioTrans"). Levels are in decibels from -80 (silent) to +20;
// a value outside is clamped, a value that is not a number is refused.
//
// The default layout: Master (parameter "audioTrans"), with Music ("audioBGM") and Effects ("audioSE") under it.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();
    static std::unique_ptr<AudioMixer> WithDefaultLayout();

    AudioMixerGroup& Master() { return *groups_.front(); }
    // Adds a group under `parent` (Master when empty); an existing group of that name is returned as it is.
    // Null when the parent is unknown.
    AudioMixerGroup* AddGroup(const std::string& name, std::string_view parent = {});
    AudioMixerGroup* FindGroup(std::string_view name) const;
    std::vector<std::string> GroupNames() const;

    // Binds a parameter name to the level of a group; false when the group is unknown.
    bool ExposeParameter(const std::string& parameter, std::string_view group);

    // False (logged) when no such parameter is exposed or the value is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // The linear gain of a group's path: 10^(dB/20), and exactly 0 at or below -80 dB.
    float Gain(const AudioMixerGroup& group) const;
    static float DbToGain(float decibels);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> parameters_;
};

} // namespace audio
