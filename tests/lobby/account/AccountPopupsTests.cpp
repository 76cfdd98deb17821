#include "tests/shell/overlay/OverlayFixture.h"

#include "core/util/GameTextHelper.h"
#include "lobby/account/AccountPopups.h"
#include "lobby/account/ModuleUIAuthenPhone.h"
#include "lobby/account/ModuleUIChangePass.h"
#include "platform/services/FakeWebView.h"
#include "platform/services/Platform.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/Settings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/l10n/Localize.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupTemplates.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using overlaytest::Code;
using shell::PopupType;
using testing::ElementsAre;
using testsupport::Frame;

// Refusals and success messages of these popups appear in this child notice, above the popup that
// caused them.
constexpr const char* kChildNotice = "PopupManager/ChildNotification/Board/Content";

// The three account popups under the popup manager, in a session on the scripted server with the overlay.
class AccountPopupsTests : public overlaytest::OverlayFixture {
protected:
    AccountPopupsTests() {
        // An in-memory database, so settings neither come from disk nor outlast the test.
        store::Settings::Open(":memory:");
        auto store = std::make_unique<store::MemoryCredentialStore>();
        // The pointer is taken before ownership moves to the global store. It is borrowed, and
        // ends when the destructor installs null.
        credentials = store.get();
        store::CredentialStore::Install(std::move(store));
        webView = &services::Platform::Install<services::WebView>(std::make_unique<services::FakeWebView>());
        // Templates left by an earlier test are dropped before this fixture registers its own.
        shell::PopupTemplates::Clear();
        lobby::RegisterAccountPopups();
        shell::RegisterSoundNewManagerTemplate();
    }
    ~AccountPopupsTests() override {
        // Destroys the fake web view, so webView must not be used after this.
        services::Platform::Reset();
        store::CredentialStore::Install(nullptr);
        shell::PopupTemplates::Clear();
    }
    shell::PopupManager& Popups() {
        auto popups = shell::PopupManager::Instance();
        popups->Init();
        return *popups;
    }
    // The half second lets the popup finish opening before a test presses anything in it.
    void Open(PopupType type) {
        Popups().ShowPopup(type);
        driver.Advance(0.5);
    }
    std::string Path(const char* popup, const char* rest) { return std::string("PopupManager/") + popup + "/" + rest; }
    void TypeInto(const std::string& path, const std::string& text) {
        driver.Component<ui::InputField>(path).SetText(text);
    }
    static std::string Localized(const char* key) { return shell::Localize::GetLocalizedString(key); }

    store::MemoryCredentialStore* credentials = nullptr;
    services::FakeWebView* webView = nullptr;
};

TEST_F(AccountPopupsTests, ThePasswordChangeRefusesInItsOrderComparingTrimmedTexts) {
    using lobby::ModuleUIChangePass;
    struct Case {
        const char* current;
        const char* fresh;
        const char* again;
        std::optional<std::string_view> key;
    };
    // The first failed check decides: empty current, empty new, empty repeat, new against repeat,
    // then new against current. An empty repeat shares the key of an empty new password. Blanks at
    // the ends are ignored, so " moi12345" matches "moi12345  ", but blanks inside count: "cu
    // 123456" with two differs from "cu 123456" with one and is accepted as new.
    for (Case c : {Case{"", "moi12345", "moi12345", "old_pass_not_empty"},
                   Case{"cu123456", "", "moi12345", "new_pass_not_empty"},
                   Case{"cu123456", "moi12345", "", "new_pass_not_empty"},
                   Case{"cu123456", "moi12345", "moi1234", "new_pass_is_differ"},
                   Case{"cu123456", " moi12345", "moi12345  ", std::nullopt},
                   Case{"cu123456", "  cu123456 ", "cu123456", "same_as_pass"},
                   Case{"cu 123456", "cu  123456", "cu  123456", std::nullopt}}) {
        EXPECT_EQ(ModuleUIChangePass::Refusal(c.current, c.fresh, c.again), c.key)
            << "'" << c.current << "' '" << c.fresh << "' '" << c.again << "'";
    }
}

