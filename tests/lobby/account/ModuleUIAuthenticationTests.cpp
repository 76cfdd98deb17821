/*
 * Drives the popup's login, quick-play and sign-up forms through their widgets, then checks the
 * frames that reach the scripted server, what is stored and which scene comes up. A test scripts
 * the server's answers first, shows the popup, presses buttons, and ticks until a frame has
 * arrived, the overlay has gone or the session is logged in. Frames are read field by field in
 * wire order, so the reads within a test can't be swapped. Server, driver and credential store
 * come from the fixture, while session and preferences are process-wide and are reset by its
 * constructor.
 */
#include "SignInFixture.h"

#include "core/util/GameTextHelper.h"
#include "lobby/account/LoginUIControl.h"
#include "lobby/account/SignUpUIControl.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gmock/gmock.h>

namespace signintest {
namespace {

using Loader = shell::QJSceneManager::SceneManager;
using testing::ElementsAre;

class ModuleUIAuthenticationTests : public SignInFixture {
protected:
    void SignInWithAccount(const std::string& user, const std::string& pass, bool remember) {
        Type(kLogin, "ipUsername", user);
        Type(kLogin, "ipPassword", pass);
        // A press flips the toggle, so it is pressed just when its state differs from the wanted
        // one. A box already ticked from kept preferences stays ticked when `remember` is true.
        if (remember != driver.Component<ui::Toggle>(std::string(kLogin) + "/rememberAccToggle").IsOn()) {
            Press(kLogin, "rememberAccToggle");
        }
        Press(kLogin, "ButtonLogin");
    }

    static store::Settings& Prefs() { return store::Settings::Instance(); }
};

TEST_F(ModuleUIAuthenticationTests, AnAccountSignInSendsItsFrameAndEntersTheSessionRememberingTheAccount) {
    // The answer must be scripted before the press, since the server may get the frame at any tick
    // after it.
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { LoginReply(f, 4242); });
    ShowPopup();
    SignInWithAccount("KhachVIP", "mật khẩu 1", true);
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(UntilSent(1));

    // UntilSent counts frames of any command. Had another command been sent, at(0) would throw
    // here and fail the test instead of reading past the end.
    FrameReader frame = Sent("LOGIN_EX").at(0);
    EXPECT_EQ(frame.Ascii(), ClientTag());
    EXPECT_EQ(frame.Ascii(), "vi-VN");
    EXPECT_EQ(frame.Byte(), 0);
    EXPECT_EQ(frame.Ascii(), "khachvip") << "the user name goes lower-cased";
    EXPECT_EQ(frame.Unicode(), "mật khẩu 1") << "the password goes as typed";
    EXPECT_EQ(frame.Unicode(), DeviceId());
    EXPECT_EQ(frame.Byte(), 1);
    // No bytes may be left, so a field added at the end of the frame breaks the test even though
    // the reads above still match.
    EXPECT_EQ(frame.Remaining(), 0u);

    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(core::SessionState::UserId, 4242);
    EXPECT_EQ(core::SessionState::LoginType, core::LoginType::Account);
    EXPECT_EQ(core::GameTextHelper::GetSavedUserName(), "KhachVIP") << "saved as typed";
    EXPECT_EQ(Prefs().GetInt("REMEMBER_ACCOUNT"), 1);
    // The store gives back an optional: a missing password compares unequal and fails the check
    // without throwing.
    EXPECT_EQ(credentials->Get("Pass"), "mật khẩu 1");
    EXPECT_FALSE(Prefs().HasKey("Pass")) << "the password never goes to the plain preferences";
    // Two names are in play: the shell's loader says "sceneLoading", while the engine's active
    // scene is called "Loading". InLoadingScene below ticks until the second one has come up.
    EXPECT_EQ(Loader::Instance()->CurrentScene, "sceneLoading");
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(InLoadingScene());
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(ModuleUIAuthenticationTests, SigningInWithoutRememberingForgetsTheKeptPassword) {
    // The old account is planted before ShowPopup, because the form is expected to be filled from
    // it as soon as the popup stands.
    Prefs().SetInt("REMEMBER_ACCOUNT", 1);
    core::GameTextHelper::SaveUserName("cu");
    credentials->Set("Pass", "cũ");
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { LoginReply(f, 7); });
    ShowPopup();
    EXPECT_EQ(Field(kLogin, "ipUsername"), "cu");
    EXPECT_EQ(Field(kLogin, "ipPassword"), "cũ");
    // The field itself gives the real text and its Text child the mask. There is one star per
    // character, not per byte: "cũ" takes more than two bytes in UTF-8 but shows two stars.
    EXPECT_EQ(driver.Text(std::string(kLogin) + "/ipPassword/Text"), "**") << "shown masked";

