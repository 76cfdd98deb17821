/*
 * Exercises the services that the game reaches through the Platform registry, both in their
 * desktop forms and as scripted fakes. A test installs a fake, keeps the typed reference to script
 * and inspect it, and then makes its calls through the interface that Platform::Get returns. The
 * registry and the log's quiet flag outlive a test, so the fixture puts both back. Some services
 * answer inside the call and others wait for Update or DeliverPending, and the tests pin which
 * does which.
 */
#include "casino/BuildSettings.h"
#include "platform/engine/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/DesktopSocialSignIn.h"
#include "platform/services/FakeAppleSignIn.h"
#include "platform/services/FakeSocialSignIn.h"
#include "platform/services/Platform.h"
#include "platform/services/PushService.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ShareService.h"
#include "platform/services/StorePurchases.h"
#include "platform/services/WebView.h"
#include "platform/store/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using services::Platform;
using testing::ElementsAre;

// Members are built before the constructor body and destroyed after the destructor body, so the
// capture is alive for the whole test, including the Reset at its end.
class PlatformServicesTests : public testing::Test {
protected:
    engine::LogCapture log;
    PlatformServicesTests() { engine::Log::SetQuiet(true); }
    ~PlatformServicesTests() override {
        // Without this a fake installed by one test would still answer in the next, which may
        // expect the desktop form.
        Platform::Reset();
        engine::Log::SetQuiet(false);
    }
};

TEST_F(PlatformServicesTests, DesktopFormsComeFirstAndAnInstalledFormReplacesThemUntilReset) {
    EXPECT_NE(dynamic_cast<services::DesktopSocialSignIn*>(&Platform::Get<services::SocialSignIn>()), nullptr);
    EXPECT_NE(dynamic_cast<services::DesktopReviewPrompt*>(&Platform::Get<services::ReviewPrompt>()), nullptr);
    EXPECT_FALSE(Platform::Get<services::AppleSignIn>().IsSupported());
    // Two calls must give the same object, or state set through one reference would be missing
    // from the next.
    EXPECT_EQ(&Platform::Get<services::ShareService>(), &Platform::Get<services::ShareService>());

    // Ownership moves into the registry and only a reference stays here, so the count is read
    // before Reset puts the desktop form back.
    auto& fake = Platform::Install<services::ReviewPrompt>(std::make_unique<services::FakeReviewPrompt>());
    Platform::Get<services::ReviewPrompt>().RequestReview();
    EXPECT_EQ(fake.requests, 1);

    Platform::Reset();
    EXPECT_NE(dynamic_cast<services::DesktopReviewPrompt*>(&Platform::Get<services::ReviewPrompt>()), nullptr);
}

TEST_F(PlatformServicesTests, DesktopSignInsAndSharingReportThatTheyAreNotSupported) {
    auto& social = Platform::Get<services::SocialSignIn>();
    EXPECT_FALSE(social.IsSupported());
    bool initDone = false;
    // The completion callback runs even though sign-in is unsupported, so start-up code that waits
    // for it can go on. IsInitialized still says false, so the callback alone is no proof of
    // success.
    social.Init([&] { initDone = true; }, nullptr);
    EXPECT_TRUE(initDone);
    EXPECT_FALSE(social.IsInitialized());
    services::SocialLoginResult login;
    // The result is copied out and read straight after the call, so the error text also shows that
    // the desktop form answers at once.
    social.LogInWithReadPermissions({"public_profile", "email"}, [&](const auto& result) { login = result; });
    EXPECT_FALSE(login.LoggedIn());
    EXPECT_THAT(login.error, testing::HasSubstr("not supported"));
    EXPECT_FALSE(social.CurrentAccessToken().has_value());

    auto& apple = Platform::Get<services::AppleSignIn>();
    std::vector<int> errors;
    // The success callbacks are null because only failures are expected. Both requests queue up,
    // and a single Update delivers one kNotSupported for each.
    apple.GetCredentialState("user.1", nullptr, [&](const services::AppleError& e) { errors.push_back(e.code); });
    apple.LoginWithAppleId({}, nullptr, [&](const services::AppleError& e) { errors.push_back(e.code); });
    EXPECT_TRUE(errors.empty()); // answers wait for the next Update, as on a phone
    apple.Update();
    EXPECT_THAT(errors, ElementsAre(services::AppleError::kNotSupported, services::AppleError::kNotSupported));

    services::ShareResult shared;
    Platform::Get<services::ShareService>().ShareLink({"https://game.example.com/share", "", "", ""},
                                                      [&](const auto& result) { shared = result; });
    EXPECT_FALSE(shared.error.empty());
}

TEST_F(PlatformServicesTests, TheSocialFakeIsScriptedAndCanHoldItsAnswers) {
    auto& fake = Platform::Install<services::SocialSignIn>(std::make_unique<services::FakeSocialSignIn>());
    auto& social = Platform::Get<services::SocialSignIn>();
    bool shown = true;
    // A null completion callback is accepted here. The second callback reports visibility, and
    // shown starts as true so that the false sent by onHideApp is a visible change.
    social.Init(nullptr, [&](bool isShown) { shown = isShown; });
    EXPECT_TRUE(social.IsInitialized());
    fake.onHideApp(false);
    EXPECT_FALSE(shown);

    // Held results let the test look at the moment between asking and answering. The login state
    // waits too: IsLoggedIn stays false until DeliverPending.
    fake.holdResults = true;
    fake.nextLogin = {false, {}, services::AccessToken{"token-1", "fb-7"}};
    std::vector<std::string> answers;
    social.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                    [&](const auto& result) { answers.push_back(result.accessToken->userId); });
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(social.IsLoggedIn());
    fake.DeliverPending();
    EXPECT_THAT(answers, ElementsAre("fb-7"));
    EXPECT_EQ(social.CurrentAccessToken()->token, "token-1");
    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());
    // The permissions are joined by commas in the order given. Driving the fake through onHideApp
    // and DeliverPending leaves no entry, so the list holds just what the client asked for.
    EXPECT_THAT(fake.calls, ElementsAre("init", "login public_profile,email,user_friends", "logout"));
}

