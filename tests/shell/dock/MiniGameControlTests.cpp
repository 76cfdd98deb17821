/*
 * Follows the dock's Tài Xỉu countdown against a scripted server, checking the two count texts,
 * the ring, the colours and the pulse tween in each phase. A followed game starts with
 * FollowOnServer, which connects, loads the overlay and waits for the entry to be answered.
 * PushPhase and PushResult then move the game on, and they sync before returning, so the next
 * expectation sees the handled push. Time passes through driver.Advance, which makes the counts
 * exact. The last tests cover leaving and entering again, closing, and starting without a client
 * or signed out.
 */
#include "tests/shell/dock/DockFixture.h"

#include "core/net/GameClient.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shell/dock/TaiXiuTime.h"

#include <vector>

namespace {

using docktest::Code;
using docktest::Frame;
using docktest::kCount;
using docktest::kCount2;
using docktest::kRing;
using shell::kTaiXiuTimeColors;
using shell::MiniGameControl;

class MiniGameControlTests : public docktest::DockFixture {};

TEST_F(MiniGameControlTests, TheOverlaysFirstFrameEntersTaiXiuAndSubscribesItsFourPushes) {
    MiniGameControl& dock = FollowOnServer();

    EXPECT_TRUE(dock.Following());
    // Comparing whole vectors fixes the order of the names as well as the set.
    EXPECT_EQ(dock.handlerCommands,
              (std::vector<std::string>{"TAIXIU.PREPARE", "TAIXIU.START", "TAIXIU.SELL_GATE", "TAIXIU.SHOW_RESULT"}));
    EXPECT_EQ(Sent("TAIXIU.ENTER")[0].Remaining(), 0u);
    EXPECT_TRUE(driver.IsActive("LoadingControl/MiniContain/MiniGameButton/PanelCountDown"));
}

// The entry reply carries a phase and its seconds, so a client that joins in mid-round counts at
// once, without waiting for a push: 30 at the reply, 27 three seconds later.
TEST_F(MiniGameControlTests, AnEntryReplyStartsTheCountOfItsPhase) {
    MiniGameControl& dock = FollowOnServer("bet", 30);

    EXPECT_EQ(driver.Text(kCount), "30");
    EXPECT_EQ(driver.Text(kCount2), "30");
    EXPECT_TRUE(dock.bettingPhase);
    EXPECT_TRUE(driver.IsActive(kRing));
    driver.Advance(3.0);
    EXPECT_EQ(driver.Text(kCount), "27");
}

TEST_F(MiniGameControlTests, ABettingCountRunsDownWhileTheRingTurnsFasterAndTurnsYellowThenRed) {
    MiniGameControl& dock = FollowOnServer();
    PushPhase("TAIXIU.START", 45);

    EXPECT_EQ(driver.Text(kCount), "45");
    EXPECT_TRUE(driver.IsActive(kRing));
    driver.Advance(0.2);
    EXPECT_EQ(dock.spinSpeed, 1000);
    EXPECT_EQ(CountColor(), kTaiXiuTimeColors[0]);

    // Each sample lies 0.2 s past a whole second, so the tick it looks for has already happened:
    // 45 - 24 = 21 at 24.2 and 45 - 25 = 20 at 25.2. The first four rows stand on both sides of
    // the two limits: speed and colour change when the count reaches 20 and again when it reaches
    // 10. The last row is the end of the count.
    const struct {
        double at; // seconds after the push
        const char* count;
        std::int32_t speed;
        engine::Color color;
    } steps[] = {
        {24.2, "21", 1000, kTaiXiuTimeColors[0]}, {25.2, "20", 2000, kTaiXiuTimeColors[1]},
        {34.2, "11", 2000, kTaiXiuTimeColors[1]}, {35.2, "10", 4000, kTaiXiuTimeColors[2]},
        {45.2, "0", 4000, kTaiXiuTimeColors[2]},
    };
    // The clock already stands 0.2 s after the push, so the loop advances only by the difference:
    // 24.0 s for the first row, then 1.0 s for the second.
    double now = 0.2;
    for (const auto& step : steps) {
        driver.Advance(step.at - now);
        now = step.at;
        EXPECT_EQ(driver.Text(kCount), step.count) << step.at;
        EXPECT_EQ(dock.spinSpeed, step.speed) << step.at;
        EXPECT_EQ(CountColor(), step.color) << step.at;
        EXPECT_EQ(driver.Component<ui::Text>(kCount2).Color(), step.color) << step.at;
    }

    // The count has ended at 0, but the ring goes on turning, red, until the phase changes.
    driver.Advance(5.0);
    EXPECT_EQ(driver.Text(kCount), "0");
    float turned = driver.Get(kRing).Rect().RotationZ();
    driver.Advance(0.5);
    EXPECT_NE(driver.Get(kRing).Rect().RotationZ(), turned);

    // Five seconds is below the limit of 10 that turned the betting count red, yet the colour
    // returns to the first one, because the new phase is not a betting phase.
    PushPhase("TAIXIU.SELL_GATE", 5);
    EXPECT_FALSE(dock.bettingPhase);
    EXPECT_FALSE(driver.IsActive(kRing));
    EXPECT_EQ(CountColor(), kTaiXiuTimeColors[0]);
}

// The pushed 5 is never seen as a number here: the dots stand in its place until the first tick
// writes 5 - 1 = 4.
TEST_F(MiniGameControlTests, SellingTheGateShowsDotsUntilTheCountsNextSecond) {
    FollowOnServer();
    PushPhase("TAIXIU.SELL_GATE", 5);

    EXPECT_EQ(driver.Text(kCount), "...");
    driver.Advance(1.0);
    EXPECT_EQ(driver.Text(kCount), "4");
}

TEST_F(MiniGameControlTests, AResultShowsItsSideAndPulsesTheCountUntilTheNextPrepare) {
    MiniGameControl& dock = FollowOnServer();
    PushPhase("TAIXIU.START", 45);
    // Side 1 reads "XỈU" and side 0, pushed further down, reads "TÀI".
    PushResult(1);

    EXPECT_EQ(driver.Text(kCount), "XỈU");
    EXPECT_EQ(driver.Text(kCount2), "XỈU");
    EXPECT_FALSE(driver.IsActive(kRing));
    // A count still running would have overwritten the result with 43 by now.
    driver.Advance(2.0); // the count has stopped
    EXPECT_EQ(driver.Text(kCount), "XỈU");
    EXPECT_TRUE(tween::Tweens::IsTweening(MiniGameControl::kIconTweenId));
    // Looking tweens up by id shows that exactly one pulse runs; one started on top of another
    // would make the size 2.
    ASSERT_EQ(tween::Tweens::TweensById(MiniGameControl::kIconTweenId).size(), 1u);
    EXPECT_EQ(tween::Tweens::TweensById(MiniGameControl::kIconTweenId)[0].Loops(), 1400);

    PushResult(0);
    EXPECT_EQ(driver.Text(kCount), "TÀI");

    PushPhase("TAIXIU.PREPARE", 10);
    EXPECT_FALSE(tween::Tweens::IsTweening(MiniGameControl::kIconTweenId));
    // Stopping a tween in mid-pulse could leave the panel at an in-between size, so the scale has
    // to be back at its exact resting value.
    EXPECT_EQ(dock.panelCountDown->Rect().LocalScale(), (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(driver.Text(kCount), "10");
}

// The seconds travel as one signed byte, so 200 arrives as 200 - 256 = -56, and a negative number
// starts no count.
TEST_F(MiniGameControlTests, SecondsAbove127ReadNegativeAndShowNoCount) {
    FollowOnServer("bet", 30);
    PushPhase("TAIXIU.PREPARE", 200);

    // The running count stops and no new one starts: the text keeps what it last showed.
    driver.Advance(2.0);
    EXPECT_EQ(driver.Text(kCount), "30");
}

TEST_F(MiniGameControlTests, AShortPushChangesNothingAndTheNextOneIsFollowed) {
    FollowOnServer();
    PushPhase("TAIXIU.START", 30);
    // A full result has five bytes and an int, as PushResult builds it; this one ends after two
    // bytes. The display must stay as it was, and the PREPARE that follows proves the dock still
    // listens.
    server.Push(Frame(Code("TAIXIU.SHOW_RESULT")).Byte(0).Byte(1));
    ASSERT_TRUE(Sync());

    EXPECT_EQ(driver.Text(kCount), "30");
    PushPhase("TAIXIU.PREPARE", 8);
    EXPECT_EQ(driver.Text(kCount), "8");
}

TEST_F(MiniGameControlTests, HandingTheGameToTheWindowLeavesOnceAndForgetsTheDisplay) {
    MiniGameControl& dock = FollowOnServer();
    PushPhase("TAIXIU.START", 45);

    dock.OnEnableTX();
    // The request reaches the server some time after the call, so the test waits for it before
    // looking at the dock.
    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.EXIT").size() == 1; }));
    EXPECT_FALSE(dock.Following());
    EXPECT_EQ(driver.Text(kCount), "");
    EXPECT_FALSE(driver.IsActive("LoadingControl/MiniContain/MiniGameButton/PanelCountDown"));
    EXPECT_FALSE(driver.IsActive(kRing));

    // Its pushes no longer reach it.
    PushPhase("TAIXIU.PREPARE", 9);
    EXPECT_EQ(driver.Text(kCount), "");

    // A second leave, from hiding the dock while the window holds the game, sends nothing more.
    dock.GetNode().SetActive(false);
    // Showing the dock again enters the game anew, which accounts for the second "TAIXIU.ENTER".
    // Hiding it just before sent no exit, because the dock had already stopped following.
    dock.GetNode().SetActive(true);
    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.ENTER").size() == 2; }));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Sent("TAIXIU.EXIT").size(), 1u);
    EXPECT_TRUE(dock.Following());

    // An entry goes out even though the dock is already following again, so the server sees a
    // third one.
    dock.OnDisableTX();
    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.ENTER").size() == 3; }));
    ASSERT_TRUE(Sync());
    PushPhase("TAIXIU.PREPARE", 9);
    EXPECT_EQ(driver.Text(kCount), "9");
}

// Unlike hiding the dock, OnClose sends its exit without regard to the earlier leave: one exit
// comes from OnEnableTX and a second from OnClose.
TEST_F(MiniGameControlTests, ClosingForTheEndOfTheSessionLeavesEvenWhenTheWindowHasTheGame) {
    MiniGameControl& dock = FollowOnServer();
    dock.OnEnableTX();
    dock.OnClose();

    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.EXIT").size() == 2; }));
    EXPECT_FALSE(dock.Following());
}

TEST_F(MiniGameControlTests, WithoutAClientNothingIsSentButThePushNamesAreKept) {
    server.Always(Code("TAIXIU.ENTER")).Reply([](Frame& f) { EnterReply(f, "bet", 20); });
    // Connect is left out on purpose and the flag is set by hand, so the dock believes the player
    // is signed in while there is no client to send through. It must still record its push names
    // and show the count panel, and leaving or closing must run through without a connection.
    core::SessionState::LoggedIn = true;
    LoadOverlay();
    MiniGameControl& dock = Dock();

    EXPECT_EQ(dock.handlerCommands.size(), 4u);
    EXPECT_TRUE(driver.IsActive("LoadingControl/MiniContain/MiniGameButton/PanelCountDown"));
    dock.OnEnableTX();
    dock.OnClose();
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(MiniGameControlTests, SignedOutTheDockFollowsNothing) {
    Connect();
    // The connection is up, so the cleared flag alone keeps the dock from entering. It has to be
    // cleared before LoadOverlay, because the dock starts in the overlay's first frame.
    core::SessionState::LoggedIn = false;
    LoadOverlay();
    ASSERT_TRUE(Sync());

    EXPECT_FALSE(Dock().Following());
    EXPECT_TRUE(Dock().handlerCommands.empty());
    EXPECT_TRUE(Sent("TAIXIU.ENTER").empty());
}

} // namespace