    // The restored "cu" is emptied first, so that after typing the field holds exactly "moi", the
    // name expected at the end.
    driver.Component<ui::InputField>(std::string(kLogin) + "/ipUsername").SetText("");
    SignInWithAccount("moi", "khác", false);
    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    // Unticking affects the flag and the password; the name is saved all the same.
    EXPECT_EQ(Prefs().GetInt("REMEMBER_ACCOUNT"), 0);
    EXPECT_FALSE(credentials->Get("Pass").has_value());
    EXPECT_EQ(core::GameTextHelper::GetSavedUserName(), "moi");
}

TEST_F(ModuleUIAuthenticationTests, WithoutAProtectedStoreTheAccountIsRememberedButNotItsPassword) {
    // This store replaces the one from the constructor, so `credentials` has to follow it; the old
    // pointer no longer leads to the installed store.
    credentials = &InstallCredentials(false);
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { LoginReply(f, 9); });
    ShowPopup();
    SignInWithAccount("an", "bí mật", true);
    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(Prefs().GetInt("REMEMBER_ACCOUNT"), 1);
    // An unreachable store must not make the plain preferences the fallback for the password.
    EXPECT_FALSE(Prefs().HasKey("Pass"));

    // The next start: the name comes back, the password is typed again.
    core::SessionState::Clear();
    // Loading the scene again builds a new popup, so whatever its form shows can come from storage
    // alone and not from the widgets used above.
    ShowPopup();
    EXPECT_TRUE(driver.Component<ui::Toggle>(std::string(kLogin) + "/rememberAccToggle").IsOn());
    EXPECT_EQ(Field(kLogin, "ipUsername"), "an");
    EXPECT_EQ(Field(kLogin, "ipPassword"), "");
}

TEST_F(ModuleUIAuthenticationTests, QuickPlaySendsLoginNowAndKeepsNoPreference) {
    server.Expect(Code("LOGIN_NOW")).Reply([](Frame& f) { LoginReply(f, 100002); });
    ShowPopup();
    driver.Click(kQuickPlay);
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(UntilSent(1));

    // No user name or password travels here: the device id follows directly after the three
    // opening fields.
    FrameReader frame = Sent("LOGIN_NOW").at(0);
    EXPECT_EQ(frame.Ascii(), ClientTag());
    EXPECT_EQ(frame.Ascii(), "vi-VN");
    EXPECT_EQ(frame.Byte(), 0);
    EXPECT_EQ(frame.Unicode(), DeviceId());
    EXPECT_EQ(frame.Unicode(), casino::build::kChannelCode) << "the channel code goes as unicode here";
    EXPECT_EQ(frame.Byte(), 1);
    EXPECT_EQ(frame.Remaining(), 0u);

    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(core::SessionState::UserId, 100002);
    // None is the value the fixture's constructor set, so a quick play that wrote any other login
    // type would show up here.
    EXPECT_EQ(core::SessionState::LoginType, core::LoginType::None) << "quick play leaves the road as it was";
    // HasKey instead of a look at the values: even an empty name or a 0 written by quick play
    // would fail.
    EXPECT_FALSE(Prefs().HasKey("UserName"));
    EXPECT_FALSE(Prefs().HasKey("REMEMBER_ACCOUNT"));
    EXPECT_TRUE(InLoadingScene());
}

