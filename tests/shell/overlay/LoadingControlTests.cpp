/*
 * Covers the overlay itself: it survives scene loads, there is only one of it, and it looks up
 * avatars, requests the path and profile, shows the notice banner and fills its panel slots.
 * Requests go to a scripted test server whose replies are written field by field, so the order of
 * the calls in a reply is the wire format that the overlay reads. Tests of replies that change
 * something wait for the change. Tests of replies that must change nothing use Sync() before they
 * check.
 */
#include "tests/shell/overlay/OverlayFixture.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "shell/overlay/Purchaser.h"

namespace {

using overlaytest::Code;
using overlaytest::Frame;
using shell::LoadingControl;

class LoadingControlTests : public overlaytest::OverlayFixture {};

TEST_F(LoadingControlTests, TheOverlayOfTheLoadingSceneLivesOnAcrossSceneLoadsAndStartsItsDock) {
    engine::SceneManager::Register("OtherScene", [](engine::SceneBuilder& scene) { scene.CreateRoot("Other"); });
    LoadingControl& overlay = LoadOverlayInLobby();

    EXPECT_EQ(overlay.purchaser.Get(), overlay.GetNode().GetComponent<shell::Purchaser>());
    EXPECT_TRUE(overlay.miniContain->ActiveSelf());
    EXPECT_TRUE(overlay.miniGameButton);

    // Loading another scene would destroy an ordinary root node; the overlay must still be found
    // and still be the instance.
    driver.LoadScene("OtherScene");
    driver.Frames(1);
    EXPECT_EQ(LoadingControl::instance.Get(), &overlay);
    EXPECT_TRUE(driver.Find("LoadingControl"));
}

TEST_F(LoadingControlTests, ASecondOverlayDestroysItselfAndTheFirstKeepsItsState) {
    LoadingControl& first = LoadOverlayInLobby();
    first._CurrentPath = "Lobby";

    // Loads the scene that holds an overlay once more, so a second one is created beside the first
    // and has to remove itself.
    driver.LoadScene(shell::kLoadingScene);
    driver.Frames(1);

    EXPECT_EQ(LoadingControl::instance.Get(), &first);
    EXPECT_EQ(first._CurrentPath, "Lobby");
    EXPECT_EQ(engine::FindObjectsOfType<LoadingControl>(true).size(), 1u);
    EXPECT_TRUE(first.miniContain->ActiveSelf());
}

TEST_F(LoadingControlTests, TheInstanceReadsEmptyOnceTheOverlayIsDestroyed) {
    LoadingControl& overlay = LoadOverlayInLobby();
    engine::Destroy(overlay.GetNode());
    // The instance empties itself with the object, so code that tests it first does not reach a
    // destroyed overlay.
    driver.Frames(1);
    EXPECT_FALSE(LoadingControl::instance);
}

TEST_F(LoadingControlTests, BuiltInAvatarsArePickedByIdModuloTheirCountAndNeverOutOfRange) {
    LoadingControl& overlay = LoadOverlayInLobby();
    // With five avatars the wrap is easy to follow: 6 leaves 1, 2147483647 leaves 2, and -6 leaves
    // -1, which counts as 4. The id -5 must give 0 and not 5, which would be past the end.
    overlay.avaSpriteLs = {"a0", "a1", "a2", "a3", "a4"};
    const struct {
        std::int64_t id;
        const char* avatar;
    } cases[] = {
        {0, "a0"},
        {5, "a0"},
        {10, "a0"},
        {6, "a1"},
        {2147483647, "a2"},
        {-1, "a4"},
        {-5, "a0"},
        {-6, "a4"},                          // a negative id still lands inside the set
        {(std::int64_t{1} << 32) + 3, "a3"}, // only the low 32 bits count
        {std::int64_t{0xFFFFFFFF}, "a4"},    // low 32 bits read as -1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlay.GetAvatarImage(c.id), c.avatar) << c.id;
    }

    // An empty list has no index to wrap to, and a modulo by zero is undefined, so the default
    // avatar is the answer.
    overlay.avaSpriteLs.clear();
    EXPECT_EQ(overlay.GetAvatarImage(7), overlay.DefaultAvatar());
    EXPECT_FALSE(overlay.DefaultAvatar().empty());
}

TEST_F(LoadingControlTests, TheCurrentPathJoinsTheLevelCodesOfTheReplyInTheirOrder) {
    LoadingControl& overlay = LoadOverlayInLobby();
    Connect();
    // These fields follow the levels. A reply needs them to be complete even though they do not
    // show up in the path.
    auto tail = [](Frame& f) { f.Int(1).Long(2).Long(3).Long(4).Byte(5); };
    server.Expect(Code("GET_CURRENT_PATH")).Reply([&](Frame& f) {
        // The byte is the number of levels, and each level is a code, a display name and one more
        // text. Only the codes are joined, with a dot between them, so "root", "Sảnh" and "next"
        // do not appear in "Lobby.Phom".
        f.Byte(2).Ascii("root");
        f.Ascii("Lobby").Unicode("Sảnh").Ascii("next");
        f.Ascii("Phom").Unicode("Phỏm").Ascii("end");
        tail(f);
    });
    overlay.GetCurrentPath();
    ASSERT_TRUE(Until([&] { return !overlay._CurrentPath.empty(); }));
    EXPECT_EQ(overlay._CurrentPath, "Lobby.Phom");
    // The request carries no fields at all.
    EXPECT_EQ(Sent("GET_CURRENT_PATH")[0].Remaining(), 0u);

    // Zero levels is a valid reply and clears the path. It comes second, so that the path has
    // something to lose.
    server.Expect(Code("GET_CURRENT_PATH")).Reply([&](Frame& f) {
        f.Byte(0).Ascii("root");
        tail(f);
    });
    overlay.GetCurrentPath();
    ASSERT_TRUE(Until([&] { return overlay._CurrentPath.empty(); }));
}

TEST_F(LoadingControlTests, AShortPathReplyKeepsTheOldPathAndNothingIsSentWithoutAClient) {
    LoadingControl& overlay = LoadOverlayInLobby();
    overlay._CurrentPath = "Lobby";
    // Both calls return quietly without a client. The counts of 1 at the end show that they were
    // not kept and sent after connecting either.
    overlay.GetCurrentPath(); // no client yet
    overlay.ReloadInfoPlayerAfterCloseWebView();

    Connect();
    // Promises one level but ends after its code, so the whole reply is dropped and the old path
    // stays.
    server.Expect(Code("GET_CURRENT_PATH")).Reply([](Frame& f) { f.Byte(1).Ascii("root").Ascii("TableList"); });
    server.Expect(Code("PLAYER_PROFILE")).Reply([](Frame& f) { f.Ascii("cut").Long(5); });
    overlay.GetCurrentPath();
    overlay.ReloadInfoPlayerAfterCloseWebView();
    ASSERT_TRUE(server.WaitForFrames(2));
    // The two requests having reached the server does not yet mean that their replies were
    // handled; without this step the checks could pass too early.
    ASSERT_TRUE(Sync());

    // The name "cut" and the 5 chips arrived intact, but the phone number after them is missing.
    // Nothing is stored unless the whole profile can be read.
    EXPECT_EQ(core::SessionState::UserName, "");
    EXPECT_EQ(core::SessionState::Chip, 0);
    EXPECT_EQ(overlay._CurrentPath, "Lobby");
    EXPECT_EQ(Sent("GET_CURRENT_PATH").size(), 1u);
    EXPECT_EQ(Sent("PLAYER_PROFILE").size(), 1u);
}

TEST_F(LoadingControlTests, TheProfileReloadStoresNameChipsAndPhoneOfTheOwnProfile) {
    LoadingControl& overlay = LoadOverlayInLobby();
    Connect();
    core::SessionState::UserId = 77;
    server.Expect(Code("PLAYER_PROFILE")).Reply([](Frame& f) { f.Ascii("an").Long(123456).Ascii("0901").Byte(9); });
    overlay.ReloadInfoPlayerAfterCloseWebView();
    ASSERT_TRUE(Until([] { return core::SessionState::Chip == 123456; }));
    EXPECT_EQ(core::SessionState::UserName, "an");
    EXPECT_EQ(core::SessionState::PhoneNumber, "0901");

    auto sent = Sent("PLAYER_PROFILE");
    ASSERT_EQ(sent.size(), 1u);
    // Each read takes the next field of the request, so these lines must stay in this order: the
    // player's own id, the byte 15 and an empty text.
    EXPECT_EQ(sent[0].Long(), 77);
    EXPECT_EQ(sent[0].Byte(), 15);
    EXPECT_EQ(sent[0].Ascii(), "");
}

TEST_F(LoadingControlTests, SmallOperationsOfTheTables) {
    LoadingControl& overlay = LoadOverlayInLobby();
    overlay.showChatBox(LoadingControl::CHANNEL_TABLE); // does nothing

    overlay.openSettingPanel();
    EXPECT_TRUE(overlay.loadingGojList[LoadingControl::kSettingPanel]->ActiveSelf());

    // Despite its name, this call sets the target frame rate.
    overlay.changeVisibility(30);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);

