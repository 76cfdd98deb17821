/*
 * Checks the sign-in roads that lean on a platform service: the social SDK, the Apple sign-in and
 * the web view. A test installs its fake before ShowPopup, since the popup then decides which
 * buttons to offer, gives the fake its next answer and presses the button. The fakes keep a list
 * of calls, so a test can check both what the service was asked and which frame followed. Saved
 * Apple identities and the social token outlast a single press, which is why some tests press more
 * than once.
 */
#include "SignInFixture.h"

#include "core/util/GameTextHelper.h"

#include <gmock/gmock.h>

namespace signintest {
namespace {

using services::Platform;
using testing::ElementsAre;

// The roads through the platform's services: social sign-in and Sign in with Apple (scripted fakes, or the
// desktop, which has neither), and the forgot-password page in the web view.
class SignInServicesTests : public SignInFixture {
protected:
    // The platform registry owns the fake and the reference serves to script and inspect it. It is
    // good until the fixture's destructor resets the platform.
    services::FakeSocialSignIn& InstallSocial() {
        return Platform::Install<services::SocialSignIn>(std::make_unique<services::FakeSocialSignIn>());
    }
    services::FakeAppleSignIn& InstallApple() {
        return Platform::Install<services::AppleSignIn>(std::make_unique<services::FakeAppleSignIn>());
    }
    static store::Settings& Prefs() { return store::Settings::Instance(); }