TEST_F(ModuleUIAuthenticationTests, ASecondPressStopsTheSignInStillWaitingForItsConnection) {
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { LoginReply(f, 31); });
    auto& popup = ShowPopup();
    // Both calls are made with no tick in between, so the first attempt is still without its
    // connection when the second replaces it. Their `remember` flags differ on purpose: the kept
    // "mk-sau" below shows that the second call's flag was the one used.
    popup.ProcessLoginAccount("truoc", "mk-truoc", false);
    popup.ProcessLoginAccount("Sau", "mk-sau", true);
    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    ASSERT_TRUE(InLoadingScene());

    std::vector<FrameReader> sent = Sent("LOGIN_EX");
    ASSERT_EQ(sent.size(), 1u) << "the first sign-in never sends";
    // Skips client tag, language and the byte after them; the reader has no other way to reach the
    // user name.
    sent[0].Ascii();
    sent[0].Ascii();
    sent[0].Byte();
    EXPECT_EQ(sent[0].Ascii(), "sau");
    EXPECT_EQ(core::GameTextHelper::GetSavedUserName(), "Sau");
    EXPECT_EQ(credentials->Get("Pass"), "mk-sau");
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(ModuleUIAuthenticationTests, ARefusedSignInShowsTheServersTextAndLeavesThePopupUsable) {
    // The two answers are used up in the order they are scripted: the first attempt is refused,
    // the second accepted.
    server.Expect(Code("LOGIN_EX")).ReplyError("Sai tên đăng nhập hoặc mật khẩu");
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { LoginReply(f, 5); });
    ShowPopup();
    SignInWithAccount("an", "sai", true);
    ASSERT_TRUE(UntilSent(1));
    // Waiting for the frame first and for the overlay second makes sure the refusal came from the
    // server and not from a sign-in that never got out.
    ASSERT_TRUE(Until([&] { return !Busy(); }));
    driver.Advance(0.5);
    EXPECT_EQ(driver.Text(kChildNotice), "Sai tên đăng nhập hoặc mật khẩu");
    EXPECT_FALSE(core::SessionState::LoggedIn);
    EXPECT_FALSE(Prefs().HasKey("REMEMBER_ACCOUNT")) << "nothing is kept from a refused sign-in";
    EXPECT_TRUE(driver.IsActive(kLogin));
    EXPECT_EQ(engine::Scenes::ActiveName(), "SignIn");

    driver.Click("PopupManager/ChildNotification/Board/ButtonOk");
    driver.Advance(0.5);
    // Nothing is typed again: the form must still hold "an" and "sai", and it is the second
    // scripted answer that lets the same account in.
    Press(kLogin, "ButtonLogin");
    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(server.Connections(), 1) << "the open connection is used again";
}

TEST_F(ModuleUIAuthenticationTests, AnUnreadableLoginReplyKeepsNothingAndSaysSo) {
    // A login reply opens with a 64-bit user id. This one ends after a 32-bit number, so reading
    // runs out inside the very first field.
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { f.Int(1); });
    ShowPopup();
    SignInWithAccount("an", "mk", true);
    ASSERT_TRUE(UntilSent(1));
    ASSERT_TRUE(Until([&] { return !Busy(); }));
    // This text appears in the main notice, whereas a refusal by the server appears in the child
    // notice.
    EXPECT_EQ(driver.Text(kNotice), lobby::ModuleUIAuthentication::kUnreadableReply);
    EXPECT_FALSE(core::SessionState::LoggedIn);
    EXPECT_FALSE(Prefs().HasKey("UserName"));
    EXPECT_FALSE(credentials->Get("Pass").has_value());
    EXPECT_EQ(engine::Scenes::ActiveName(), "SignIn");
}

TEST_F(ModuleUIAuthenticationTests, WithoutAServerNothingIsSentTheBusyOverlayGoesAndANewAttemptConnectsAgain) {
    std::string deadAddress;
    {
        // The server lives just for this block. Its URL is copied out, so afterwards the test
        // holds a well-formed address at which this server no longer listens.
        testsupport::ScriptedServer gone;
        deadAddress = gone.Url("/websocket");
    }
    // Replaces the URL set by the constructor, and must come before the first press, which is what
    // starts the connection.
    core::ServerAddress::OverrideGameServerUrl(deadAddress);
    ShowPopup();
    SignInWithAccount("an", "mk", false);
    EXPECT_TRUE(Busy());
    // With no server there is no frame to wait for, so the overlay going away is the sign that the
    // attempt has ended.
    ASSERT_TRUE(Until([&] { return !Busy(); }));
    EXPECT_FALSE(core::NetworkHub::Client()->GetSocket().IsOpen());

    Press(kLogin, "ButtonLogin");
    EXPECT_TRUE(Busy()) << "the popup takes the new attempt";
    ASSERT_TRUE(Until([&] { return !Busy(); }));
    EXPECT_TRUE(driver.IsActive(kLogin));
    EXPECT_FALSE(core::SessionState::LoggedIn);
}

