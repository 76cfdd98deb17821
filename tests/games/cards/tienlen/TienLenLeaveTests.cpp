/*
 * Checks how a player gets from the table back to the table list: by the back button, by a leave
 * registered during a match, or by a kick. A leave sends ENTER_PARENT_PLACE and changes the scene
 * only after the server's reply, whereas a kick changes it without a request. Delayed replies open
 * a window in which the tests act while the leave is pending. The number of requests sent and
 * CurrentPlace show which way was taken.
 */
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "platform/tween/RectTransformTweens.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace tienlentest;

constexpr const char* kDisconnect = "(singleton) PopupManager/Notification";

class TienLenLeaveTests : public TienLenFixture {
protected:
    // A match with cards in the own hand.
    void StartMatch() {
        // Needs Enter() first, because the recording view that notes the dealt cards is set up
        // there.
        Push("START_MATCH", [](Frame& f) {
            cardtable::WriteStartMatch(f, {{0, {cardtable::BoardZone::Cards({1, 2, 3})}}});
        });
        ASSERT_TRUE(view->hasCards);
    }

    size_t Leaves() { return Sent("ENTER_PARENT_PLACE").size(); }
    bool NoticeShows(const std::string& text) {
        return Until([&] { return driver.IsActive(kNotice) && driver.Text(kNotice) == text; });
    }
};

TEST_F(TienLenLeaveTests, TheBackButtonBetweenMatchesLeavesOnceTheServerHasLetTheTableGo) {
    auto& controller = Enter(FourPlayers(0));
    // Set to other values than 0, so that the reset by the leave can be seen.
    core::SessionState::ClientMode = 1;
    core::SessionState::RequestedClientMode = 1;
    server.Expect(Code("ENTER_PARENT_PLACE")).Delay(std::chrono::milliseconds(300)).Reply();
    driver.Click("TLMN/BackButton");
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    FrameReader leave = Sent("ENTER_PARENT_PLACE")[0];
    // The request is an empty string and a zero byte with nothing after them; the reads have to
    // follow that order.
    EXPECT_EQ(leave.Unicode(), "");
    EXPECT_EQ(leave.Byte(), 0);
    EXPECT_EQ(leave.Remaining(), 0u);
    // Both modes are reset although the delayed reply has not let the table go yet.
    EXPECT_EQ(core::SessionState::ClientMode, 0);
    EXPECT_EQ(core::SessionState::RequestedClientMode, 0);

    // Until the reply the table still follows the server, and a second press sends nothing more.
    PushTurn(1, 20);
    EXPECT_EQ(controller.turnSlot, 1);
    driver.Click("TLMN/BackButton");
    EXPECT_TRUE(controller.LeavePending());

    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMN");
    EXPECT_EQ(Leaves(), 1u);
}

TEST_F(TienLenLeaveTests, ARefusedLeaveKeepsThePlayerAtAFollowingTable) {
    auto& controller = Enter(FourPlayers(0));
    server.Expect(Code("ENTER_PARENT_PLACE")).ReplyError("Không thể rời bàn lúc này");
    driver.Click("TLMN/BackButton");
    ASSERT_TRUE(NoticeShows("Không thể rời bàn lúc này"));
    // The refusal ends the pending state. Without that the second leave below would be swallowed
    // like a repeated press.
    EXPECT_FALSE(controller.LeavePending());
    PushTurn(2, 20);
    EXPECT_EQ(controller.turnSlot, 2);

    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    controller.ProcessExitGame();
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(Leaves(), 2u);
}

TEST_F(TienLenLeaveTests, LeavingPausesTheTablesTweensAndNotTheOverlays) {
    Enter(FourPlayers(0));
    // One tween runs on a node of the table, the other on an overlay outside it. Both last 10 s,
    // far longer than the test needs.
    engine::Node& card = driver.Get("TLMN/Table/Landing");
    engine::Node& banner = driver.Get("LoadingControl");
    tween::Tween own = tween::DOAnchorPosX(card, 500, 10);
    tween::Tween overlays = tween::DOAnchorPosX(banner, 500, 10);
    server.Expect(Code("ENTER_PARENT_PLACE")).Delay(std::chrono::milliseconds(300)).Reply();
    Controller().ProcessExitGame();
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    // Sending the request alone stops nothing, since the server may still refuse.
    EXPECT_TRUE(own.IsPlaying()); // no reply yet
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_TRUE(overlays.IsPlaying());
}

