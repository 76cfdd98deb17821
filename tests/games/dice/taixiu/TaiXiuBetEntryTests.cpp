/*
 * Types bets on the open window's two keypads and checks the amount shown, the frame sent and the
 * stake credited. A click on a gate's bet button starts an entry, keys build or set the amount,
 * and confirm sends it as an amount and a gate. The own bet changes only when the server accepts,
 * so tests wait for the reply before reading it. Bets are sent one at a time, and a test that
 * needs a late or refused reply scripts the server itself, with no standing answer. The
 * controller's state array is read beside the screen to show that both agree.
 */
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace taixiutest;
using games::dice::TXControl;

// Bets typed on the keypads of the open window and sent as "TAIXIU.BET", on the scripted server.
class TaiXiuBetEntryTests : public TaiXiuWindowFixture {
protected:
    // Accepts any number of bets. Tests that script their own replies call OpenWindow instead, so
    // that this standing answer is not in place.
    TXControl& OpenForBets() {
        TXControl& tx = OpenWindow();
        server.Always(Code("TAIXIU.BET")).Reply();
        return tx;
    }
    // The label on the gate's bet button. It shows the amount during an entry and goes back to the
    // invitation text when the entry closes.
    std::string Entry(int gate) { return Text(Gate(gate, "ButtonBet/Text")); }
    std::string OwnBet(int gate) { return Text(Gate(gate, "OwnBet")); }
    void Keys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            Key(kKeyPadOne, key);
        }
    }
    // A bet as read back from its frame. The bytes left over are kept so that a test can show
    // nothing follows the gate.
    struct SentBet {
        std::int64_t amount;
        int gate;
        size_t left;
    };
    std::vector<SentBet> SentBets() {
        std::vector<SentBet> bets;
        for (testsupport::FrameReader& frame : Sent("TAIXIU.BET")) {
            // Values in braces are evaluated from left to right, so the amount is read before the
            // gate, as the frame has them. The remaining bytes are read afterwards for the same
            // reason.
            SentBet bet{frame.Long(), frame.Byte(), 0};
            bet.left = frame.Remaining();
            bets.push_back(bet);
        }
        return bets;
    }
    // Seeing the bets arrive is only half of it; Sync then lets their replies reach the window.
    bool BetsAnswered(size_t count) {
        return Until([&] { return Sent("TAIXIU.BET").size() >= count; }) && Sync();
    }
};