TEST_F(AccountPopupsTests, AChangedPasswordGoesAsTypedAndReplacesTheRememberedOne) {
    // This flag decides whether the stored password is replaced after a successful change.
    store::Settings::Instance().SetInt("REMEMBER_ACCOUNT", 1);
    credentials->Set("Pass", "cũ 1234");
    server.Expect(Code("CHANGE_PASSWORD")).Reply();
    Connect();
    Open(PopupType::ChangePassword);
    ASSERT_TRUE(driver.IsActive("PopupManager/ChangePassword"));
    TypeInto(Path("ChangePassword", "Board/currPassIp"), "cũ 1234");
    TypeInto(Path("ChangePassword", "Board/newPassIp"), " mới  5678 ");
    // The repeat lacks the outer blanks of the new password. The comparison ignores them, so the
    // change goes through and shows which form is sent.
    TypeInto(Path("ChangePassword", "Board/againNewPassIp"), "mới  5678");
    driver.Click(Path("ChangePassword", "Board/ButtonChangePass"));
    // The waiting popup is up in the moment after the press; its disappearance is then the sign
    // that the reply was handled.
    EXPECT_TRUE(driver.IsActive("PopupManager/Processing"));
    ASSERT_TRUE(Until([&] { return !driver.IsActive("PopupManager/Processing"); }));

    auto frames = Sent("CHANGE_PASSWORD");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Unicode(), "cũ 1234");
    EXPECT_EQ(frames[0].Unicode(), " mới  5678 ") << "untrimmed, blanks inside kept";
    // Current and new password are the whole message; the repeat stays on the client.
    EXPECT_EQ(frames[0].Remaining(), 0u);
    EXPECT_EQ(credentials->Get("Pass"), " mới  5678 ");
    driver.Advance(0.5);
    EXPECT_EQ(driver.Text(kChildNotice), Localized("change_pass_success"));
    EXPECT_FALSE(driver.IsActive("PopupManager/ChangePassword"));
    EXPECT_EQ(driver.Text(Path("ChangePassword", "Board/newPassIp")), "") << "the fields are emptied";
}

TEST_F(AccountPopupsTests, WithoutARememberedAccountTheStoreIsLeftAloneAndARefusalKeepsTheFields) {
    credentials->Set("Pass", "khác");
    // The two answers are used in order: the first press is refused, the second succeeds.
    server.Expect(Code("CHANGE_PASSWORD")).ReplyError("Mật khẩu hiện tại không đúng");
    server.Expect(Code("CHANGE_PASSWORD")).Reply();
    Connect();
    Open(PopupType::ChangePassword);
    TypeInto(Path("ChangePassword", "Board/currPassIp"), "sai");
    TypeInto(Path("ChangePassword", "Board/newPassIp"), "moi12345");
    TypeInto(Path("ChangePassword", "Board/againNewPassIp"), "moi12345");
    driver.Click(Path("ChangePassword", "Board/ButtonChangePass"));
    ASSERT_TRUE(Until([&] { return !driver.IsActive("PopupManager/Processing"); }));
    driver.Advance(0.5);
    EXPECT_EQ(driver.Text(kChildNotice), "Mật khẩu hiện tại không đúng");
    EXPECT_TRUE(driver.IsActive("PopupManager/ChangePassword"));
    EXPECT_EQ(driver.Text(Path("ChangePassword", "Board/currPassIp")), "sai");

    // The notice is closed first, then the button is pressed again without typing, which works
    // only because the refusal kept the three fields.
    driver.Click("PopupManager/ChildNotification/Board/ButtonOk");
    driver.Advance(0.5);
    driver.Click(Path("ChangePassword", "Board/ButtonChangePass"));
    ASSERT_TRUE(Until([&] { return !driver.IsActive("PopupManager/Processing"); }));
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive("PopupManager/ChangePassword"));
    EXPECT_EQ(credentials->Get("Pass"), "khác") << "the account is not remembered";
}

