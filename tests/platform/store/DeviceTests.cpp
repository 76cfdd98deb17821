#include "platform/engine/Log.h"
#include "platform/store/Device.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/ScopedEnv.h"
#include "tests/platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using store::Device;
using store::Settings;

class DeviceTests : public ::testing::Test {
protected:
    void TearDown() override { Settings::Open(":memory:"); }
    storetest::TempFolder folder;
};

bool IsLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceTests, DeviceIdIsMadeOnceAndKeptAcrossReopen) {
    std::string path = folder.File("settings.sqlite");
    Settings::Open(path);
    std::string id = Device::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(IsLowerHex(id)) << id;
    EXPECT_EQ(Device::DeviceId(), id);

    Settings::Open(":memory:");
    std::string other = Device::DeviceId();
    EXPECT_NE(other, id);

    Settings::Open(path);
    EXPECT_EQ(Device::DeviceId(), id);
    EXPECT_EQ(Settings::Instance().GetString(Device::DeviceIdKey), id);
}

TEST_F(DeviceTests, DeviceIdReplacesAStoredValueThatIsNoId) {
    Settings& settings = Settings::Open(":memory:");
    for (std::string bad : {"", "abc", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdeg",
                            "0123456789abcdef0123456789abcdef0"}) {
        settings.SetString(Device::DeviceIdKey, bad);
        std::string id = Device::DeviceId();
        EXPECT_NE(id, bad);
        EXPECT_EQ(id.size(), 32u);
        EXPECT_TRUE(IsLowerHex(id)) << id;
        EXPECT_EQ(settings.GetString(Device::DeviceIdKey), id);
    }
    settings.SetInt(Device::DeviceIdKey, 5);
    EXPECT_EQ(Device::DeviceId().size(), 32u);
}

TEST_F(DeviceTests, ModelAndOperatingSystemAreCleanTexts) {
    for (const std::string& text : {Device::Model(), Device::OperatingSystem()}) {
        EXPECT_FALSE(text.empty());
        for (char c : text) {
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << text;
        }
    }
    EXPECT_NE(Device::OperatingSystem().find("Linux"), std::string::npos) << Device::OperatingSystem();
}

TEST_F(DeviceTests, ScreenRefusesSizesAndDpiThatScreensCannotDivideBy) {
    int width = Device::ScreenWidth();
    int height = Device::ScreenHeight();
    float dpi = Device::Dpi();
    engine::Log::SetQuiet(true);

    Device::SetScreenSize(2400, 1080);
    Device::SetDpi(160.0f);
    EXPECT_EQ(Device::ScreenWidth(), 2400);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    EXPECT_EQ(Device::Dpi(), 160.0f);
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 1080}, {2400, 0}, {-5, -5}}) {
        Device::SetScreenSize(w, h);
    }
    for (float bad : {0.0f, -96.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Device::SetDpi(bad);
    }
    EXPECT_EQ(Device::ScreenWidth(), 2400);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    EXPECT_EQ(Device::Dpi(), 160.0f);

    Device::SetScreenSize(width, height);
    Device::SetDpi(dpi);
    engine::Log::SetQuiet(false);
}

TEST_F(DeviceTests, SystemLanguageFollowsLocaleVariablesInPosixOrder) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "vi_VN.UTF-8", "vi"},
        {"fr_FR.UTF-8", "de_DE", "vi_VN", "fr"},
        {"", "de_DE", "vi_VN", "de"},
        {std::nullopt, std::nullopt, "C.UTF-8", "en"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (const auto& item : cases) {
        storetest::ScopedEnv all("LC_ALL", item.all);
        storetest::ScopedEnv messages("LC_MESSAGES", item.messages);
        storetest::ScopedEnv lang("LANG", item.lang);
        EXPECT_EQ(Device::SystemLanguage(), item.expected);
    }

    storetest::ScopedEnv lang("LANG", "vi_VN");
    Device::SetSystemLanguage("ko");
    EXPECT_EQ(Device::SystemLanguage(), "ko");
    Device::SetSystemLanguage("");
    EXPECT_EQ(Device::SystemLanguage(), "vi");
}

} // namespace
