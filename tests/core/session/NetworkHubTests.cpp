/*
 * Checks the static helpers that screens call for texts, alerts, the server connection and avatar
 * pictures. The text helpers are covered by tables of input and expected output. The others run
 * against replaceable parts, a presenter, a picture set and a downloader, which the tests install
 * as pointers and take out again. Addresses and these parts are static state shared by the whole
 * program, so the order of setting, using and resetting matters.
 */
#include "casino/BuildSettings.h"
#include "core/net/GameClient.h"
#include "core/net/ServerAddress.h"
#include "core/session/AvatarDownloader.h"
#include "core/session/AvatarImages.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/NumberFormat.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/store/Device.h"
#include "platform/ui/Image.h"
#include "tests/core/support/CoreTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::NetworkHub;

struct TextCase {
    const char* what;
    // Kept as a callable so that the helper runs inside the test body, where a throw fails that
    // one case instead of breaking the building of the table.
    std::function<std::string()> text;
    const char* expected;
};

class NetworkHubTexts : public testing::TestWithParam<TextCase> {};

TEST_P(NetworkHubTexts, GiveTheExpectedText) {
    EXPECT_EQ(GetParam().text(), GetParam().expected) << GetParam().what;
}

// Groups of three are counted from the right and a sign is no digit, so "-123456" has no comma
// straight after the minus. The last case shows that characters are counted, not bytes: its four
// characters take six bytes in UTF-8, and a comma three bytes from the end would cut the second
// letter apart.
INSTANTIATE_TEST_SUITE_P(
    Thousands, NetworkHubTexts,
    testing::Values(TextCase{"seven digits", [] { return NetworkHub::FormatThousands("1234567"); }, "1,234,567"},
                    TextCase{"six digits", [] { return NetworkHub::FormatThousands("123456"); }, "123,456"},
                    TextCase{"three digits", [] { return NetworkHub::FormatThousands("123"); }, "123"},
                    TextCase{"negative four", [] { return NetworkHub::FormatThousands("-1234"); }, "-1,234"},
                    TextCase{"negative six", [] { return NetworkHub::FormatThousands("-123456"); }, "-123,456"},
                    TextCase{"negative three", [] { return NetworkHub::FormatThousands("-123"); }, "-123"},
                    TextCase{"four letters", [] { return NetworkHub::FormatThousands("Xỉuu"); }, "X,ỉuu"}));

// A single digit is padded to two, so 5 gives "05", unless the second argument asks for the plain
// form.
INSTANTIATE_TEST_SUITE_P(
    Money, NetworkHubTexts,
    testing::Values(TextCase{"five", [] { return NetworkHub::FormatMoney(5); }, "05"},
                    TextCase{"five plain", [] { return NetworkHub::FormatMoney(5, true); }, "5"},
                    TextCase{"ten plain", [] { return NetworkHub::FormatMoney(10, true); }, "10"},
                    TextCase{"million", [] { return NetworkHub::FormatMoney(1234567); }, "1,234,567"},
                    TextCase{"large", [] { return NetworkHub::FormatMoney(9876543210123); }, "9,876,543,210,123"},
                    TextCase{"negative plain", [] { return NetworkHub::FormatMoney(-3, true); }, "-3"}));

// Below a thousand the fraction is cut: 999.9 gives "999". Above that, halves round up: 1.5 gives
// "2K" and 2.5 gives "3M". The unit is chosen before rounding, so 999,999 becomes "1000K" and not
// "1M". Negative amounts are not shortened but written with commas, held at the lowest 32-bit
// integer. Amounts beyond a form's largest unit give an empty text, as does a value that is not a
// number. The decimal form keeps the fraction for millions only; thousands are still rounded.
INSTANTIATE_TEST_SUITE_P(
    ShortMoney, NetworkHubTexts,
    testing::Values(TextCase{"below a thousand", [] { return NetworkHub::FormatShortMoney(999.9f); }, "999"},
                    TextCase{"K", [] { return NetworkHub::FormatShortMoney(1500); }, "2K"},
                    TextCase{"K spaced", [] { return NetworkHub::FormatShortMoney(1500, true); }, "2 K"},
                    TextCase{"999,999", [] { return NetworkHub::FormatShortMoney(999999); }, "1000K"},
                    TextCase{"M", [] { return NetworkHub::FormatShortMoney(2500000); }, "3M"},
                    TextCase{"B spaced", [] { return NetworkHub::FormatShortMoney(7.4e9f, true); }, "7 B"},
                    TextCase{"10^12", [] { return NetworkHub::FormatShortMoney(1e12f); }, ""},
                    TextCase{"negative", [] { return NetworkHub::FormatShortMoney(-5000); }, "-5,000"},
                    TextCase{"huge negative", [] { return NetworkHub::FormatShortMoney(-1e20f); }, "-2,147,483,648"},
                    TextCase{"not a number", [] { return NetworkHub::FormatShortMoney(std::nanf("")); }, ""},
                    TextCase{"KM millions", [] { return NetworkHub::FormatShortMoneyKM(2500000); }, "3M"},
                    TextCase{"KM 2e9", [] { return NetworkHub::FormatShortMoneyKM(2e9f); }, ""},
                    TextCase{"decimal M", [] { return NetworkHub::FormatShortMoneyDecimalM(1500000); }, "1.5M"},
                    TextCase{"decimal M spaced", [] { return NetworkHub::FormatShortMoneyDecimalM(1234567, true); },
                             "1.234567 M"},
                    TextCase{"decimal M of K", [] { return NetworkHub::FormatShortMoneyDecimalM(1500); }, "2K"},
                    TextCase{"decimal M 1e9", [] { return NetworkHub::FormatShortMoneyDecimalM(1e9f); }, ""}));