TEST_F(AccountPopupsTests, ALocalRefusalIsShownAndSendsNothing) {
    Connect();
    Open(PopupType::ChangePassword);
    // All three fields are empty, so the first check refuses and the message names the current
    // password.
    driver.Click(Path("ChangePassword", "Board/ButtonChangePass"));
    driver.Advance(0.5);
    EXPECT_EQ(driver.Text(kChildNotice), Localized("old_pass_not_empty"));
    EXPECT_FALSE(driver.IsActive("PopupManager/Processing"));
    // A request sent by mistake gets a few frames to reach the server before the list is checked.
    driver.Frames(5);
    EXPECT_TRUE(Sent("CHANGE_PASSWORD").empty());
}

TEST_F(AccountPopupsTests, TheSettingsShowTheStoredValuesAndChangeThem) {
    store::Settings::Instance().SetInt("CanInviteCardGame", 1);
    shell::SoundNewManager& sound = *shell::SoundNewManager::Instance();
    // Set before the popup opens, because the slider takes its position from the stored volume.
    sound.SetSoundBGMUI(0.75f);
    Open(PopupType::Setting);
    auto& invite = driver.Component<ui::Toggle>(Path("Setting", "Board/inviteToggle"));
    auto& music = driver.Component<ui::Slider>(Path("Setting", "Board/bgmSlider"));
    EXPECT_TRUE(invite.IsOn());
    EXPECT_FLOAT_EQ(music.Value(), 0.75f);
    EXPECT_FLOAT_EQ(driver.Component<ui::Slider>(Path("Setting", "Board/sfxSlider")).Value(), sound.GetValueSliderSE());

    driver.Click(Path("Setting", "Board/inviteToggle"));
    EXPECT_FALSE(core::GameTextHelper::GetCanInviteCardGame());
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(store::Settings::Instance().GetInt("CanInviteCardGame", -1), 0);
    music.SetValue(0.25f);
    EXPECT_FLOAT_EQ(sound.GetValueSliderBGM(), 0.25f);
    // The slider and the stored volume use different scales: 0.25 is kept as -30. The default of 0
    // would show up here if nothing had been stored.
    EXPECT_FLOAT_EQ(core::GameTextHelper::GetMusicVolume(0), -30.0f);
}

TEST_F(AccountPopupsTests, LogoutEndsTheSessionThroughTheOverlay) {
    Connect();
    // Logging out runs through the overlay, so it has to be loaded before the button is pressed.
    LoadOverlay();
    Open(PopupType::Setting);
    driver.Click(Path("Setting", "Board/ButtonLogout"));
    // The client and the login flag are gone as soon as the press returns, while the popup needs
    // time to close.
    EXPECT_EQ(core::NetworkHub::Client(), nullptr);
    EXPECT_FALSE(core::SessionState::LoggedIn);
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive("PopupManager/Setting"));
    // The overlay doesn't survive the session it belonged to.
    EXPECT_FALSE(shell::LoadingControl::instance);
}