TEST_F(TaiXiuBetEntryTests, KeysBuildTheAmountAsTheEntryShowsIt) {
    OpenForBets();
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> shown;
    };
    // The limit is the shown text's eleven characters, commas included. 999,999,999 is exactly
    // eleven, so a tenth 9 is ignored. The 000 key after 1,234,567 would make thirteen, and it is
    // dropped whole, not cut to the zeros that fit. Taking back the only digit leaves 0, not an
    // empty entry.
    const Case cases[] = {
        {{"Key1", "Key2", "Key3", "Key4", "Key5"}, {"1", "12", "123", "1,234", "12,345"}},
        {{"Key5", "Key000"}, {"5", "5,000"}},
        {{"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key000"},
         {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567", "1,234,567"}},
        {{"Key7", "KeyBack"}, {"7", "0"}},
        {{"Key9", "Key9", "Key9", "Key9", "Key9", "Key9", "Key9", "Key9", "Key9", "Key9"},
         {"9", "99", "999", "9,999", "99,999", "999,999", "9,999,999", "99,999,999", "999,999,999", "999,999,999"}},
    };
    for (const Case& c : cases) {
        driver.Click(Gate(0, "ButtonBet"));
        EXPECT_EQ(Entry(0), "0");
        for (size_t i = 0; i < c.keys.size(); ++i) {
            Key(kKeyPadOne, c.keys[i]);
            EXPECT_EQ(Entry(0), c.shown[i]) << "after " << c.keys[i];
        }
        // Cancelling closes the entry, so the next case can open it afresh and start from 0.
        Key(kKeyPadOne, "KeyCancel");
        EXPECT_EQ(Entry(0), "ĐẶT CƯỢC");
        EXPECT_FALSE(driver.IsActive(kKeyPadOne));
    }
}

TEST_F(TaiXiuBetEntryTests, AnAmountKeySetsTheAmountAndDigitsStopAtElevenCharactersWhateverTheKeysWorth) {
    TXControl& tx = OpenForBets();
    driver.Click(Gate(1, "ButtonBet"));
    Key(kKeyPadOne, "KeyQuick");
    EXPECT_TRUE(driver.IsActive(kKeyPadTwo));
    EXPECT_FALSE(driver.IsActive(kKeyPadOne));
    Key(kKeyPadTwo, "Amount50000000");
    EXPECT_EQ(Entry(1), "50,000,000");
    // Sent to the controller directly, because the pad with the digits is hidden now. The digit is
    // appended: 50,000,000 becomes 500,000,009, which fills the eleven characters, so the next 9
    // is ignored.
    tx.OpenVirtualKeyBoard(9);
    EXPECT_EQ(Entry(1), "500,000,009");
    tx.OpenVirtualKeyBoard(9);
    EXPECT_EQ(Entry(1), "500,000,009");

    // A key worth more than the entry holds takes no digit after it either.
    tx.OpenVirtualKeyBoard(1234567890);
    // Thirteen characters are accepted because an amount key sets the value without the length
    // check. The digit after it is refused; appended, it would have given 12,345,678,905, more
    // than 32 bits hold.
    EXPECT_EQ(Entry(1), "1,234,567,890");
    tx.OpenVirtualKeyBoard(5);
    EXPECT_EQ(Entry(1), "1,234,567,890");
    EXPECT_EQ(tx.TaiXiuBetState[TXControl::kTypedAmount], 1234567890);
}

TEST_F(TaiXiuBetEntryTests, ChoosingTheOtherGateStartsItsEntryAndLeavesTheFirstOneShownUntilTheEntryCloses) {
    TXControl& tx = OpenForBets();
    driver.Click(Gate(0, "ButtonBet"));
    Keys({"Key1", "Key2"});
    driver.Click(Gate(1, "ButtonBet"));
    EXPECT_EQ(Entry(1), "0");
    // Only the label still says 12. The typed amount is one value shared by both gates and already
    // belongs to the new entry.
    EXPECT_EQ(Entry(0), "12");
    EXPECT_EQ(tx.TaiXiuBetState[TXControl::kTypedAmount], 0);
    EXPECT_EQ(tx.TaiXiuBetState[TXControl::kSelectedGate], 1);
    // Closing resets both labels, also the one left over from the first gate.
    Key(kKeyPadOne, "KeyCancel");
    EXPECT_EQ(Entry(0), "ĐẶT CƯỢC");
    EXPECT_EQ(Entry(1), "ĐẶT CƯỢC");
}

TEST_F(TaiXiuBetEntryTests, ATypedBetAndAKeypadBetGoOutAsSixtyFourBitAmountAndGateByte) {
    OpenForBets();
    driver.Click(Gate(1, "ButtonBet"));
    Keys({"Key2", "Key5", "Key000", "KeyConfirm"});
    EXPECT_FALSE(driver.IsActive(kKeyPadOne));
    EXPECT_EQ(Entry(1), "ĐẶT CƯỢC");
    ASSERT_TRUE(BetsAnswered(1));
    // Shown only now, after the reply; confirming alone credits nothing.
    EXPECT_EQ(OwnBet(1), "25,000");

    driver.Click(Gate(0, "ButtonBet"));
    Key(kKeyPadOne, "KeyQuick");
    Key(kKeyPadTwo, "Amount10000000");
    Key(kKeyPadTwo, "KeyConfirm");
    ASSERT_TRUE(BetsAnswered(2));
    EXPECT_EQ(OwnBet(0), "10,000,000");
    EXPECT_EQ(OwnBet(1), "25,000"); // each gate shows its own stake

    std::vector<SentBet> bets = SentBets();
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].amount, 25000);
    EXPECT_EQ(bets[0].gate, 1);
    EXPECT_EQ(bets[0].left, 0u);
    EXPECT_EQ(bets[1].amount, 10000000);
    EXPECT_EQ(bets[1].gate, 0);
    EXPECT_EQ(bets[1].left, 0u);
}

