/*
 * Ends a session in two ways, by a connection the server drops and by a logout, and checks what is
 * torn down and where the player lands. A drop first raises a dialog and its OK button starts the
 * way back, while a logout goes there directly and raises none. Both destroy the overlay and end
 * in the start scene, from which a new sign-in has to build fresh state. The remaining tests cover
 * server alerts and the avatars that the network hub takes from the overlay. Because network work
 * runs beside the test, steps that depend on it wait for a condition instead of a fixed time.
 */
#include "tests/shell/overlay/OverlayFixture.h"

#include "core/services/EventDispatcher.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Image.h"
#include "shell/dock/MiniGameControl.h"
#include "shell/ui/ModuleUINotification.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/UguiPopUpBase.h"

namespace {

using overlaytest::Code;
using shell::LoadingControl;
using shell::PopupManager;

constexpr const char* kDialog = "(singleton) PopupManager/Notification";

// A popup of the destroyable list that counts how often it is asked to register its listeners again.
class CountingPopup : public shell::UguiPopUpBase {
public:
    // Static, so that the count survives when the popup is destroyed and rebuilt; the fixture sets
    // it back to 0 for each test.
    static inline int reRegistrations = 0;
    void RegisterListenerAgain() override { ++reRegistrations; }
};

// Serves as the template: it runs again whenever the popup has to be rebuilt, so each build gives
// a new node and a new component.
std::unique_ptr<engine::Node> BuildCountingPopup() {
    auto node = engine::Node::Create("CountingPopup");
    auto& popup = node->AddComponent<CountingPopup>();
    popup.Type = shell::PopupType::Event;
    popup.Container = node.get();
    return node;
}

class DisconnectTests : public overlaytest::OverlayFixture {
protected:
    // The template registry is shared by the whole process. It is cleared here and in the
    // destructor, so that the counting popup is the only template in these tests and does not leak
    // into others.
    DisconnectTests() {
        shell::PopupTemplates::Clear();
        shell::RegisterPopupTemplate(shell::PopupList::Destroyable, "Popups/Counting", BuildCountingPopup);
        CountingPopup::reRegistrations = 0;
    }
    ~DisconnectTests() override { shell::PopupTemplates::Clear(); }

    PopupManager& Popups() { return *PopupManager::Instance(); }
    bool DialogShown() const { return driver.IsActive(kDialog); }
    std::string DialogText() const { return driver.Text(std::string(kDialog) + "/Board/Content"); }
    // As a player does: once the dialog has come in.
    void ClickOk() {
        driver.Advance(0.5);
        driver.Click(std::string(kDialog) + "/Board/ButtonOk");
    }
};

TEST_F(DisconnectTests, ALostConnectionShowsTheDisconnectDialogAndItsOkLeadsBackToTheFirstScene) {
    LoadingControl& overlay = LoadOverlayInLobby();
    core::GameClient& client = Connect();
    (void)client;
    // These references read empty once their object is destroyed, so they can be tested after the
    // teardown, when the plain reference "overlay" must no longer be used.
    engine::Ref<LoadingControl> alive = overlay;
    engine::Ref<shell::UguiPopUpBase> popup = Popups().GetPopup(shell::PopupType::Event);
    Popups().ShowPopup(shell::PopupType::Event);
    // The pool, the listener and the user name are only there to be cleaned up: each stands for
    // one kind of state that must not outlive the session.
    engine::Pools::Create("Rows", true);
    bool listened = false;
    auto& dispatcher = *core::EventDispatcher::Instance();
    dispatcher.RegisterListener(overlay, core::UiEventId::FillEmoji, [&](auto*, auto&) { listened = true; });
    core::SessionState::UserName = "an";

    server.Drop();
    ASSERT_TRUE(Until([&] { return DialogShown(); }));
    EXPECT_EQ(DialogText(), "Mất kết nối. Vui lòng đăng nhập lại");

    ClickOk();
    EXPECT_FALSE(core::NetworkHub::Client());
    EXPECT_EQ(core::SessionState::UserName, "");
    EXPECT_FALSE(engine::Pools::Exists("Rows"));
    // Posts the event again after the disconnect: the listener registered above must have been
    // removed, otherwise it would set the flag.
    dispatcher.PostEvent(core::UiEventId::FillEmoji, nullptr);
    EXPECT_FALSE(listened);
    EXPECT_FALSE(popup); // rebuilt from its template
    EXPECT_TRUE(Popups().GetPopup(shell::PopupType::Event));
    // Exactly one call is expected, from the rebuilt popup; a second would mean that its listeners
    // were registered twice.
    EXPECT_EQ(CountingPopup::reRegistrations, 1);
    EXPECT_EQ(Popups().currentPopup, shell::PopupType::None);

    auto loader = shell::QJSceneManager::SceneManager::Instance();
    // The overlay is gone after one frame, while the current scene is still the loading scene. The
    // start scene follows later, so it is waited for.
    driver.Frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(loader->CurrentScene, "sceneLoading");
    ASSERT_TRUE(Until([&] { return loader->CurrentScene == "StartScene"; }));
    EXPECT_TRUE(driver.Find("Start"));
    // The way back passes through the loading scene, yet no overlay may be left standing in the
    // start scene.
    EXPECT_FALSE(driver.Find("LoadingControl"));
}

TEST_F(DisconnectTests, ALogoutSaysTaiXiuExitBeforeTheSocketClosesRaisesNoSecondDialogAndASecondSignInWorks) {
    // A standing answer is used because the request comes twice in this test, once for each
    // sign-in.
    server.Always(Code("TAIXIU.ENTER")).Reply([](overlaytest::Frame& f) {
        f.Unicode("bet").Byte(40).Int(0).Int(0).Long(0).Long(0).Long(0).Long(0).Byte(0).Int(0);
    });
    Connect();
    LoadingControl& first = LoadOverlayInLobby(); // the dock follows Tài Xỉu once the overlay starts
    // Waits for the enter request before logging out. The exit is then the second frame, which the
    // count of 2 below relies on.
    ASSERT_TRUE(server.WaitForFrames(1));
    engine::Ref<LoadingControl> alive = first;
    ASSERT_TRUE(first.miniContain->GetComponent<shell::MiniGameControl>());
    ASSERT_TRUE(LoadingControl::instance);

    first.ProcessDisconnect();
    ASSERT_TRUE(server.WaitForDisconnected());
    EXPECT_TRUE(server.WaitForFrames(2));
    const auto names = SentNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "TAIXIU.EXIT") << testing::PrintToString(names); // the last before the close
    // Gives a dialog three seconds to appear, so that closing the socket on purpose is shown not
    // to count as a lost connection.
    driver.Advance(3);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(alive);
    EXPECT_EQ(shell::QJSceneManager::SceneManager::Instance()->CurrentScene, "StartScene");