TEST_F(ModuleUIAuthenticationTests, TheLoginFormRefusesOnlyEmptyFields) {
    // The server takes the frame and stays silent, as the test ends once the frame has been sent.
    server.Always(Code("LOGIN_EX")).NoAnswer();
    ShowPopup();
    Press(kLogin, "ButtonLogin");
    EXPECT_EQ(driver.Text(kToast), lobby::LoginUIControl::kEmptyUserName);
    // A single blank gets past the user name check, so the next toast is about the password. That
    // also fixes the order of the two checks.
    Type(kLogin, "ipUsername", " ");
    Press(kLogin, "ButtonLogin");
    EXPECT_EQ(driver.Text(kToast), lobby::LoginUIControl::kEmptyPassword);
    EXPECT_FALSE(Busy());

    Type(kLogin, "ipPassword", " ");
    Press(kLogin, "ButtonLogin");
    ASSERT_TRUE(UntilSent(1)) << "blanks count as text";
}

TEST_F(ModuleUIAuthenticationTests, RegistrationSendsItsFrameThenSignsInWithTheSameAccountRemembered) {
    // A reply without any content is enough for the registration to count as done.
    server.Expect(Code("REGISTER_ACCOUNT_EX")).Reply();
    server.Expect(Code("LOGIN_EX")).Reply([](Frame& f) { LoginReply(f, 31); });
    ShowPopup();
    Press(kLogin, "ButtonSignUp");
    driver.Advance(0.5);
    ASSERT_TRUE(driver.IsActive(kSignUp));
    Type(kSignUp, "ipUserName", "NguoiMoi1");
    Type(kSignUp, "ipPass", "matkhau123");
    Type(kSignUp, "ipReInputPass", "matkhau123");
    Press(kSignUp, "ButtonSignUp");
    // Two frames from one press: the popup sends LOGIN_EX by itself once the registration is
    // answered.
    ASSERT_TRUE(UntilSent(2));

    FrameReader frame = Sent("REGISTER_ACCOUNT_EX").at(0);
    EXPECT_EQ(frame.Ascii(), casino::build::kChannelCode);
    EXPECT_EQ(frame.Ascii(), "nguoimoi1");
    EXPECT_EQ(frame.Ascii(), "matkhau123") << "the password goes as ASCII here";
    EXPECT_EQ(frame.Ascii(), "0");
    EXPECT_EQ(frame.Unicode(), DeviceId());
    EXPECT_EQ(frame.Remaining(), 0u);

    FrameReader login = Sent("LOGIN_EX").at(0);
    login.Ascii();
    login.Ascii();
    login.Byte();
    EXPECT_EQ(login.Ascii(), "nguoimoi1");
    // The same password that went as ASCII in the registration goes as unicode in the login, so
    // the two frames can't share one layout.
    EXPECT_EQ(login.Unicode(), "matkhau123");

    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(core::SessionState::UserId, 31);
    EXPECT_EQ(Prefs().GetInt("REMEMBER_ACCOUNT"), 1) << "a new account is always remembered";
    EXPECT_EQ(credentials->Get("Pass"), "matkhau123");
    EXPECT_EQ(core::GameTextHelper::GetSavedUserName(), "NguoiMoi1");
    EXPECT_TRUE(InLoadingScene());
}