// Ellipsize cuts by characters, so "Tiến" counts as 4 although it takes more bytes, and a negative
// count keeps nothing but the dots. StripTags removes a tag only when its closing bracket is on
// the same line: "<>" goes, while "<b" followed by a line break stays. FakeAvatarUrl uses only its
// number.
INSTANTIATE_TEST_SUITE_P(
    Shortening, NetworkHubTexts,
    testing::Values(TextCase{"longer", [] { return NetworkHub::Ellipsize("abcdef", 3); }, "abc..."},
                    TextCase{"as long", [] { return NetworkHub::Ellipsize("abc", 3); }, "abc"},
                    TextCase{"characters, not bytes", [] { return NetworkHub::Ellipsize("Tiến Lên", 4); }, "Tiến..."},
                    TextCase{"negative count", [] { return NetworkHub::Ellipsize("ab", -1); }, "..."},
                    TextCase{"colour tags", [] { return NetworkHub::StripTags("<color=#FFD700>Hùng</color> thắng"); },
                             "Hùng thắng"},
                    TextCase{"tag across lines", [] { return NetworkHub::StripTags("a <b\n> c<>d"); }, "a <b\n> cd"},
                    TextCase{"unclosed", [] { return NetworkHub::StripTags("1 < 2"); }, "1 < 2"},
                    TextCase{"fake url", [] { return NetworkHub::FakeAvatarUrl("ignored", 7); }, "fake7"},
                    TextCase{"platform", [] { return NetworkHub::PlatformName(); }, "android"},
                    TextCase{"channel", [] { return NetworkHub::ChannelCode(); }, "ZORA_ANDROID"}));

TEST(NetworkHub, ParseMoneyTakesDigitsCommasAndASign) {
    EXPECT_EQ(NetworkHub::ParseMoney("1,234,567"), 1234567);
    EXPECT_EQ(NetworkHub::ParseMoney("-1,000"), -1000);
    EXPECT_EQ(NetworkHub::ParseMoney("+12"), 12);
    // The largest 64-bit value is accepted, and one more, in the list below, throws instead of
    // wrapping round.
    EXPECT_EQ(NetworkHub::ParseMoney("9,223,372,036,854,775,807"), 9223372036854775807);
    // The lone comma and the lone sign show that at least one digit is required; spaces are
    // refused at the front as well as between groups.
    for (const char* bad : {"", ",", "-", "12a", "1.5", " 12", "+-1", "9223372036854775808", "1 000"}) {
        EXPECT_THROW(NetworkHub::ParseMoney(bad), core::FormatError) << bad;
    }
}

// The texts the screens show are the ones the connection announces itself with.
TEST(NetworkHub, PlatformTextsAreTheBuildsAndTheDevicesOwn) {
    EXPECT_FALSE(NetworkHub::IsEditor());
    // Compared with the sources of the values and not with literals, so a new version number or
    // another device does not break the test.
    EXPECT_EQ(NetworkHub::AppVersion(), casino::build::kAppVersion);
    EXPECT_EQ(NetworkHub::DeviceModel(), store::Device::Model());
    EXPECT_EQ(NetworkHub::OperatingSystem(), store::Device::OperatingSystem());
    EXPECT_EQ(core::GameSocket::BuildUserAgent(), core::GameSocket::DefaultUserAgent() + " Client/" +
                                                      casino::build::kAppVersion + " Platform/android Model/" +
                                                      store::Device::Model() + " OS/" +
                                                      store::Device::OperatingSystem() + " Editor/False");
}

