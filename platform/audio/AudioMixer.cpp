/*
 * Keeps a tree of groups with levels in decibels and turns a group's path to the root into one
 * linear gain. Parameters are names bound to groups: SetFloat finds the group through the
 * parameter map and writes its level, and Gain reads the levels afresh at each call, so a change
 * shows at the next query. Groups are only ever added, which keeps the raw pointers held by
 * parameters and child groups valid.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace audio {

// Adding decibels multiplies gains: a group at -6 under Master at -4 gives -10.
float AudioMixerGroup::PathDb() const {
    float total = 0;
    for (const AudioMixerGroup* group = this; group; group = group->parent_) {
        total += group->volumeDb_;
    }
    return total;
}

AudioMixer::AudioMixer() {
    // Master() returns the first group, so this one must exist before anything else is added. Its
    // null parent ends the walks up the tree.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

std::unique_ptr<AudioMixer> AudioMixer::WithDefaultLayout() {
    auto mixer = std::make_unique<AudioMixer>();
    mixer->AddGroup("Music");
    mixer->AddGroup("Effects");
    // Parameters bind only to groups that already exist, hence after AddGroup.
    mixer->ExposeParameter("audioTrans", "Master");
    mixer->ExposeParameter("audioBGM", "Music");
    mixer->ExposeParameter("audioSE", "Effects");
    return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, std::string_view parent) {
    // The existing group keeps its parent, even when the call names another.
    if (AudioMixerGroup* existing = FindGroup(name)) {
        return existing;
    }
    AudioMixerGroup* parentGroup = parent.empty() ? &Master() : FindGroup(parent);
    if (!parentGroup || name.empty()) {
        engine::Log::Error("AudioMixer: cannot add group '" + name + "' under '" + std::string(parent) + "'");
        return nullptr;
    }
    // Each group has its own allocation, so its address holds when the vector grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(name, parentGroup));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

std::vector<std::string> AudioMixer::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& group : groups_) {
        names.push_back(group->Name());
    }
    return names;
}

bool AudioMixer::ExposeParameter(const std::string& parameter, std::string_view group) {
    AudioMixerGroup* target = FindGroup(group);
    if (!target) {
        engine::Log::Error("AudioMixer: no group '" + std::string(group) + "' for parameter '" + parameter + "'");
        return false;
    }
    // Exposing a name again moves it to the new group; several names may share one group.
    parameters_[parameter] = target;
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        engine::Log::Warning("AudioMixer: no exposed parameter '" + std::string(parameter) + "'");
        return false;
    }
    // Must come before the clamp, which lets NaN through because its comparisons are false.
    // Infinities do clamp to the limits.
    if (std::isnan(decibels)) {
        engine::Log::Warning("AudioMixer: refused a level that is not a number for '" + std::string(parameter) + "'");
        return false;
    }
    it->second->SetVolumeDb(std::clamp(decibels, kSilentDb, kMaxDb));
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        return std::nullopt;
    }
    return it->second->VolumeDb();
}

float AudioMixer::DbToGain(float decibels) {
    if (decibels <= kSilentDb) {
        return 0;
    }
    // -20 dB gives 10^-1 = 0.1, and 0 dB gives 1.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain(const AudioMixerGroup& group) const {
    // A silent group silences its subtree even when a parent stands above 0 dB.
    for (const AudioMixerGroup* g = &group; g; g = g->Parent()) {
        // With Music at -80 and Master at +20 the sum is -60, which would still give a gain of
        // 0.001.
        if (g->VolumeDb() <= kSilentDb) {
            return 0;
        }
    }
    // The sum can also reach silence by itself: -50 under -40 makes -90, and DbToGain returns 0.
    return DbToGain(group.PathDb());
}

} // namespace audio
