/*
 * Drives the overlay's player panel and its invitations after the lobby has been reached, and
 * checks both the nodes on screen and the frames that the scripted server received. Tests that
 * expect traffic call Connect first and register their replies with server.Expect before the
 * action that sends the request. The action's effects arrive over later engine frames, so the
 * tests pass through WaitForFrames, Sync or Until before they count frames or read a label.
 */
#include "tests/shell/overlay/OverlayFixture.h"

#include "core/util/GameTextHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupManager.h"

namespace {

using overlaytest::Code;
using overlaytest::Frame;
using shell::LoadingControl;

constexpr const char* kPanel = "LoadingControl/SmallInfoPanel";

// The base constructor has registered the scenes and templates by the time the initializer calls
// LoadOverlayInLobby, which needs them. The reference is taken in the Loading scene and used in
// the lobby, so the tests depend on the overlay outliving that change of scene.
class PlayerInfoTests : public overlaytest::OverlayFixture {
protected:
    PlayerInfoTests() : overlay(LoadOverlayInLobby()) {}
    std::string TextOf(const char* name) const { return driver.Text(std::string(kPanel) + "/" + name); }
    LoadingControl& overlay;
};

TEST_F(PlayerInfoTests, AnotherPlayersPanelShowsNameStatusMoneyAndFriendLabel) {
    // The nickname carries rich-text tags: PlainText has to return them letter for letter, so a
    // name is shown as typed and cannot colour itself.
    overlay.showPlayerInfo("<color=red>an</color>", 1234567, 999, 1234567, true, "Avatars/avatar_3", "");
    driver.Advance(0.3);
    EXPECT_TRUE(driver.IsActive(kPanel));
    EXPECT_TRUE(driver.IsActive("LoadingControl/BlackPanel"));
    EXPECT_EQ(driver.Component<ui::Text>(std::string(kPanel) + "/Name").PlainText(), "<color=red>an</color>");
    EXPECT_EQ(TextOf("Status"), core::SessionState::CannedChatLines[7]);
    EXPECT_EQ(TextOf("Chip"), "1,234,567");
    EXPECT_EQ(TextOf("Man"), "999");
    EXPECT_EQ(TextOf("ButtonFriend/FriendLabel"), "Xóa bạn");
    EXPECT_EQ(driver.Sprite(std::string(kPanel) + "/Avatar"), "Avatars/avatar_3");
    // The scale is compared with exactly 1, so 0.3 s has to be enough for the panel to settle.
    EXPECT_EQ(overlay.playerInfo.smallInfoPanel->Rect().LocalScale().x, 1);

    overlay.showPlayerInfo("binh", 0, 0, -3, false, "", ""); // a negative id still has a status line
    EXPECT_EQ(TextOf("Status"), core::SessionState::CannedChatLines[7]);
}

TEST_F(PlayerInfoTests, TheKickControlActsOnlyForTheLastKickCallAndNoOtherMode) {
    Connect();
    // The panel is reused between calls, so the listener added for "an" has to be dropped by the
    // next call, whatever its mode.
    overlay.showPlayerInfo("an", 0, 0, 1, false, "", "kick");
    overlay.showPlayerInfo("binh", 0, 0, 2, false, "", ""); // not the kick mode: no kick action is left over
    EXPECT_EQ(overlay.playerInfo.smallInfo_btnList[3]->onClick.ListenerCount(), 0u);
    // The client is connected here, so a leftover listener would send a real frame and break the
    // count of one KICK_PLAYER below.
    overlay.playerInfo.smallInfo_btnList[3]->onClick.Invoke();

    overlay.showPlayerInfo("chi", 0, 0, 3, false, "", "kick");
    driver.Advance(0.3);
    driver.Click(std::string(kPanel) + "/ButtonKick");
    EXPECT_FALSE(driver.IsActive(kPanel));
    EXPECT_FALSE(driver.IsActive("LoadingControl/BlackPanel"));
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    auto kicks = Sent("KICK_PLAYER");
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0].Ascii(), "chi");
}

TEST_F(PlayerInfoTests, TheFriendActionSendsByTheFlagAndItsReplyFlipsTheLabel) {
    Connect();
    // The label changes on the reply, not on the click, so the reply has to be registered before
    // the listener runs.
    server.Expect(Code("FRIEND.DELETE")).Reply();
    overlay.showPlayerInfo("an", 0, 0, 41, true, "", "");
    overlay.playerInfo.smallInfo_btnList[1]->onClick.Invoke(); // the layout keeps it hidden
    EXPECT_FALSE(driver.IsActive(kPanel));
    ASSERT_TRUE(Until([&] { return TextOf("ButtonFriend/FriendLabel") == "Thêm bạn"; }));
    auto sent = Sent("FRIEND.DELETE");
    ASSERT_EQ(sent.size(), 1u);
    // The reader moves forward with every read, so the id comes before the nickname, in the order
    // they were sent.
    EXPECT_EQ(sent[0].Long(), 41);
    EXPECT_EQ(sent[0].Ascii(), "an");
}

