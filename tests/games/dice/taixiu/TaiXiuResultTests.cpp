/*
 * Pushes results into the open window and moves the clock by hand to check when the dice, the sum,
 * the countdown, the winning gate's pulse and the lid appear and go. Without the squeeze mode the
 * dice and sum show once the shaking ends; with it the lid hides the sum and holds back the pulse
 * until it is opened. The lid comes off by a drag, by the countdown or by the end of the match.
 * Prepare, start and game-over pushes then reset the state for the next round.
 */
#include "platform/tween/Tweens.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>

namespace {

using namespace taixiutest;
using games::dice::TXControl;

// The dice of a result, its countdown and the squeeze mode's lid in the open window, on the scripted server.
class TaiXiuResultTests : public TaiXiuWindowFixture {
protected:
    std::string Die(int die) { return Board("Plate/Dice/Die" + std::to_string(die)); }
    // A gate pulses while a tween runs on its emblem, so killing that tween reads as not pulsing.
    bool Pulsing(int gate) { return driver.IsTweening(Gate(gate, "Emblem")); }
    bool LidShown() { return driver.IsActive(kBowl); }
    std::string ResultCount() { return Text(Board("Plate/PanelTime/Count")); }
    // The button toggles, so this expects the mode to be off, as it is in a newly opened window.
    void SqueezeOn() {
        driver.Click(Board("ButtonNan"));
        ASSERT_TRUE(Controller().isSqueezeMode);
    }
    engine::Vec3 LidAt() { return driver.Get(kBowl).Rect().WorldPosition(); }
    engine::Vec3 LidHome() { return driver.Get(Board("Plate/BowlHome")).Rect().WorldPosition(); }
};

TEST_F(TaiXiuResultTests, TheDiceShowASecondAndAThirdAfterTheShakingBeganWithTheSumAndTheWinningGatePulses) {
    OpenWindow();
    PushSellGate(5);
    PushResult(2, 5, 6, 0, 15);
    EXPECT_TRUE(driver.IsActive(Board("Plate/DiceAnim")));
    // 1.3 s and then 1.35 s stand on either side of the 1.333 s at which the dice appear.
    driver.Advance(1.3);
    EXPECT_FALSE(driver.IsActive(Die(0)));
    EXPECT_FALSE(Pulsing(0));

    driver.Advance(0.05);
    EXPECT_FALSE(driver.IsActive(Board("Plate/DiceAnim")));
    const char* faces[] = {"tx_die_2", "tx_die_5", "tx_die_6"};
    for (int die = 0; die < 3; ++die) {
        EXPECT_TRUE(driver.IsActive(Die(die)));
        EXPECT_EQ(driver.Sprite(Die(die)), faces[die]);
    }
    EXPECT_EQ(Text(Board("Plate/SmallTime/Sum")), "13\nđiểm");
    EXPECT_TRUE(driver.IsActive(Board("Plate/SmallTime")));
    EXPECT_TRUE(Pulsing(0));
    EXPECT_FALSE(Pulsing(1));
    EXPECT_FALSE(LidShown());
}

TEST_F(TaiXiuResultTests, TheResultCountsItsSecondsAndTheNextBetPhaseEndsIt) {
    OpenWindow();
    PushResult(1, 2, 4, 1, 15);
    EXPECT_EQ(ResultCount(), "15");
    EXPECT_FALSE(driver.IsActive(Board("Plate/PanelTime")));
    // The panel stays hidden during the shaking, but the count already runs: 14 after 1.05 s, 9
    // after 6.05 s.
    driver.Advance(1.05);
    EXPECT_TRUE(driver.IsActive(Board("Plate/PanelTime")));
    EXPECT_EQ(ResultCount(), "14");
    driver.Advance(5.0);
    EXPECT_EQ(ResultCount(), "9");

    PushStart(40, 1002);
    EXPECT_FALSE(driver.IsActive(Board("Plate/PanelTime")));
    EXPECT_EQ(ResultCount(), "");
    EXPECT_FALSE(Pulsing(1));
}

TEST_F(TaiXiuResultTests, LeftAloneTheLidOpensWhenAThirdOfTheResultTimeIsLeft) {
    // The third is a whole-number division: 15 / 3 = 5, 10 / 3 = 3 and 2 / 3 = 0, so the shortest
    // result keeps its lid until the count reaches 0.
    const std::pair<int, const char*> cases[] = {{15, "5"}, {10, "3"}, {2, "0"}};
    OpenWindow();
    SqueezeOn();
    for (auto [seconds, openedAt] : cases) {
        // The cases share one window, so the prepare clears the dice, pulse and lid position of
        // the case before.
        PushPrepare(5);
        PushResult(3, 4, 6, 0, seconds);
        driver.Advance(1.4);
        EXPECT_TRUE(LidShown()) << seconds;
        EXPECT_FALSE(driver.IsActive(Board("Plate/SmallTime"))) << seconds;
        EXPECT_FALSE(Pulsing(0)) << seconds;
        EXPECT_TRUE(Until([&] { return !LidShown(); })) << seconds;
        EXPECT_EQ(ResultCount(), openedAt) << seconds;
        EXPECT_TRUE(Pulsing(0)) << seconds;
        EXPECT_TRUE(driver.IsActive(Board("Plate/SmallTime"))) << seconds;
        PushGameOver({0});
    }
}

TEST_F(TaiXiuResultTests, TheLidDraggedOffThePlateOpensAtOnceAndNothingOpensItAgain) {
    OpenWindow();
    SqueezeOn();
    PushResult(3, 4, 6, 1, 15);
    driver.Advance(1.4);
    ASSERT_TRUE(LidShown());
    engine::Vec3 home = LidAt();
    EXPECT_EQ(home.x, LidHome().x);
    engine::Vec3 window = driver.Get(kWindow).Rect().WorldPosition();

    // Let go on the plate, the lid stays where it was left: it followed the pointer from where the drag began.
    driver.Drag(kBowl, {{home.x + 20, home.y}, {home.x + 60, home.y + 10}});
    EXPECT_TRUE(LidShown());
    // The drag begins at +20 and ends at +60, so the lid moves by the 40 between them and does not
    // jump to the pointer.
    EXPECT_NEAR(LidAt().x, home.x + 40, 1);
    EXPECT_NEAR(LidAt().y, home.y + 10, 1);
    EXPECT_EQ(driver.Get(kWindow).Rect().WorldPosition().x, window.x); // the window did not move with the lid

    engine::Vec3 at = LidAt();
    // From +20 to +300 the lid travels 280, far enough to leave the plate.
    driver.Drag(kBowl, {{at.x + 20, at.y}, {at.x + 120, at.y}, {at.x + 300, at.y}});
    EXPECT_FALSE(LidShown());
    EXPECT_FALSE(Controller().isBowlClosed);
    EXPECT_TRUE(Pulsing(1));
    EXPECT_TRUE(driver.IsActive(Board("Plate/SmallTime")));

    // With the pulse killed, a second opening would show as a new one. The 12 s run past the
    // moment, 10 s into a result of 15, when the countdown would have opened the lid.
    tween::Tweens::Kill(TXControl::kGateTweenId);
    driver.Advance(12.0);
    EXPECT_FALSE(LidShown());
    PushGameOver({1});
    EXPECT_FALSE(Pulsing(1));
    // The flag returns to closed at the match end, ready for the next result, although no lid is
    // shown.
    EXPECT_TRUE(Controller().isBowlClosed);
}

TEST_F(TaiXiuResultTests, TheMatchEndingWithTheLidOnTakesItOffWithoutTheSum) {
    OpenWindow();
    SqueezeOn();
    PushResult(3, 4, 6, 0, 15);
    driver.Advance(1.4);
    ASSERT_TRUE(LidShown());
    PushGameOver({0});
    EXPECT_FALSE(LidShown());
    EXPECT_TRUE(Pulsing(0));
    // Unlike an opening by drag or countdown, this one starts the pulse but leaves the sum hidden.
    EXPECT_FALSE(driver.IsActive(Board("Plate/SmallTime")));
}

TEST_F(TaiXiuResultTests, WithoutTheSqueezeModeTheMatchEndLeavesTheLidAlone) {
    OpenWindow();
    PushResult(3, 4, 6, 0, 15);
    driver.Advance(1.4);
    // The result has already started the pulse by itself; killing it lets the check below tell
    // whether the match end starts it again.
    tween::Tweens::Kill(TXControl::kGateTweenId);
    PushGameOver({0});
    EXPECT_FALSE(LidShown());
    EXPECT_FALSE(Pulsing(0));
}

TEST_F(TaiXiuResultTests, TheSqueezeButtonTogglesTheModeAndItsIcon) {
    OpenWindow();
    EXPECT_EQ(driver.Sprite(Board("ButtonNan")), "tx_squeeze_off");
    driver.Click(Board("ButtonNan"));
    EXPECT_EQ(driver.Sprite(Board("ButtonNan")), "tx_squeeze_on");
    driver.Click(Board("ButtonNan"));
    EXPECT_FALSE(Controller().isSqueezeMode);
    EXPECT_EQ(driver.Sprite(Board("ButtonNan")), "tx_squeeze_off");
}

TEST_F(TaiXiuResultTests, DiceAndGatesOutOfRangeShowNothing) {
    OpenWindow();
    // One valid die among the three still shows its face, but the sum stays empty, and gate 5
    // makes neither emblem pulse.
    PushResult(0, 7, 3, 5, 15);
    driver.Advance(1.4);
    EXPECT_FALSE(driver.IsActive(Die(0)));
    EXPECT_FALSE(driver.IsActive(Die(1)));
    EXPECT_TRUE(driver.IsActive(Die(2)));
    EXPECT_EQ(driver.Sprite(Die(2)), "tx_die_3");
    EXPECT_EQ(Text(Board("Plate/SmallTime/Sum")), "");
    EXPECT_FALSE(Pulsing(0));
    EXPECT_FALSE(Pulsing(1));

    // The ends of a signed byte, and a negative gate.
    PushResult(-128, 127, 6, -1, 15);
    driver.Advance(1.4);
    EXPECT_FALSE(driver.IsActive(Die(0)));
    EXPECT_FALSE(driver.IsActive(Die(1)));
    EXPECT_FALSE(Pulsing(0));
    EXPECT_FALSE(Pulsing(1));
}

TEST_F(TaiXiuResultTests, ThePrepareClearsTheResultAndSendsTheLidHome) {
    OpenWindow();
    SqueezeOn();
    PushResult(3, 4, 6, 0, 15);
    driver.Advance(1.4);
    engine::Vec3 home = LidAt();
    driver.Drag(kBowl, {{home.x + 20, home.y}, {home.x + 60, home.y}});
    PushGameOver({0});
    PushPrepare(5);
    EXPECT_FALSE(LidShown());
    // The lid is hidden here, yet its position must be back, or the next result would cover the
    // dice off centre.
    EXPECT_EQ(LidAt().x, LidHome().x);
    EXPECT_FALSE(Pulsing(0));
    // Stopping a pulse midway could leave the emblem enlarged, so its scale has to be put back as
    // well.
    EXPECT_EQ(driver.Get(Gate(0, "Emblem")).Rect().LocalScale().x, 1);
    for (int die = 0; die < 3; ++die) {
        EXPECT_FALSE(driver.IsActive(Die(die)));
    }
}

} // namespace