TEST_F(ModuleUIAuthenticationTests, TheSignUpFormRefusesInItsOrderAndSendsNothing) {
    struct Case {
        const char* user;
        const char* pass;
        const char* again;
        std::string_view toast;
    };
    // The rows follow the order of the checks, with one rule broken in each. "ngan" is too short
    // with four letters; "người_chơi" is long enough but not ASCII; the last row repeats the
    // password with its final digit missing.
    const Case cases[] = {
        {"ngan", "matkhau123", "matkhau123", lobby::SignUpUIControl::kShortUserName},
        {"người_chơi", "matkhau123", "matkhau123", lobby::SignUpUIControl::kUserNameNotAscii},
        {"nguoichoi", "ngan", "ngan", lobby::SignUpUIControl::kShortPassword},
        {"nguoichoi", "mậtkhẩu123", "mậtkhẩu123", lobby::SignUpUIControl::kPasswordNotAscii},
        {"nguoichoi", "matkhau123", "matkhau12", lobby::SignUpUIControl::kPasswordsDiffer},
    };
    server.Always(Code("REGISTER_ACCOUNT_EX")).NoAnswer();
    ShowPopup();
    Press(kLogin, "ButtonSignUp");
    driver.Advance(0.5);
    for (const Case& c : cases) {
        // The first element names its type and the other two take it over, which works as long as
        // name and text are both plain C strings.
        for (auto [name, text] : {std::pair{"ipUserName", c.user}, {"ipPass", c.pass}, {"ipReInputPass", c.again}}) {
            // Setting the text replaces what the row before left in the field.
            driver.Component<ui::InputField>(std::string(kSignUp) + "/" + name).SetText(text);
        }
        Press(kSignUp, "ButtonSignUp");
        EXPECT_EQ(driver.Text(kToast), c.toast) << c.user << " / " << c.pass << " / " << c.again;
        EXPECT_FALSE(Busy());
    }
    // A few frames give a request sent by mistake the chance to show up before the server is
    // asked. Zero connections means the form refuses before anything is opened.
    driver.Frames(5);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(ModuleUIAuthenticationTests, TheFormsChangeWithTheirTweensAndBackEmptiesTheSignUpFields) {
    ShowPopup();
    EXPECT_TRUE(driver.IsActive(kQuickPlay));
    Press(kLogin, "ButtonSignUp");
    EXPECT_TRUE(driver.IsActive(kLogin)) << "the login form fades out first";
    driver.Advance(0.35);
    EXPECT_FALSE(driver.IsActive(kLogin));
    EXPECT_FALSE(driver.IsActive(kQuickPlay));
    EXPECT_TRUE(driver.IsActive(kSignUp));

    Type(kSignUp, "ipUserName", "nguoichoi");
    Press(kSignUp, "ButtonBack");
    // Checked before any time is advanced: the fields are emptied by the press itself, not at the
    // end of the fade.
    EXPECT_EQ(Field(kSignUp, "ipUserName"), "");
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive(kSignUp));
    EXPECT_TRUE(driver.IsActive(kLogin));
    EXPECT_TRUE(driver.IsActive(kQuickPlay));
    // An active node could still be faded or deaf to clicks, so the button is pressed and has to
    // start a sign-in.
    driver.Click(kQuickPlay);
    EXPECT_TRUE(Busy()) << "the quick-play button came back in full";
}

TEST_F(ModuleUIAuthenticationTests, TypingIsLimitedToWhatEachFieldsEncodingCarries) {
    struct Case {
        const char* path;
        int limit;
        ui::LimitUnit unit;
    };
    const std::string board = "Canvas/ModuleUIAuthentication/Board/";
    ShowPopup();
    // The units follow how the fields are sent: names and the sign-up password go as ASCII and are
    // counted in code points, the login password goes as unicode and is counted in UTF-16 units.
    for (Case c : {Case{"LoginUIControl/ipUsername", 255, ui::LimitUnit::CodePoints},
                   Case{"LoginUIControl/ipPassword", 32767, ui::LimitUnit::Utf16Units},
                   Case{"SignUpUIControl/ipUserName", 255, ui::LimitUnit::CodePoints},
                   Case{"SignUpUIControl/ipPass", 255, ui::LimitUnit::CodePoints},
                   Case{"SignUpUIControl/ipReInputPass", 255, ui::LimitUnit::CodePoints}}) {
        auto* field = driver.Get(board + c.path).GetComponent<ui::InputField>();
        // Stops here with the path in the message when the component is missing, because the next
        // lines use the pointer.
        ASSERT_NE(field, nullptr) << c.path;
        EXPECT_EQ(field->CharacterLimit(), c.limit) << c.path;
        EXPECT_EQ(field->CharacterLimitUnit(), c.unit) << c.path;
    }
    auto& user = driver.Component<ui::InputField>(board + "LoginUIControl/ipUsername");
    // Text set from code is cut as well, not just typed text: 300 letters become 255. One 'a' is
    // one byte, so size() equals the number of characters.
    user.SetText(std::string(300, 'a'));
    EXPECT_EQ(user.GetText().size(), 255u);
}

} // namespace
} // namespace signintest
