/*
 * Gathers facts about the machine from several sources: the identifier from the Settings, the
 * model and system names from uname and os-release, the language from the environment. Screen
 * size, dpi and the language override share one state object without a lock, while the model and
 * system texts are computed once and then stay fixed.
 */
#include "platform/store/Device.h"

#include "platform/engine/Log.h"
#include "platform/store/Hex.h"
#include "platform/store/Settings.h"
#include "platform/store/SystemTexts.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/utsname.h>

namespace store {
namespace {

constexpr size_t kIdBytes = 16;

struct DeviceState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    std::string languageOverride;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

bool IsDeviceId(const std::string& text) {
    // 16 bytes make 32 characters; an empty text fails here too.
    if (text.size() != kIdBytes * 2) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// A file that cannot be opened yields an empty text, which lets the caller try the next path.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

utsname Uname() {
    utsname names{};
    // On failure the fields are cleared, so callers read empty strings and not leftovers.
    if (uname(&names) != 0) {
        names = utsname{};
    }
    return names;
}

std::string DescribeOperatingSystem() {
    std::string distribution = OsReleaseName(ReadFile("/etc/os-release"));
    if (distribution.empty()) {
        distribution = OsReleaseName(ReadFile("/usr/lib/os-release"));
    }
    utsname names = Uname();
    std::string kernel = std::string(names.sysname) + " " + names.release;
    std::string text = distribution.empty() ? kernel : distribution + ", " + kernel;
    text = CleanSystemText(text);
    return text.empty() ? "Linux" : text;
}

} // namespace

std::string Device::DeviceId() {
    Settings& settings = Settings::Instance();
    std::string id = settings.GetString(DeviceIdKey);
    // A valid identifier is returned as stored; writing happens only on replacement, so later
    // calls see the same one.
    if (!IsDeviceId(id)) {
        id = RandomHex(kIdBytes);
        settings.SetString(DeviceIdKey, id);
    }
    return id;
}

const std::string& Device::Model() {
    // The language runs this initializer once even when threads race for it, which is what permits
    // calls from any thread.
    static const std::string model = [] {
        std::string text = CleanSystemText(Uname().machine);
        return text.empty() ? std::string("unknown") : text;
    }();
    return model;
}

const std::string& Device::OperatingSystem() {
    static const std::string text = DescribeOperatingSystem();
    return text;
}

int Device::ScreenWidth() {
    return State().width;
}
int Device::ScreenHeight() {
    return State().height;
}
float Device::Dpi() {
    return State().dpi;
}

void Device::SetScreenSize(int width, int height) {
    // A bad width or height rejects both, so the old pair stays together: 0 x 600 leaves 1920 x
    // 1080 as it was.
    if (width < 1 || height < 1) {
        engine::Log::Warning("Device: ignoring screen size " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

void Device::SetDpi(float dpi) {
    // Written as a negated >= so that NaN, which fails every comparison, is refused as well;
    // isfinite catches infinity.
    if (!(dpi >= 1.0f && std::isfinite(dpi))) {
        engine::Log::Warning("Device: ignoring dpi " + std::to_string(dpi));
        return;
    }
    State().dpi = dpi;
}

std::string Device::SystemLanguage() {
    if (!State().languageOverride.empty()) {
        return State().languageOverride;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset: with LC_ALL="" and only
        // LANG="vi_VN.UTF-8" besides, LANG decides.
        if (value != nullptr && value[0] != '\0') {
            return LanguageOfLocale(value);
        }
    }
    return "en";
}

void Device::SetSystemLanguage(const std::string& language) {
    State().languageOverride = language;
}

} // namespace store