class NetworkHubAlerts : public testing::Test, public coretest::SessionFixture {};

TEST_F(NetworkHubAlerts, AnAlertShowsOnlyWhatExists) {
    NetworkHub::ShowAlert("Không đủ tiền cược.", false);
    // With the flag set the text is not used: the presenter gets a disconnect notice in place of a
    // notification. In both cases the busy sign is switched off first.
    NetworkHub::ShowAlert("ignored", true);
    EXPECT_EQ(alerts.shown,
              (std::vector<std::string>{"busy off", "notify: Không đủ tiền cược.", "busy off", "disconnect"}));
    alerts.shown.clear();
    // Without the overlay the disconnect notice has nowhere to go, but the busy sign is still
    // switched off.
    alerts.overlay = false; // the start scene
    NetworkHub::ShowAlert("ignored", true);
    EXPECT_EQ(alerts.shown, std::vector<std::string>{"busy off"});
    alerts.shown.clear();
    // Without a popup manager not even the busy sign is touched.
    alerts.popupManager = false;
    NetworkHub::ShowAlert("text", false);
    EXPECT_TRUE(alerts.shown.empty());
    NetworkHub::SetAlertPresenter(nullptr);
    EXPECT_NO_THROW(NetworkHub::ShowAlert("before any presenter", true));
}

TEST_F(NetworkHubAlerts, TheClientIsMadeForTheServerAddressAndDropped) {
    core::ServerAddress::OverrideGameServerUrl("https://game.example.com/");
    // The address is refused for not being a WebSocket one, and the failed call leaves no
    // half-made client behind.
    EXPECT_THROW(NetworkHub::CreateClient(), std::invalid_argument);
    EXPECT_EQ(NetworkHub::Client(), nullptr);
    core::ServerAddress::OverrideGameServerUrl("ws://127.0.0.1:1/websocket");
    core::GameClient& client = NetworkHub::CreateClient();
    EXPECT_EQ(NetworkHub::Client(), &client);
    EXPECT_EQ(client.Address(), "ws://127.0.0.1:1/websocket");
    NetworkHub::DropClient();
    EXPECT_EQ(NetworkHub::Client(), nullptr);
    // Overrides are static, so they are put back here or later tests would see this address.
    core::ServerAddress::ResetOverrides();
}

TEST(ServerAddress, AddressesComeFromTheServiceDomain) {
    core::ServerAddress::OverrideServiceDomain("casino.test");
    EXPECT_EQ(core::ServerAddress::GameServerUrl(), "wss://casino.test/websocket");
    EXPECT_EQ(core::ServerAddress::ForgotPasswordUrl(), "https://casino.test/forgot-password");
    EXPECT_EQ(core::ServerAddress::ClientTag(), "casino.test-" + NetworkHub::AppVersion());
    // Overriding the game address replaces it whole, path included, and leaves the service domain
    // as it was.
    core::ServerAddress::OverrideGameServerUrl("ws://127.0.0.1:9/");
    EXPECT_EQ(core::ServerAddress::GameServerUrl(), "ws://127.0.0.1:9/");
    EXPECT_EQ(core::ServerAddress::ServiceDomain(), "casino.test");
    core::ServerAddress::ResetOverrides();
    EXPECT_EQ(core::ServerAddress::ServiceDomain(), "game.example.com");
}

class BuiltInAvatars : public core::AvatarImages {
public:
    std::size_t BuiltInCount() const override { return count; }
    // The name carries the index, so a sprite name on the image tells which picture was picked.
    std::string BuiltIn(std::size_t index) const override { return "avatar_" + std::to_string(index); }
    std::string DefaultAvatar() const override { return "avatar_default"; }

    // Open for a test to change; zero stands for a build without pictures.
    std::size_t count = 5;
};

// Lets a test decide when and how a download ends: the address is noted and the callback kept, and
// nothing happens until the test calls it. Only the latest callback is held, so a second download
// replaces the first.
class ScriptedDownloader : public core::AvatarDownloader {
public:
    void Download(const std::string& url, const engine::Object&,
                  std::function<void(std::optional<std::string>)> done) override {
        urls.push_back(url);
        pending = std::move(done);
    }
    std::vector<std::string> urls;
    std::function<void(std::optional<std::string>)> pending;
};