    // Reads a login command's opening fields and returns the road byte.
    static int Opening(FrameReader& frame) {
        // The reader comes by reference and is left right behind the road byte, so the caller goes
        // on with the device id.
        EXPECT_EQ(frame.Ascii(), ClientTag());
        EXPECT_EQ(frame.Ascii(), "vi-VN");
        return frame.Byte();
    }
};

TEST_F(SignInServicesTests, OnTheDesktopTheSocialAndAppleRoadsAreNotOfferedAndDoNothing) {
    auto& popup = ShowPopup();
    EXPECT_FALSE(driver.IsActive(std::string(kLogin) + "/ButtonFacebook"));
    EXPECT_FALSE(driver.IsActive(std::string(kLogin) + "/ButtonApple"));
    // Without an Apple service no manager is made, and the popup has to cope with the null pointer
    // in the calls below.
    EXPECT_EQ(popup.appleAuthManager, nullptr);

    // The buttons are hidden, so the methods behind them are called directly. They must return
    // without raising the overlay or opening a connection.
    popup.ProcessFacebookLogin();
    popup.ProcessAppleLogin();
    driver.Frames(5);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(SignInServicesTests, SocialSignInAsksTheSdkThenSendsLoginNewWithTheToken) {
    auto& social = InstallSocial();
    social.nextLogin = {false, {}, services::AccessToken{"EAAB-token", "fb.7"}};
    server.Expect(Code("LOGIN_NEW")).Reply([](Frame& f) { LoginReply(f, 77); });
    // Planted so that the last check can tell "left alone" from "written": social sign-in must not
    // touch this flag.
    Prefs().SetInt("REMEMBER_ACCOUNT", 1);
    ShowPopup();
    EXPECT_TRUE(social.Called("init"));
    ASSERT_TRUE(driver.IsActive(std::string(kLogin) + "/ButtonFacebook"));

    Press(kLogin, "ButtonFacebook");
    EXPECT_TRUE(social.Called("login public_profile,email"));
    ASSERT_TRUE(UntilSent(1));
    FrameReader frame = Sent("LOGIN_NEW").at(0);
    EXPECT_EQ(Opening(frame), 12);
    EXPECT_EQ(frame.Unicode(), DeviceId());
    // Unlike the other texts, the token goes as a length followed by its bare bytes: "EAAB-token"
    // has 10 characters, so 10 bytes follow. The assertion stops the test before the loop would
    // read with a wrong length.
    ASSERT_EQ(frame.Int(), 10) << "the token's length in 32 bits";
    std::string token;
    for (int i = 0; i < 10; ++i) {
        token += static_cast<char>(frame.Byte());
    }
    EXPECT_EQ(token, "EAAB-token");
    EXPECT_EQ(frame.Ascii(), casino::build::kChannelCode);
    EXPECT_EQ(frame.Byte(), 1);
    EXPECT_EQ(frame.Remaining(), 0u);

    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(core::SessionState::LoginType, core::LoginType::FaceBook);
    // The key exists but holds an empty name: this road overwrites the saved user name, while
    // quick play writes no key at all.
    EXPECT_TRUE(Prefs().HasKey("UserName"));
    EXPECT_EQ(core::GameTextHelper::GetSavedUserName(), "");
    EXPECT_EQ(Prefs().GetInt("REMEMBER_ACCOUNT"), 1) << "left as it was";
}

TEST_F(SignInServicesTests, ASocialResultWithoutAUserDoesNothingAndAMissingTokenIsRefreshedForTheNextPress) {
    auto& social = InstallSocial();
    server.Always(Code("LOGIN_NEW")).NoAnswer();
    ShowPopup();
    Press(kLogin, "ButtonFacebook"); // the fake's default answer: cancelled
    EXPECT_FALSE(Busy());

    // With this answer the press ends in a refresh instead of a sign-in. The refreshed token is
    // kept by the popup, and no connection is opened yet.
    social.nextLogin = {false, {}, services::AccessToken{"", "fb.7"}};
    social.nextRefresh = {false, {}, services::AccessToken{"fresh", "fb.7"}};
    Press(kLogin, "ButtonFacebook");
    EXPECT_TRUE(social.Called("refresh"));
    EXPECT_FALSE(Busy()) << "the refreshed token waits for the next press";
    driver.Frames(5);
    EXPECT_EQ(server.Connections(), 0);

    // Third press: the first was cancelled, the second fetched the token, and this one sends it.
    // "refresh" is still the last recorded call, so the SDK was not asked again.
    Press(kLogin, "ButtonFacebook");
    ASSERT_TRUE(UntilSent(1));
    EXPECT_EQ(social.calls.back(), "refresh") << "a token in hand signs in without asking the SDK again";
}

TEST_F(SignInServicesTests, AFreshAppleSignInKeepsTheIdentityAndSendsLoginApple) {
    auto& apple = InstallApple();
    services::AppleCredential credential;
    credential.appleId.userId = "001234.abcd";
    // The empty middle name keeps its place in the joined text: "An", a blank, nothing, a blank,
    // "Nguyễn" gives two blanks in a row.
    credential.appleId.fullName = services::PersonName{"An", "", "Nguyễn"};
    credential.appleId.email = "an@example.com";
    credential.appleId.authorizationCode = {1, 2, 3};
    apple.nextLogin = credential;
    server.Expect(Code("LOGIN_APPLE")).Reply([](Frame& f) { LoginReply(f, 55); });
    ShowPopup();
    ASSERT_TRUE(driver.IsActive(std::string(kLogin) + "/ButtonApple"));

    Press(kLogin, "ButtonApple");
    // The list must match exactly: with no saved identity there is no state query before the
    // login.
    EXPECT_THAT(apple.calls, ElementsAre("login name,email"));
    ASSERT_TRUE(UntilSent(1));
    EXPECT_EQ(Prefs().GetString("AppleUserId"), "001234.abcd");
    EXPECT_EQ(Prefs().GetString("AppleUserFullName"), "An  Nguyễn") << "the three names joined by single blanks";
    EXPECT_EQ(Prefs().GetString("AppleUserEmail"), "an@example.com");

    FrameReader frame = Sent("LOGIN_APPLE").at(0);
    EXPECT_EQ(Opening(frame), 1);
    EXPECT_EQ(frame.Unicode(), DeviceId());
    EXPECT_EQ(frame.Unicode(), "001234.abcd");
    EXPECT_EQ(frame.Unicode(), "An  Nguyễn");
    EXPECT_EQ(frame.Unicode(), "an@example.com");
    // The authorisation code travels as Base64: the bytes 1, 2, 3 split into the 6-bit values 0,
    // 16, 8, 3, which are the letters A, Q, I, D.
    EXPECT_EQ(frame.Unicode(), "AQID");
    EXPECT_EQ(frame.Ascii(), casino::build::kChannelCode);
    EXPECT_EQ(frame.Byte(), 1);
    EXPECT_EQ(frame.Remaining(), 0u);
    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));
    EXPECT_EQ(core::SessionState::LoginType, core::LoginType::Apple);
    EXPECT_EQ(core::GameTextHelper::GetSavedUserName(), "");
}

TEST_F(SignInServicesTests, ASavedAppleIdentityIsCheckedFirstAndAnExpiredOneIsForgotten) {
    auto& apple = InstallApple();
    // A saved user id makes the press take the other way: the state of that id is asked for first.
    // The keys are the same three that a fresh sign-in writes.
    Prefs().SetString("AppleUserId", "001.saved");
    Prefs().SetString("AppleUserFullName", "Bình");
    Prefs().SetString("AppleUserEmail", "binh@example.com");
    apple.states["001.saved"] = services::AppleCredentialState::Authorized;
    server.Expect(Code("LOGIN_APPLE")).Reply([](Frame& f) { LoginReply(f, 56); });
    ShowPopup();

    Press(kLogin, "ButtonApple");
    ASSERT_TRUE(UntilSent(1));
    // An authorised identity signs in on the state query alone; a "login" entry here would mean
    // the user was asked again.
    EXPECT_THAT(apple.calls, ElementsAre("state 001.saved"));
    FrameReader frame = Sent("LOGIN_APPLE").at(0);
    Opening(frame);
    frame.Unicode();
    EXPECT_EQ(frame.Unicode(), "001.saved");
    EXPECT_EQ(frame.Unicode(), "Bình");
    EXPECT_EQ(frame.Unicode(), "binh@example.com");
    EXPECT_EQ(frame.Unicode(), "") << "a fresh popup has no authorisation code";
    ASSERT_TRUE(Until([] { return core::SessionState::LoggedIn; }));

    // Second half: session and popup start afresh, while the preferences and the installed fake
    // carry over, so the identity is still saved when its state turns to revoked.
    core::SessionState::Clear();
    apple.states["001.saved"] = services::AppleCredentialState::Revoked;
    ShowPopup();
    Press(kLogin, "ButtonApple");
    driver.Advance(0.5);
    EXPECT_EQ(driver.Text(kChildNotice), lobby::ModuleUIAuthentication::kAppleIdExpired);
    for (const char* key : {"AppleUserId", "AppleUserFullName", "AppleUserEmail"}) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
    // The server keeps frames from the whole test, so 1 is the frame of the first half and the
    // revoked identity has sent nothing.
    EXPECT_EQ(Sent("LOGIN_APPLE").size(), 1u);
}

TEST_F(SignInServicesTests, TheForgotPasswordPageOpensInTheWebViewAndClosesWithThePanel) {
    auto& popup = ShowPopup();
    Press(kLogin, "ButtonForgotPassword");
    EXPECT_TRUE(driver.IsActive("Canvas/ModuleUIAuthentication/ForgetPassPanel"));
    // Read before time is advanced: the panel is already active, but its page is made only after
    // the entrance has played.
    EXPECT_EQ(popup.ForgetPassWebView(), nullptr) << "the page comes once the panel is in";
    driver.Advance(0.5);
    ASSERT_NE(popup.ForgetPassWebView(), nullptr);
    // Exactly these two calls, in this order. The address is built from the overridden service
    // domain and not from the game server's URL.
    EXPECT_THAT(webView->PageCalls(),
                ElementsAre("create 0 0 1728 1080",
                            "show https://" + std::string(kDomain) + casino::build::kForgotPasswordPath + " fade"));

    driver.Click("Canvas/ModuleUIAuthentication/ForgetPassPanel/ButtonClose");
    driver.Advance(0.5);
    // The popup lets go of the page along with the panel, so a pointer taken from
    // ForgetPassWebView before the close must not be used afterwards.
    EXPECT_EQ(popup.ForgetPassWebView(), nullptr);
    EXPECT_EQ(webView->PageCalls().back(), "destroy");
    EXPECT_FALSE(driver.IsActive("Canvas/ModuleUIAuthentication/ForgetPassPanel"));
    EXPECT_EQ(popup.authenType, lobby::AuthenType::Login);
    EXPECT_TRUE(driver.IsActive(kLogin));
}

} // namespace
} // namespace signintest