    bool ended = false;
    struct Host : engine::Component {};
    auto& host = overlay.GetNode().AddComponent<Host>();
    // The overlay and the flag are passed as parameters, not captured. Parameters are kept in the
    // coroutine's own frame, while captures would live in the lambda object, which is gone before
    // the routine resumes. The two checks put the wait of _start() between 0.45 and 0.55 s.
    host.StartRoutine([](LoadingControl& o, bool& done) -> engine::Routine {
        co_await o._start();
        done = true;
    }(overlay, ended));
    driver.Advance(0.45);
    EXPECT_FALSE(ended);
    driver.Advance(0.1);
    EXPECT_TRUE(ended);
}

} // namespace

namespace {

// The banner is watched through two things: its active flag and the position of ldRtfs[3], which
// is (0, 0) while shown and (0, 300) when put away.
class NoticeBannerTests : public overlaytest::OverlayFixture {
protected:
    static constexpr const char* kBanner = "LoadingControl/NotifyAll";
    static constexpr const char* kText = "LoadingControl/NotifyAll/TextRect/Text";
};

TEST_F(NoticeBannerTests, ANoticeShowsTheServersFourTextsAsReceivedAndHidesAfterNineSeconds) {
    LoadingControl& overlay = LoadOverlayInLobby();
    EXPECT_FALSE(driver.IsActive(kBanner));

    overlay.showNotifyAll("an<b>", "Tài Xỉu", "1000", "1234567");
    // The "<b>" in the player's name comes through unchanged: the four texts are put between the
    // colour tags without being escaped.
    EXPECT_EQ(driver.Text(kText), "Chúc mừng <color=red>an<b></color> nổ hũ <color=red>Tài Xỉu</color> \nmức "
                                  "<color=red>1000</color> nhận được <color=red>1234567</color> Gold");
    EXPECT_TRUE(driver.IsActive(kBanner));
    driver.Advance(0.6);
    EXPECT_EQ(overlay.ldRtfs[3]->Rect().AnchoredPosition(), engine::Vec2(0, 0));
    // Reaches 9.1 s, when the banner is leaving but still active; at 9.7 s it is hidden and back
    // at its resting place.
    driver.Advance(8.5);
    EXPECT_TRUE(driver.IsActive(kBanner));
    driver.Advance(0.6);
    EXPECT_FALSE(driver.IsActive(kBanner));
    EXPECT_EQ(overlay.ldRtfs[3]->Rect().AnchoredPosition(), engine::Vec2(0, 300));
}

TEST_F(NoticeBannerTests, ASecondNoticeReplacesTheFirstAtOnceAndStaysNineSecondsFromItsOwnArrival) {
    LoadingControl& overlay = LoadOverlayInLobby();
    overlay.showNotifyAll("an", "Poker", "1", "2");
    driver.Advance(5);
    overlay.showNotifyAll("binh", "Mậu Binh", "3", "4");
    EXPECT_NE(driver.Text(kText).find("binh"), std::string::npos);
    // "an<" is the first name together with the start of its closing tag, so the search hits the
    // old notice and not some other word.
    EXPECT_EQ(driver.Text(kText).find("an<"), std::string::npos);
    EXPECT_TRUE(driver.IsActive(kBanner));
    // The first notice would have ended 4 s after the second came. Still being in place 8.9 s
    // after it shows that the first one's hiding was cancelled.
    driver.Advance(8.9);
    EXPECT_TRUE(driver.IsActive(kBanner));
    EXPECT_EQ(overlay.ldRtfs[3]->Rect().AnchoredPosition(), engine::Vec2(0, 0));
    driver.Advance(0.7);
    EXPECT_FALSE(driver.IsActive(kBanner));
}

} // namespace