TEST_F(PlatformServicesTests, TheAppleFakeAnswersAtUpdateWithScriptedStatesAndCredentials) {
    auto& fake = Platform::Install<services::AppleSignIn>(std::make_unique<services::FakeAppleSignIn>());
    // Only user.1 is given a state. The lookup of user.9 below finds no entry and is expected to
    // answer with state 2, while Authorized shows up as state 1.
    fake.states["user.1"] = services::AppleCredentialState::Authorized;
    services::AppleCredential credential;
    credential.appleId.userId = "user.2";
    credential.appleId.fullName = services::PersonName{"An", "", "Nguyen"};
    credential.appleId.authorizationCode = {1, 2, 3};
    fake.nextLogin = credential;

    std::vector<std::string> seen;
    auto& apple = Platform::Get<services::AppleSignIn>();
    apple.GetCredentialState(
        "user.1", [&](auto state) { seen.push_back("state " + std::to_string(static_cast<int>(state))); }, nullptr);
    apple.GetCredentialState(
        "user.9", [&](auto state) { seen.push_back("state " + std::to_string(static_cast<int>(state))); }, nullptr);
    apple.LoginWithAppleId(
        {true, true, "", ""}, [&](const auto& c) { seen.push_back("user " + c.appleId.userId); }, nullptr);
    // Nothing may arrive inside the calls themselves. One Update then plays all three answers in
    // the order of the requests, the scripted credential last.
    EXPECT_TRUE(seen.empty());
    apple.Update();
    EXPECT_THAT(seen, ElementsAre("state 1", "state 2", "user user.2"));
    // Requests are logged when they are made. The two true flags of the login turn into
    // "name,email" in its entry.
    EXPECT_THAT(fake.calls, ElementsAre("state user.1", "state user.9", "login name,email"));
}

TEST_F(PlatformServicesTests, PushStartsOnlyWithAGuidAndTheDesktopKeepsItsSettings) {
    auto& fake = Platform::Install<services::PushService>(std::make_unique<services::FakePushService>());
    auto& push = Platform::Get<services::PushService>();
    EXPECT_FALSE(push.Start("not-a-guid"));
    // The digits are 16 + 16 + 4 = 36 characters, so a check of length alone would accept them.
    EXPECT_FALSE(push.Start("0123456789abcdef0123456789abcdef0123")); // right length, no dashes
    EXPECT_FALSE(push.Started());
    // The fixture has made the log quiet, yet the capture still has to receive the message.
    EXPECT_TRUE(log.Contains("not a 36-character GUID"));
    // StartWithBuildAppId takes its id from the build settings. Asserting the form first makes a
    // badly formed setting stop the test here, with a clear cause.
    ASSERT_TRUE(services::PushService::IsAppId(casino::build::kPushAppId));
    EXPECT_TRUE(push.StartWithBuildAppId());
    push.SetForegroundDisplay(services::ForegroundDisplay::Notification);
    push.SetLocationShared(false);
    EXPECT_TRUE(push.Started());
    EXPECT_EQ(fake.AppId(), casino::build::kPushAppId);
    EXPECT_FALSE(fake.LocationShared());
    // The two refused ids left no "start" entry, so a bad id is turned away before it is recorded
    // as a start.
    EXPECT_THAT(fake.calls,
                ElementsAre(std::string("start ") + casino::build::kPushAppId, "display notification", "location off"));
}

TEST_F(PlatformServicesTests, TheDesktopCountsOneSessionPerRunInTheSettings) {
    // The count lives in the settings, so this test opens its own store, where it begins from
    // nothing.
    store::Settings::Open(":memory:");
    {
        services::DesktopAnalytics first;
        // One object counts itself once, whether SessionCount or StartSession comes first. Here
        // the read makes it 1 and the StartSession after it leaves it at 1.
        EXPECT_EQ(first.SessionCount(), 1); // reading counts the current session
        first.StartSession();
        EXPECT_EQ(first.SessionCount(), 1);
    }
    // A new object stands for the next run of the client. It finds the stored 1 and raises it to
    // 2, which the last check reads directly from the settings.
    services::DesktopAnalytics second;
    second.StartSession();
    EXPECT_EQ(second.SessionCount(), 2);
    EXPECT_EQ(store::Settings::Instance().GetInt(services::DesktopAnalytics::kSessionCountKey), 2);
}

TEST_F(PlatformServicesTests, TheShareFakeRecordsWhatWasShared) {
    auto& fake = Platform::Install<services::ShareService>(std::make_unique<services::FakeShareService>());
    // The answer has to be scripted before ShareLink, because the fake calls back within that
    // call.
    fake.nextResult.postId = "post-1";
    std::string postId;
    Platform::Get<services::ShareService>().ShareLink(
        {"https://game.example.com/s", "Title", "Text", "https://game.example.com/p.png"},
        [&](const auto& result) { postId = result.postId; });
    EXPECT_EQ(postId, "post-1");
    // An assertion rather than an expectation, since the next line indexes the first element. The
    // whole request is kept in shared, while calls holds only its link.
    ASSERT_EQ(fake.shared.size(), 1u);
    EXPECT_EQ(fake.shared[0].picture, "https://game.example.com/p.png");
    EXPECT_THAT(fake.calls, ElementsAre("share https://game.example.com/s"));
}

} // namespace
