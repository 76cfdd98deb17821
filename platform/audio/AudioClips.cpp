/*
 * Turns a clip name into a shared clip and remembers the answer in one process-wide registry. Load
 * serves a cached clip when it has one; otherwise MakeClip checks the name, looks for a sound
 * file, then for a registered placeholder, and ends with silence of the default length, so a
 * caller gets a clip in each case. Registering a placeholder or changing the folder drops cached
 * clips, and the next Load decides afresh.
 */
#include "platform/audio/AudioClips.h"

#include "platform/audio/SoundFileLength.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <filesystem>
#include <map>

namespace audio {
namespace {

struct Placeholder {
    double length;
    float toneHz;
};

struct Registry {
    std::map<std::string, ClipRef> loaded;
    std::map<std::string, Placeholder> placeholders;
    double defaultLength = 1.0;
    std::string folder;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Tries the name as it stands before the extensions, in this order: with both spin.wav and
// spin.ogg present, "spin" finds spin.wav. The result is empty when none is a regular file.
std::string FindFile(const std::string& name) {
    std::filesystem::path base = std::filesystem::path(AudioClips::SoundsFolder()) / name;
    for (const char* extension : {"", ".wav", ".ogg"}) {
        std::filesystem::path candidate = base;
        // += extends the last step of the path, where /= would add a new step below it.
        candidate += extension;
        std::error_code error;
        // With the error_code overload a failed lookup counts as "not there" instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    return {};
}

ClipRef MakeClip(const std::string& name) {
    Registry& state = State();
    if (!AudioClips::IsSafeName(name)) {
        engine::Log::Error("AudioClips: refused the clip name '" + name + "'; using silence");
        // The silent clip is cached by Load like any other, so the error is not logged again until
        // the entry is dropped.
        return std::make_shared<AudioClip>(name, state.defaultLength);
    }
    if (std::string file = FindFile(name); !file.empty()) {
        if (std::optional<double> length = SoundFileLength(file)) {
            return std::make_shared<AudioClip>(name, *length, file);
        }
        engine::Log::Warning("AudioClips: cannot read the length of " + file + "; using a placeholder");
    }
    auto placeholder = state.placeholders.find(name);
    if (placeholder != state.placeholders.end()) {
        return std::make_shared<AudioClip>(name, placeholder->second.length, std::string{}, placeholder->second.toneHz);
    }
    return std::make_shared<AudioClip>(name, state.defaultLength);
}

} // namespace

bool AudioClips::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (char c : name) {
        // Plain char may be signed; without the cast the bytes of UTF-8 letters would be negative
        // and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
    // Compares whole steps, so "a/../b" is refused while "a..b" passes.
    for (const auto& step : std::filesystem::path(name)) {
        if (step == "..") {
            return false;
        }
    }
    return true;
}

ClipRef AudioClips::Load(const std::string& name) {
    Registry& state = State();
    auto it = state.loaded.find(name);
    if (it != state.loaded.end()) {
        return it->second;
    }
    ClipRef clip = MakeClip(name);
    state.loaded.emplace(name, clip);
    return clip;
}

void AudioClips::RegisterPlaceholder(const std::string& name, double lengthSeconds, float toneHz) {
    State().placeholders[name] = {lengthSeconds, toneHz};
    // A clip cached under this name would otherwise hide the new length and tone. Sources that
    // already hold the old clip keep it.
    State().loaded.erase(name);
}

void AudioClips::SetDefaultLength(double seconds) {
    if (seconds > 0) {
        State().defaultLength = seconds;
    }
}

double AudioClips::DefaultLength() {
    return State().defaultLength;
}

void AudioClips::SetSoundsFolder(std::string folder) {
    State().folder = std::move(folder);
    // Cached clips carry full paths into the previous folder.
    State().loaded.clear();
}

std::string AudioClips::SoundsFolder() {
    const std::string& folder = State().folder;
    return folder.empty() ? (std::filesystem::path(engine::Resources::AssetsRoot()) / "Sounds").string() : folder;
}

void AudioClips::Clear() {
    Registry& state = State();
    // The sounds folder stays as set; only clips, placeholders and the default length go back.
    state.loaded.clear();
    state.placeholders.clear();
    state.defaultLength = 1.0;
}

} // namespace audio