TEST_F(TienLenLeaveTests, TheBackButtonDuringAMatchOnlyRegistersTheLeaveWhichFollowsTheResults) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    // During a match each press turns the registration on or off and sends nothing.
    driver.Click("TLMN/BackButton");
    EXPECT_TRUE(controller.registeredToLeave);
    EXPECT_EQ(driver.Text(kToast), "Bạn đã đăng ký rời bàn.");
    EXPECT_FALSE(driver.IsActive("TLMN/BackButton/Normal"));
    EXPECT_TRUE(driver.IsActive("TLMN/BackButton/Registered"));
    driver.Click("TLMN/BackButton");
    EXPECT_FALSE(controller.registeredToLeave);
    EXPECT_EQ(driver.Text(kToast), "Bạn đã hủy đăng ký rời bàn.");
    EXPECT_TRUE(driver.IsActive("TLMN/BackButton/Normal"));
    // A leave asked for now waits for the match.
    controller.backToTableList();
    // Registers again, as the second press had cancelled it.
    driver.Click("TLMN/BackButton");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leaves(), 0u);

    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{0, 1, 500}, {1, 4, -500}}); });
    // The leave goes out about one second after the results: not yet at 0.9 s, but by 1.1 s.
    driver.Advance(0.9);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leaves(), 0u);
    driver.Advance(0.2);
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMN");
}

TEST_F(TienLenLeaveTests, AKickDuringAMatchLeavesForTheTableListWithItsNotice) {
    Enter(FourPlayers(0));
    StartMatch();
    // The table goes with the scene change that follows at once: only what it left behind is read.
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Bạn đã bị chủ bàn mời ra"); });
    // Text and place are stored outside the scene, so they outlast the table.
    EXPECT_EQ(core::SessionState::KickMessage, "Bạn đã bị chủ bàn mời ra");
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMNK");
    ASSERT_TRUE(ArrivedInTableList());
    // The table list shows the kick's text once and forgets it.
    ASSERT_TRUE(NoticeShows("Bạn đã bị chủ bàn mời ra"));
    EXPECT_TRUE(core::SessionState::KickMessage.empty());
    // The server has already removed the player, so no leave request is sent.
    EXPECT_EQ(Leaves(), 0u);
}

TEST_F(TienLenLeaveTests, AKickWhileALeaveWaitsChangesTheSceneOnce) {
    auto& controller = Enter(FourPlayers(0));
    server.Expect(Code("ENTER_PARENT_PLACE")).Delay(std::chrono::milliseconds(400)).Reply();
    controller.ProcessExitGame();
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Bàn đã giải tán"); });
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMNK");
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(Leaves(), 1u);
    // The reply to the earlier leave must not put the plain "TLMN" of an ordinary leave over the
    // place set by the kick.
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMNK");
}

TEST_F(TienLenLeaveTests, AKickNoticeWithCodeMinusOneOnlyShowsItsText) {
    auto& controller = Enter(FourPlayers(0));
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, -1, "Bàn sắp đóng"); });
    ASSERT_TRUE(NoticeShows("Bàn sắp đóng"));
    // Code 5 does not count as a kick either: the player stays and no leave is pending.
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 5, "?"); });
    EXPECT_FALSE(controller.wasKicked);
    EXPECT_FALSE(controller.LeavePending());
}

TEST_F(TienLenLeaveTests, TheBackButtonBeforeAnyTableDataShowsTheDisconnectDialog) {
    Connect();
    LoadOverlayInLobby();
    shell::PopupManager::Instance();
    // The scene is loaded directly rather than through Enter(), so the controller has no table
    // data when the exit is asked for.
    driver.LoadScene(kRoot);
    driver.Frames(1);
    Controller().ProcessExitGame();
    ASSERT_TRUE(Until([&] { return driver.IsActive(kDisconnect); }));
    // With no table to leave, the dialog takes the place of the request.
    EXPECT_EQ(Leaves(), 0u);
}

} // namespace