TEST_F(TaiXiuBetEntryTests, TwoAcknowledgedBetsOnOneGateAddUp) {
    TXControl& tx = OpenForBets();
    // The second bet is confirmed without waiting for the first one's reply, so both the adding up
    // and the sending in turn are covered.
    for (int i = 0; i < 2; ++i) {
        driver.Click(Gate(0, "ButtonBet"));
        Key(kKeyPadOne, "KeyQuick");
        Key(kKeyPadTwo, "Amount10000");
        Key(kKeyPadTwo, "KeyConfirm");
    }
    ASSERT_TRUE(BetsAnswered(2));
    EXPECT_EQ(OwnBet(0), "20,000");
    EXPECT_EQ(tx.TaiXiuBetState[TXControl::kOwnBet + 0], 20000);
    EXPECT_EQ(tx.matchOwnTotal, 20000);
}

// A player back in the window after it was closed across a match end counts on from the server's own bets of
// this match, not from an old match's total.
TEST_F(TaiXiuBetEntryTests, ABetAfterReenteringAddsToTheOwnBetsTheServerSent) {
    TXControl& tx = OpenForBets();
    tx.matchOwnTotal = 70000; // left from a match whose end the closed window never saw
    CloseWindow();
    ASSERT_TRUE(TaiXiuSent(5)); // the dock is back, its entry answered before the window's next one is scripted
    taixiutest::Entry entry;
    // These own bets replace the stale 70,000 at entry: 20,000 and 3,000 make a total of 23,000.
    entry.ownTai = 20000;
    entry.ownXiu = 3000;
    server.Expect(Code("TAIXIU.ENTER")).Reply([entry](Frame& f) { WriteEntry(f, entry); });
    Popups().ShowPopup(shell::PopupType::TaiXiu);
    ASSERT_TRUE(TaiXiuSent(7)); // the window's exit, the dock's entry and exit, the window's entry
    EXPECT_EQ(OwnBet(0), "20,000");

    driver.Click(Gate(0, "ButtonBet"));
    Keys({"Key5", "Key000", "KeyConfirm"});
    ASSERT_TRUE(BetsAnswered(1));
    EXPECT_EQ(OwnBet(0), "25,000");
    EXPECT_EQ(OwnBet(1), "3,000");
    // 23,000 from the entry plus the new 5,000. Counting on from the old total would have given
    // 75,000.
    EXPECT_EQ(tx.matchOwnTotal, 28000);
}

TEST_F(TaiXiuBetEntryTests, TheReplyCreditsTheGateTheBetWasSentForNotTheGateChosenSince) {
    OpenWindow();
    // The server stays silent so that the test can push the reply itself, after the other gate has
    // been chosen.
    server.Expect(Code("TAIXIU.BET")).NoAnswer();
    driver.Click(Gate(0, "ButtonBet"));
    Keys({"Key4", "Key000", "KeyConfirm"});
    ASSERT_TRUE(BetsAnswered(1));
    driver.Click(Gate(1, "ButtonBet")); // a new entry on the other gate while the bet is on its way
    Keys({"Key7"});
    // The reply as pushed names no gate, so the window has to remember which gate the bet was sent
    // for.
    Push(Frame::Reply(Code("TAIXIU.BET")));
    EXPECT_EQ(OwnBet(0), "4,000");
    EXPECT_EQ(OwnBet(1), "0");
    // The reply must not disturb the entry now being typed on the other gate.
    EXPECT_EQ(Entry(1), "7");
}