namespace {

// A slot's content that counts how often it was started.
struct CountingPanel : engine::Component {
    static inline int enabled = 0;
    void OnEnable() override { ++enabled; }
};

TEST_F(LoadingControlTests, ARegisteredPanelFillsItsSlotAndStartsOnlyWhenShown) {
    CountingPanel::enabled = 0;
    // Must be registered before the overlay is loaded, since that is when the slots are filled. It
    // is removed right afterwards so that overlays of other tests get an empty slot.
    engine::Resources::Register(std::string(shell::kOverlayPanelPrefix) + "TopPlayerPanel", [] {
        auto panel = engine::Node::Create("Chart");
        panel->AddComponent<CountingPanel>();
        return panel;
    });
    LoadingControl& overlay = LoadOverlay();
    engine::Resources::Unregister(std::string(shell::kOverlayPanelPrefix) + "TopPlayerPanel");

    engine::Node& slot = *overlay.loadingGojList[LoadingControl::kTopPlayerPanel];
    // The builder called its node "Chart", yet it is found under the name of the slot and with the
    // component directly on it.
    EXPECT_EQ(slot.Name(), "TopPlayerPanel");
    EXPECT_TRUE(slot.GetComponent<CountingPanel>());
    EXPECT_FALSE(slot.ActiveSelf());
    // The panel is built while hidden, so its OnEnable has not run; it runs with the first
    // SetActive(true).
    EXPECT_EQ(CountingPanel::enabled, 0);
    slot.SetActive(true);
    EXPECT_EQ(CountingPanel::enabled, 1);
    EXPECT_FALSE(overlay.loadingGojList[LoadingControl::kSettingPanel]->GetComponent<CountingPanel>())
        << "a slot without content stays empty";
}

} // namespace