class LoadImageTests : public testing::Test, public coretest::SessionFixture {
protected:
    // The sprite starts as "old", which lets the tests tell an untouched image from one that was
    // set to the default avatar.
    LoadImageTests() : image(driver.GetEngine().CreateRoot("Avatar").AddComponent<ui::Image>("old")) {
        NetworkHub::SetAvatarImages(&avatars);
    }
    // The hub was given pointers to objects that live no longer than the test. This body runs
    // before the members are destroyed, so the hub does not keep a pointer to a dead picture set.
    ~LoadImageTests() override {
        NetworkHub::SetAvatarImages(nullptr);
        NetworkHub::SetAvatarDownloader(nullptr);
    }
    // The routine runs up to its first wait as soon as it is started, which is why the built-in
    // cases can check the image without playing a frame.
    void Load(const std::string& reference, bool store) {
        image.StartRoutine(NetworkHub::LoadImage(image, reference, store));
    }

    BuiltInAvatars avatars;
    ui::Image& image;
};

struct BuiltInCase {
    const char* reference;
    const char* shown;
    const char* stored;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in Test a second time.
class LoadBuiltInAvatar : public LoadImageTests, public testing::WithParamInterface<BuiltInCase> {};

TEST_P(LoadBuiltInAvatar, ShowsThePictureAtItsNumberModuloTheCount) {
    Load(GetParam().reference, true);
    EXPECT_EQ(image.SpriteName(), GetParam().shown);
    EXPECT_EQ(core::SessionState::AvatarSprite, GetParam().stored);
}

// With 5 pictures, 7 gives 7 mod 5 = 2, so "avatar_2" is shown and stored. An underscore before
// the number is accepted. A negative number shows the default avatar and stores nothing. Where no
// number can be read, or it does not fit, the image keeps "old" and nothing is stored.
INSTANTIATE_TEST_SUITE_P(References, LoadBuiltInAvatar,
                         testing::Values(BuiltInCase{"fake7", "avatar_2", "avatar_2"},
                                         BuiltInCase{"fake0", "avatar_0", "avatar_0"},
                                         BuiltInCase{"fake_3", "avatar_3", "avatar_3"},
                                         BuiltInCase{"fake-2", "avatar_default", ""}, BuiltInCase{"fakeX", "old", ""},
                                         BuiltInCase{"fake", "old", ""}, BuiltInCase{"fake99999999999", "old", ""}));

TEST_F(LoadImageTests, WithoutBuiltInPicturesABuiltInReferenceShowsTheDefaultAvatar) {
    // With a count of zero there is no remainder to take, so this case has to be caught before the
    // modulo. The default avatar is shown but not stored.
    avatars.count = 0;
    Load("fake7", true);
    EXPECT_EQ(image.SpriteName(), "avatar_default");
    EXPECT_EQ(core::SessionState::AvatarSprite, "");
}

TEST_F(LoadImageTests, ADownloadedAvatarIsShownAndStoredOnceTheDownloadEnded) {
    ScriptedDownloader downloader;
    NetworkHub::SetAvatarDownloader(&downloader);
    Load("https://cdn.example.com/a.png", true);
    // A whole second passes with the download still open, and the image must not change.
    driver.Advance(1.0);
    EXPECT_EQ(downloader.urls, std::vector<std::string>{"https://cdn.example.com/a.png"});
    EXPECT_EQ(image.SpriteName(), "old");
    downloader.pending("downloaded:a.png");
    // The settle time is real time: a paused game (time scale 0) shows the avatar all the same, 0.2 s later.
    engine::Time::SetTimeScale(0);
    driver.Advance(0.1);
    EXPECT_EQ(image.SpriteName(), "old");
    // The waits add up to 0.1 + 0.15 = 0.25 s, just past the 0.2 s settle time, while the check in
    // between falls before it.
    driver.Advance(0.15);
    // The time scale is global, so it is put back before the checks and before the second load.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(image.SpriteName(), "downloaded:a.png");
    EXPECT_EQ(core::SessionState::AvatarSprite, "downloaded:a.png");

    Load("https://cdn.example.com/broken.png", true);
    // An empty result stands for a failed download. The image falls back to the default avatar,
    // but the stored sprite stays the earlier download even though storing was asked for.
    downloader.pending(std::nullopt);
    driver.Advance(0.25);
    EXPECT_EQ(image.SpriteName(), "avatar_default");
    EXPECT_EQ(core::SessionState::AvatarSprite, "downloaded:a.png");
}

} // namespace
