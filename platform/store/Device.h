#pragma once

#include <string>

namespace store {

// What the client knows of the machine it runs on. Main thread only, except Model and OperatingSystem, which are
// read once and then safe from any thread.
class Device {
public:
    // The install's own identifier: 32 lower-case hex characters from the system's random source, made on the first
    // call and kept in the Settings under DeviceIdKey. A value there that is not such an identifier is replaced.
    static std::string DeviceId();
    static constexpr const char* DeviceIdKey = "DeviceUniqueId";

    // The hardware architecture from uname ("x86_64"): a desktop has no model name it reports reliably.
    static const std::string& Model();
    // The distribution from os-release and the kernel from uname: "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
    static const std::string& OperatingSystem();

    // Set by the renderer when the window opens or changes; 1920 x 1080 at 96 dpi until then. Sizes and dpi below
    // 1 are refused (logged), since screens divide by them.
    static int ScreenWidth();
    static int ScreenHeight();
    static float Dpi();
    static void SetScreenSize(int width, int height);
    static void SetDpi(float dpi);

    // The language of the system's locale (LC_ALL, then LC_MESSAGES, then LANG), such as "vi" or "en"; "en" when
    // none is set or the locale is "C". SetSystemLanguage overrides it (tests); an empty text ends the override.
    static std::string SystemLanguage();
    static void SetSystemLanguage(const std::string& language);
};

} // namespace store