TEST_F(PlayerInfoTests, TheOwnSeatOpensTheProfileAndLeavesThePanelAlone) {
    overlay.showPlayerInfo("me", 1, 2, 3, true, "", "me");
    EXPECT_FALSE(driver.IsActive(kPanel));
    EXPECT_FALSE(driver.IsActive("LoadingControl/BlackPanel"));
    EXPECT_EQ(shell::PopupManager::Instance()->currentPopup, shell::PopupType::None); // no profile popup yet

    overlay.showPlayerInfo("an", 0, 0, 1, false, "", "");
    driver.Advance(0.3);
    // With false the black panel stays up, whereas the kick click in the earlier test takes both
    // panels down.
    overlay.closeSmallInfo(false);
    driver.Advance(0.2);
    EXPECT_FALSE(driver.IsActive(kPanel));
    EXPECT_TRUE(driver.IsActive("LoadingControl/BlackPanel"));
}

class InvitationTests : public overlaytest::OverlayFixture {
protected:
    // The tests look up toasts and notices below the popup manager's node, so the singleton is
    // asked for before the first invitation.
    InvitationTests() : overlay(LoadOverlayInLobby()) { shell::PopupManager::Instance(); }

    // Writes one player's record of the zone list. Only the nickname differs between records, but
    // the other fields must keep their order and widths, or the client would read the following
    // records from the wrong offset.
    static void Player(Frame& f, const std::string& nickname) {
        f.Long(1).Ascii(nickname).Byte(0).Long(0).Long(0).Long(0).Short(0).Ascii("x").Short(0);
    }
    LoadingControl& overlay;
};

TEST_F(InvitationTests, ABatchInvitesTheFirstThreeOfTheZoneThenToastsAndCoolsDown) {
    Connect();
    server.Expect(Code("LIST_ZONE_PLAYER")).Reply([](Frame& f) {
        f.Short(5);
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            Player(f, name);
        }
    });
    overlay.sendInvite();
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    // Four frames in total: one LIST_ZONE_PLAYER request and three INVITE commands, although the
    // reply named five players.
    ASSERT_TRUE(server.WaitForFrames(4)) << testing::PrintToString(SentNames());
    std::vector<std::string> invited;
    for (auto& frame : Sent("INVITE")) {
        invited.push_back(frame.Ascii());
    }
    EXPECT_EQ(invited, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(driver.IsActive("(singleton) PopupManager/Toast"));

    driver.Advance(4);
    overlay.sendInvite(); // refused with the full cooldown in the text
    driver.Advance(1);
    EXPECT_EQ(driver.Text("(singleton) PopupManager/ChildNotification/Board/Content"),
              "Bạn phải chờ 10 giây nữa mới có thể tiếp tục mời người chơi khác.");
    EXPECT_EQ(Sent("LIST_ZONE_PLAYER").size(), 1u);
    // 4 + 1 + 5.5 = 10.5 s since the first call, just past the ten of the cooldown. Had the
    // refused call at 4 s restarted it, the flag would stay set until 14 s.
    driver.Advance(5.5);
    EXPECT_FALSE(overlay.invitations.hasSendInvite);
}

TEST_F(InvitationTests, AnEmptyZoneStillToastsAndNoClientStillCoolsDown) {
    overlay.sendInvite(); // no client: nothing sent, no toast, the cooldown runs
    EXPECT_TRUE(overlay.invitations.hasSendInvite);
    driver.Frames(2);
    EXPECT_FALSE(driver.IsActive("(singleton) PopupManager/Toast"));
    // The cooldown has to be over before the second half, or the next sendInvite would be refused
    // and never ask for the list.
    driver.Advance(10.1);
    EXPECT_FALSE(overlay.invitations.hasSendInvite);

    Connect();
    server.Expect(Code("LIST_ZONE_PLAYER")).Reply([](Frame& f) { f.Short(0); });
    overlay.sendInvite();
    ASSERT_TRUE(Until([&] { return driver.IsActive("(singleton) PopupManager/Toast"); }));
    EXPECT_TRUE(Sent("INVITE").empty());
}

TEST_F(InvitationTests, AcceptingAnInvitationFromTheLobbyOpensTheGamesTableList) {
    // The fixture registers just the lobby and the start scene, so the target of the invitation
    // needs a marker scene here.
    engine::SceneManager::Register("TableList", [](engine::SceneBuilder& scene) { scene.CreateRoot("Tables"); });
    shell::InviteCardGameData invite{"an", 1, 12, "", "2", 3, "maubinh"};
    overlay.CatchInviteCardgame(invite);
    EXPECT_EQ(core::SessionState::CurrentGameCode, "maubinh");
    EXPECT_EQ(core::SessionState::CurrentPlace, "Lobby");
    EXPECT_EQ(core::SessionState::CurrentGameTitle, core::GameTextHelper::GameDisplayName("maubinh"));
    EXPECT_TRUE(core::SessionState::InCardGame);
    EXPECT_TRUE(core::SessionState::InvitePending);
    ASSERT_TRUE(overlay.GetInviteData());
    EXPECT_EQ(overlay.GetInviteData()->tableID, 12);
    auto loader = shell::QJSceneManager::SceneManager::Instance();
    driver.Frames(1);
    EXPECT_EQ(loader->CurrentScene, "sceneLoading");
    ASSERT_TRUE(Until([&] { return loader->CurrentScene == "TableList"; }));

    // A value that neither invitation carries, so a write by the second one would show as "poker".
    core::SessionState::CurrentGameCode = "xito";
    overlay.CatchInviteCardgame({"binh", 1, 1, "", "0", 0, "poker"}); // a table list is open: nothing changes
    EXPECT_EQ(core::SessionState::CurrentGameCode, "xito");
    EXPECT_EQ(overlay.GetInviteData()->playerInvited, "an");
}

} // namespace
