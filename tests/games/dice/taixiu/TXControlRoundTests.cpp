/*
 * Plays Tài Xỉu rounds to the open window by server pushes and checks captions, countdown, pots,
 * own bets and messages. The entry reply sets the starting state, then pushes move the round on
 * from prepare through betting, balancing and result to the end of the match. Time moves only when
 * a test advances it, so counts and message lifetimes are checked just before and after their
 * limits. Other tests send incomplete pushes, unknown gates and very large amounts, where the
 * screen must stay as it was or show the full number.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/ui/Text.h"
#include "shell/dock/TaiXiuTime.h"
#include "shell/sound/SoundType.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>

namespace {

using namespace taixiutest;

// A Tài Xỉu round as the open window shows it, push by push, on the scripted server.
class TXControlRoundTests : public TaiXiuWindowFixture {
protected:
    ui::Text& Caption() { return driver.Component<ui::Text>(kCaption); }
    engine::Color CountColor() { return driver.Component<ui::Text>(kCountdown).Color(); }
    // Counts the plays the recorder has kept so far, so a test compares running totals. It needs a
    // current audio system that has a recorder.
    static size_t CountdownSounds() {
        return audio::AudioSystem::Current()
            .Recorder()
            ->PlayedClip(shell::SoundTypeName(shell::SoundType::TxCountdown))
            .size();
    }
    // Gate 0 is Tài and gate 1 is Xỉu, here and in the gate byte of the pushes.
    std::string Pot(int gate) { return Text(Gate(gate, "Pot")); }
    std::string Players(int gate) { return Text(Gate(gate, "Players/Count")); }
    std::string OwnBet(int gate) { return Text(Gate(gate, "OwnBet")); }
    bool MessageShown() { return driver.IsActive(kMessage); }
    std::string Message() { return Text(std::string(kMessage) + "/Text"); }
};

TEST_F(TXControlRoundTests, TheEntryShowsTheRoundAsTheServerHasIt) {
    // Fields left alone keep the fixture's defaults, and the pots, player counts, match number and
    // 30 seconds expected below come from those.
    Entry entry;
    entry.ownTai = 20000;
    OpenWindow(entry);

    EXPECT_EQ(Pot(0), "1,250,000");
    EXPECT_EQ(Pot(1), "980,000");
    EXPECT_EQ(Players(0), "12");
    EXPECT_EQ(Players(1), "9");
    EXPECT_EQ(OwnBet(0), "20,000");
    EXPECT_EQ(OwnBet(1), "0");
    EXPECT_EQ(Text(Board("MatchNumber")), "#1001");
    EXPECT_EQ(Text(kCountdown), "00:30");
    EXPECT_EQ(Text(kCaption), "ĐẶT CỬA");
    EXPECT_EQ(Controller().phaseName, "bet");
    EXPECT_TRUE(driver.IsActive(Board("Plate/TimeSpinFX")));
    EXPECT_TRUE(driver.IsActive(Board("ButtonNan")));
}

TEST_F(TXControlRoundTests, AnEntryWhileAResultShowsSeesTheWaitingCaptionInItsSmallerSize) {
    Entry entry;
    entry.phase = "waitTurn";
    entry.seconds = 8;
    OpenWindow(entry);

    EXPECT_EQ(Text(kCaption), "VUI LÒNG CHỜ GIÂY LÁT");
    EXPECT_EQ(Caption().FontSize(), 25);
    // Entering in the middle of a result gives the phase "default", unlike a result seen live,
    // which gives "waitTurn".
    EXPECT_EQ(Controller().phaseName, "default");
    EXPECT_FALSE(driver.IsActive(Board("ButtonNan")));

    PushPrepare(5);
    // The smaller size must not stick: the next caption is set back to 40.
    EXPECT_EQ(Caption().FontSize(), 40);
}

TEST_F(TXControlRoundTests, ARoundFromPrepareToTheEndOfTheMatch) {
    Entry entry;
    entry.phase = "prepare";
    entry.seconds = 5;
    OpenWindow(entry);
    EXPECT_EQ(Text(kCaption), "CHUẨN BỊ");
    EXPECT_EQ(Text(kCountdown), "00:05");
    driver.Advance(2.5);
    // Two whole seconds have gone by after 2.5, so 5 has become 3.
    EXPECT_EQ(Text(kCountdown), "00:03");

    PushStart(40, 1002);
    EXPECT_EQ(Text(kCaption), "ĐẶT CỬA");
    EXPECT_EQ(Text(kCountdown), "00:40");
    EXPECT_EQ(Text(Board("MatchNumber")), "#1002");
    EXPECT_TRUE(Controller().isBetPhase);

    // The order is players of Tài, players of Xỉu, then the two pots as 64-bit values.
    Push(RoundPush("TAIXIU.UPDATE_POT").Int(1234).Int(56).Long(7654321).Long(120000));
    EXPECT_EQ(Players(0), "1,234");
    EXPECT_EQ(Players(1), "56");
    EXPECT_EQ(Pot(0), "7,654,321");
    EXPECT_EQ(Pot(1), "120,000");

    PushSellGate(5);
    EXPECT_EQ(Text(kCaption), "CÂN CỬA");
    EXPECT_EQ(Text(kCountdown), "00:05");
    EXPECT_FALSE(Controller().isBetPhase);
    EXPECT_FALSE(driver.IsActive(Board("ButtonNan")));
    EXPECT_FALSE(driver.IsActive(Board("Plate/TimeSpinFX")));

    PushResult(2, 5, 6, 0, 15);
    EXPECT_EQ(Text(kCaption), "");
    EXPECT_EQ(Text(kCountdown), "");
    EXPECT_EQ(Controller().phaseName, "waitTurn");
    // Longer than a count's one-second step, so a count still running would have written its text
    // again.
    driver.Advance(3.0);
    EXPECT_EQ(Text(kCountdown), ""); // the phase's count stopped with the result

    Push(RoundPush("TAIXIU.DIVIDE_CHIP").Int(25000));
    EXPECT_EQ(Message(), "Thắng 25,000 Gold");

    PushGameOver({0, 1, 0});
    EXPECT_EQ(Controller().matchOwnTotal, 0);

    PushPrepare(5);
    EXPECT_EQ(Text(kCaption), "CHUẨN BỊ");
    // Prepare clears the last round's figures itself; no pot update was pushed since the
    // 7,654,321.
    EXPECT_EQ(Pot(0), "0");
    EXPECT_EQ(Players(1), "0");
    EXPECT_FALSE(driver.IsActive(Board("Plate/Dice/Die0")));
    EXPECT_FALSE(driver.IsActive(Board("Plate/SmallTime")));
}

TEST_F(TXControlRoundTests, TheBetCountRunsDownToZeroTurningYellowAtTwentyAndRedAtTenWithOneSoundAtTen) {
    OpenWindow();
    PushStart(45, 1002);
    EXPECT_EQ(Text(kCountdown), "00:45");
    EXPECT_EQ(CountColor(), shell::kTaiXiuTimeColors[0]);

    // The half second keeps the check away from the moment the count changes: 45 less 25 whole
    // seconds is 20, the first yellow value.
    driver.Advance(25.5);
    EXPECT_EQ(Text(kCountdown), "00:20");
    EXPECT_EQ(CountColor(), shell::kTaiXiuTimeColors[1]);
    EXPECT_EQ(Caption().Color(), shell::kTaiXiuTimeColors[1]);
    EXPECT_EQ(CountdownSounds(), 0u);

    // 35.5 seconds in, the count is 10. Red and the sound both start here, and the sound must not
    // repeat on the seconds below.
    driver.Advance(10.0);
    EXPECT_EQ(Text(kCountdown), "00:10");
    EXPECT_EQ(CountColor(), shell::kTaiXiuTimeColors[2]);
    EXPECT_EQ(CountdownSounds(), 1u);

    // 47.5 seconds is past the end of the 45, so the count has to stop at zero and not go below
    // it.
    driver.Advance(12.0);
    EXPECT_EQ(Text(kCountdown), "00:00");
    EXPECT_EQ(CountdownSounds(), 1u);
}

TEST_F(TXControlRoundTests, ThePayoutMessageFormatsTheAmountWithTwoDigitsAtLeast) {
    OpenWindow();
    // Zero counts as a loss. The last amount is the smallest int, written as a subtraction because
    // 2147483648 does not fit an int literal; its positive value does not fit an int either, so it
    // must be widened before the sign is dropped.
    const std::pair<int, const char*> cases[] = {{0, "Thua 00 Gold"},
                                                 {-15000, "Thua 15,000 Gold"},
                                                 {7, "Thắng 07 Gold"},
                                                 {-2147483647 - 1, "Thua 2,147,483,648 Gold"}};
    for (auto [amount, shown] : cases) {
        Push(RoundPush("TAIXIU.DIVIDE_CHIP").Int(amount));
        EXPECT_EQ(Message(), shown) << amount;
        EXPECT_TRUE(MessageShown());
    }
}

TEST_F(TXControlRoundTests, ARefundTellsWhatComesBackAndLeavesTheStakeThatStays) {
    Entry entry;
    entry.ownXiu = 50000;
    OpenWindow(entry);
    PushSellGate(5);
    // The push carries the stake that stays, not the sum returned. The message shows the
    // difference: 50,000 held less 30,000 kept is 20,000.
    Push(RoundPush("TAIXIU.REFUND").Long(30000).Byte(1));
    EXPECT_EQ(Message(), "Trả lại 20,000 Gold\nCửa Xỉu");
    EXPECT_EQ(OwnBet(1), "30,000");
    EXPECT_EQ(Controller().TaiXiuBetState[games::dice::TXControl::kOwnBet + 1], 30000);
    EXPECT_EQ(Pot(1), "980,000"); // the gate's pot is the server's next UPDATE_POT to change

    // A message lasts four seconds; the checks stand at 3.9 and 4.1.
    driver.Advance(3.9);
    EXPECT_TRUE(MessageShown());
    driver.Advance(0.2);
    EXPECT_FALSE(MessageShown());
}

TEST_F(TXControlRoundTests, ARefundOfStakesBeyondThirtyTwoBitsIsCountedInFull) {
    Entry entry;
    // Above what 32 bits can hold, and so is the difference for a signed value: 5,000,000,000 less
    // 1,000,000,000 is 4,000,000,000.
    entry.ownTai = 5000000000;
    OpenWindow(entry);
    Push(RoundPush("TAIXIU.REFUND").Long(1000000000).Byte(0));
    EXPECT_EQ(Message(), "Trả lại 4,000,000,000 Gold\nCửa Tài");
}

TEST_F(TXControlRoundTests, ARefundForAGateThatIsNoneShowsNothing) {
    OpenWindow();
    Push(RoundPush("TAIXIU.REFUND").Long(1000).Byte(9));
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(OwnBet(0), "0");
    EXPECT_EQ(OwnBet(1), "0");
}

TEST_F(TXControlRoundTests, ANewerMessageKeepsItsFullTimeWhenAnOlderOneWouldHaveHiddenByThen) {
    OpenWindow();
    Push(RoundPush("TAIXIU.DIVIDE_CHIP").Int(100));
    driver.Advance(3.0);
    // The second message comes at 3 s and is due to hide at 7. The checks at 5 s and 7.1 s show
    // that the first one's hide at 4 s no longer counts.
    Push(RoundPush("TAIXIU.DIVIDE_CHIP").Int(-200));
    driver.Advance(2.0); // past the first message's four seconds
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Thua 200 Gold");
    driver.Advance(2.1);
    EXPECT_FALSE(MessageShown());
}

TEST_F(TXControlRoundTests, AShortPushChangesNothingOnScreen) {
    OpenWindow();
    Push(RoundPush("TAIXIU.UPDATE_POT").Int(1).Int(2).Long(3)); // the Xỉu pot is missing
    // The player counts did arrive, yet they are not shown either: a push is applied whole or not
    // at all.
    EXPECT_EQ(Players(0), "12");
    EXPECT_EQ(Pot(0), "1,250,000");
    Push(RoundPush("TAIXIU.START").Byte(40)); // the match number is missing
    EXPECT_EQ(Text(Board("MatchNumber")), "#1001");
    EXPECT_EQ(Text(kCountdown), "00:30");
}

TEST_F(TXControlRoundTests, PushesGoToTheDockAgainOnceTheWindowHasClosed) {
    OpenWindow();
    CloseWindow();
    // The fifth command is the dock's new enter. Pushing before it would test a dock that is not
    // yet following.
    ASSERT_TRUE(TaiXiuSent(5));
    PushStart(40, 1003);
    // The hidden window's text can still be read and keeps its old match, so the push did not
    // reach it.
    EXPECT_EQ(Text(Board("MatchNumber")), "#1001");
    EXPECT_EQ(driver.Text(docktest::kCount), "40");
}

} // namespace