TEST_F(AccountPopupsTests, PhoneActivationShowsTheServersPageAndClosingRefreshesTheProfile) {
    server.Expect(Code("PHONE.ACTIVE")).Reply([](Frame& f) { f.Unicode("https://kichhoat.example.com/sdt?u=7"); });
    server.Expect(Code("PLAYER_PROFILE")).Reply([](Frame& f) {
        // The fields in wire order: name, chips, phone number, VIP points, and a byte for the
        // newbie gift. The checks at the end read them back from the session.
        f.Ascii("khach_demo").Long(25000000).Ascii("0912345678").Int(150).Byte(1);
    });
    Connect();
    core::SessionState::UserId = 4242;
    shell::LoadingControl& overlay = LoadOverlay();
    engine::Node& lobby = driver.GetEngine().CreateRoot("LobbyRoot");
    auto& menu = lobby.AddComponent<shell::MainMenuCanvas>();
    lobby.AddComponent<shell::SceneMain>().mainMenuCanvas = &menu;
    engine::Node& gift = lobby.CreateChild("ButtonNewbieGift");
    // Starts hidden, so that its being shown at the end can only come from the gift byte of the
    // new profile.
    gift.SetActive(false);
    menu.newbieGiftButton = &gift;
    ASSERT_TRUE(overlay.miniGameButton);
    // Set visible so that both the hiding while the popup is open and the return to the earlier
    // state can be seen.
    overlay.miniGameButton->SetActive(true);

    Open(PopupType::AuthenPhone);
    EXPECT_FALSE(overlay.miniGameButton->ActiveSelf());
    ASSERT_TRUE(Until([&] { return !Sent("PHONE.ACTIVE").empty(); }));
    auto request = Sent("PHONE.ACTIVE").at(0);
    // Reading a field moves on through the frame, so these lines must keep the order of the
    // message: platform, channel, version.
    EXPECT_EQ(request.Ascii(), core::NetworkHub::PlatformName());
    EXPECT_EQ(request.Ascii(), casino::build::kChannelCode);
    EXPECT_EQ(request.Ascii(), core::NetworkHub::AppVersion());
    EXPECT_EQ(request.Remaining(), 0u);
    // The request has been seen, but the page opens only once the reply with its address is
    // handled.
    ASSERT_TRUE(Sync());
    EXPECT_THAT(webView->PageCalls(),
                ElementsAre("create 0 0 1728 1080", "show https://kichhoat.example.com/sdt?u=7 fade"));

    driver.Click("PopupManager/AuthenPhone/ButtonClose");
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive("PopupManager/AuthenPhone"));
    // Closing removes the page itself, not just the popup around it.
    EXPECT_EQ(webView->PageCalls().back(), "destroy");
    EXPECT_TRUE(overlay.miniGameButton->ActiveSelf()) << "back as it was";

    // The phone number may have changed on the server's page, so closing asks for the profile
    // again.
    ASSERT_TRUE(Until([&] { return !Sent("PLAYER_PROFILE").empty(); }));
    auto profile = Sent("PLAYER_PROFILE").at(0);
    EXPECT_EQ(profile.Long(), 4242);
    EXPECT_EQ(profile.Byte(), 15);
    EXPECT_EQ(profile.Ascii(), "");
    EXPECT_EQ(profile.Remaining(), 0u);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(core::SessionState::UserName, "khach_demo");
    EXPECT_EQ(core::SessionState::Chip, 25000000);
    EXPECT_EQ(core::SessionState::PhoneNumber, "0912345678");
    EXPECT_EQ(core::SessionState::VipPoints, 150);
    EXPECT_TRUE(core::SessionState::NewbieGiftAvailable);
    EXPECT_TRUE(gift.ActiveSelf());
}

TEST_F(AccountPopupsTests, AnActivationAddressThatIsNoWebPageIsRefused) {
    // A well-formed answer, but with a file address instead of a web one.
    server.Expect(Code("PHONE.ACTIVE")).Reply([](Frame& f) { f.Unicode("file:///etc/passwd"); });
    Connect();
    Open(PopupType::AuthenPhone);
    ASSERT_TRUE(Until([&] { return !Sent("PHONE.ACTIVE").empty(); }));
    ASSERT_TRUE(Sync());
    driver.Advance(0.5);
    // No page object may be left behind, and the fake must have had no call to show one. The
    // player gets the refusal text in the notice instead.
    EXPECT_EQ(driver.Component<lobby::ModuleUIAuthenPhone>("PopupManager/AuthenPhone").PhoneWebView(), nullptr);
    EXPECT_THAT(webView->PageCalls(), testing::Not(testing::Contains(testing::HasSubstr("show"))));
    EXPECT_EQ(driver.Text(kChildNotice), lobby::ModuleUIAuthenPhone::kPageRefused);
}

} // namespace