// The connection keeps one reply callback per command: a second bet sent at once would take the first one's
// reply and leave its own without a callback, so it waits for that reply, refused or not.
TEST_F(TaiXiuBetEntryTests, ABetConfirmedWhileAnotherIsAwaitedGoesOutAfterItsReplyAndEachCreditsItsOwn) {
    OpenWindow();
    // The script is used in order: the first bet waits, the second is refused, the third is
    // accepted.
    server.Expect(Code("TAIXIU.BET")).NoAnswer();
    server.Expect(Code("TAIXIU.BET")).ReplyError("Hết thời gian đặt cược.");
    server.Expect(Code("TAIXIU.BET")).Reply();
    driver.Click(Gate(0, "ButtonBet"));
    Keys({"Key4", "Key000", "KeyConfirm"});
    driver.Click(Gate(1, "ButtonBet"));
    Keys({"Key7", "Key000", "KeyConfirm"});
    driver.Click(Gate(1, "ButtonBet"));
    Keys({"Key9", "KeyConfirm"});
    ASSERT_TRUE(BetsAnswered(1));
    // Two more frames give a bet sent too early the chance to show up before the count is checked.
    driver.Frames(2);
    EXPECT_EQ(SentBets().size(), 1u);

    Push(Frame::Reply(Code("TAIXIU.BET"))); // the first bet's reply: then the second goes, is refused, the third
    ASSERT_TRUE(BetsAnswered(3));
    std::vector<SentBet> bets = SentBets();
    ASSERT_EQ(bets.size(), 3u);
    EXPECT_EQ(bets[1].amount, 7000);
    EXPECT_EQ(bets[1].gate, 1);
    EXPECT_EQ(bets[2].amount, 9);
    EXPECT_EQ(OwnBet(0), "4,000");
    // The refused 7,000 adds nothing, leaving only the 9, shown with two digits at least.
    EXPECT_EQ(OwnBet(1), "09");
    // 4,000 and 9; the total skips the refused bet as the gate's own stake does.
    EXPECT_EQ(Controller().matchOwnTotal, 4009);
}

TEST_F(TaiXiuBetEntryTests, ConfirmingNothingStillSendsABetOfZero) {
    OpenForBets();
    driver.Click(Gate(0, "ButtonBet"));
    Key(kKeyPadOne, "KeyConfirm");
    ASSERT_TRUE(BetsAnswered(1));
    // An entry that was opened but not typed in holds 0, and the window sends it without a check
    // of its own.
    EXPECT_EQ(SentBets()[0].amount, 0);
    EXPECT_EQ(SentBets()[0].gate, 0);
}

TEST_F(TaiXiuBetEntryTests, ARefusedBetLeavesTheOwnBetsAsTheyWere) {
    OpenWindow();
    server.Expect(Code("TAIXIU.BET")).ReplyError("Không đủ tiền cược.");
    driver.Click(Gate(0, "ButtonBet"));
    Keys({"Key5", "Key000", "KeyConfirm"});
    ASSERT_TRUE(BetsAnswered(1));
    // Lets the refusal be handled, so that the zeros below show its effect and not just an early
    // look.
    driver.Frames(2);
    EXPECT_EQ(OwnBet(0), "0");
    EXPECT_EQ(Controller().TaiXiuBetState[TXControl::kOwnBet + 0], 0);
}

TEST_F(TaiXiuBetEntryTests, KeysDoNothingOutsideTheBetPhaseAndBalancingClosesTheEntry) {
    TXControl& tx = OpenForBets();
    driver.Click(Gate(0, "ButtonBet"));
    Keys({"Key3"});
    // The entry is open with a 3 typed when balancing begins, and it must close without any key
    // being pressed.
    PushSellGate(5);
    EXPECT_FALSE(driver.IsActive(kKeyPadOne));
    EXPECT_EQ(Entry(0), "ĐẶT CƯỢC");

    for (const char* phase : {"sellGate", "waitTurn", "prepare"}) {
        // The phase is set on the controller directly, so each one is tried without playing the
        // round up to it.
        tx.TaiXiuSetPhase(phase);
        for (int code : {30, 11, 5, 999, -1, -2, -3, 10000}) {
            tx.OpenVirtualKeyBoard(code);
        }
        EXPECT_FALSE(driver.IsActive(kKeyPadOne)) << phase;
        EXPECT_EQ(Entry(0), "ĐẶT CƯỢC") << phase;
        // Still the 3 from before: closing the entry on balancing leaves the typed amount alone,
        // and no key code changes it in these phases.
        EXPECT_EQ(tx.TaiXiuBetState[TXControl::kTypedAmount], 3) << phase;
    }
    // A bet let through by one of the codes would need a moment to go out, so the check waits two
    // frames.
    driver.Frames(2);
    EXPECT_TRUE(Sent("TAIXIU.BET").empty());
}

} // namespace