    // The next sign-in: a new client, a fresh overlay with fresh values, and its dock following again.
    Connect();
    ASSERT_TRUE(server.WaitForConnected());
    LoadingControl& second = LoadOverlayInLobby();
    EXPECT_NE(&second, alive.Get());
    EXPECT_EQ(second._CurrentPath, "");
    EXPECT_TRUE(second.miniContain->ActiveSelf());
    // The record of sent requests spans both connections: one enter from the first sign-in plus
    // one from the second makes 2.
    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.ENTER").size() == 2; }));
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(DisconnectTests, ServerAlertsShowTheChildNotificationAndTheDisconnectAlertNeedsTheOverlay) {
    auto& popups = Popups();
    // The processing panel is turned on first so that the alert can be seen to turn it off.
    popups.TurnOnProcessingPanel(true);
    core::NetworkHub::ShowAlert("Sai mật khẩu", false);
    driver.Advance(1);
    EXPECT_FALSE(driver.IsActive("(singleton) PopupManager/Processing"));
    EXPECT_TRUE(driver.IsActive("(singleton) PopupManager/ChildNotification"));
    EXPECT_EQ(driver.Text("(singleton) PopupManager/ChildNotification/Board/Content"), "Sai mật khẩu");

    // The second argument selects the disconnect dialog, which has a fixed text of its own; the
    // text passed here is never shown.
    core::NetworkHub::ShowAlert("ignored", true); // no overlay yet, as during sign-in
    driver.Advance(1);
    EXPECT_FALSE(DialogShown());

    LoadOverlayInLobby();
    core::NetworkHub::ShowAlert("ignored", true);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "Mất kết nối. Vui lòng đăng nhập lại");
}

TEST_F(DisconnectTests, BuiltInAvatarsOfTheHubComeFromTheOverlay) {
    // An empty component, needed only because a routine has to be started on one.
    struct Host : engine::Component {};
    LoadingControl& overlay = LoadOverlayInLobby();
    auto& host = overlay.GetNode().AddComponent<Host>();
    auto& image = overlay.GetNode().CreateChild("Avatar").AddComponent<ui::Image>();
    host.StartRoutine(core::NetworkHub::LoadImage(image, "fake13", false));
    driver.Frames(2);
    // The number after "fake" is the avatar id and wraps around the length of the list: with 5
    // avatars, 13 would give index 3.
    EXPECT_EQ(image.SpriteName(), overlay.avaSpriteLs[13 % overlay.avaSpriteLs.size()]);
}

} // namespace
