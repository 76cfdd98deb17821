/*
 * Runs the shared card table session with a two-seat table that takes the other branch of several
 * configuration switches and hooks. Open() wires seats and countdown into an inactive scene root,
 * activates it and waits for the scripted server's table data. The tests then push commands or ask
 * for the data again and look at the session's fields and at the seat nodes. Static members carry
 * what has to be read after the table itself is destroyed.
 */
#include "games/cards/CardTableSession.h"

#include "games/cards/PlayerSeats.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "platform/ui/Text.h"
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace {

using namespace tienlentest;
using testing::ElementsAre;

// A table that differs from the Tiến Lên one where later tables do: two seats, the owner's mark follows
// OWNER_CHANGED, a second countdown leaves the first running, a negative seat is always the own one, a turn of
// every seat at once (-1) in the table data only sets the turn's length, and its step sequences stop as it goes.
class TwoSeatTable : public cards::CardTableSession {
public:
    static inline engine::Ref<TwoSeatTable> instance;

    TwoSeatTable() : CardTableSession(Config()) {}

    cards::PlayerSeats seats;
    engine::Ref<ui::Text> countdown;
    std::string title;
    // Both values are static because leaving destroys the component before the test can read them.
    // countdownLeftRunning starts as true, so a false shows that OnLeaving() ran and found the
    // countdown stopped.
    static inline int leavings = 0;
    static inline bool countdownLeftRunning = true;

    void AskForTableDataAgain() { getTableDataEx(); }

protected:
    static cards::CardTableConfig Config() {
        cards::CardTableConfig config;
        config.seatCount = 2;
        config.placeCode = "Duo";
        config.titlePrefix = "ĐÔI - ";
        config.startsOverlayWait = false;
        config.followsTableChat = false;
        config.newCountdownStopsRunning = false;
        return config;
    }
    // The first living table holds the instance and a later one is refused. The Ref empties when
    // its table is destroyed, so a table in the next test can claim it again.
    bool ClaimInstance() override {
        if (instance) {
            return false;
        }
        instance = this;
        return true;
    }
    cards::CardTableSeats& Seats() override { return seats; }
    void registerHandler() override {
        // The order of these subscriptions is the order of handlerNames, which a test below
        // compares.
        Subscribe("SET_TURN", [this](core::IncomingMessage& m) { OnSetTurn(m); });
        Subscribe("OWNER_CHANGED", [this](core::IncomingMessage& m) { OnOwnerChanged(m); });
        Subscribe("KICK_PLAYER", [this](core::IncomingMessage& m) { OnKickPlayer(m); });
    }
    void enterState2(const cards::GameStateDef*) override {}
    void ShowTitle(const std::string& text) override { title = text; }
    ui::Text* CountdownText() override { return countdown.Get(); }
    // Maps a negative server seat to view seat 0 before the base class sees it; other seats keep
    // the base rule.
    int RecordSeatOf(int svSlot) const override { return svSlot < 0 ? 0 : CardTableSession::RecordSeatOf(svSlot); }
    void ResumeTable(const cards::frames::TableSection& table, const cards::GameStateDef*) override {
        // Only the length of the turn is taken over. No timer starts and no seat gets the turn, so
        // turnTimerRunning and turnSlot stay as they were.
        if (table.turnSvSlot == -1 && table.turnSeconds >= 1) {
            turnSeconds = static_cast<float>(table.turnSeconds);
        }
    }
    void OnLeaving() override {
        // The routines have to stop before IsRunning() is asked below, or the recorded value would
        // describe the countdown before the stop.
        StopAllRoutines();
        turnTimerRunning = false;
        ++leavings;
        countdownLeftRunning = IsRunning(startCountdown);
    }
};

class CardTableSessionTests : public TienLenFixture {
protected:
    TwoSeatTable& Open(const cardtable::TableData& table) {
        Connect();
        LoadOverlayInLobby();
        // The answer is scripted before the root becomes active, because the table asks for its
        // data once it runs.
        server.Expect(Code("GET_TABLE_DATA_EX")).Reply([table](Frame& f) { cardtable::WriteTableData(f, table); });
        engine::Node& root = driver.GetEngine().CreateRoot("Duo");
        // The root stays inactive until both seats and the countdown text are set, so the session
        // does not start on a half-built table.
        root.SetActive(false);
        auto& duo = root.AddComponent<TwoSeatTable>();
        for (const char* name : {"Seat0", "Seat1"}) {
            engine::Node& seat = root.AddChild(lobby::BuildPlayerInCardGameEle(name));
            duo.seats.playerInGameArr.emplace_back(seat.GetComponent<lobby::PlayerInCardGameEle>());
        }
        ui::Text& text = root.CreateChild("CountDown").AddComponent<ui::Text>();
        duo.countdown = text;
        root.SetActive(true);
        EXPECT_TRUE(Until([&] { return duo.players.has_value(); }));
        EXPECT_TRUE(Sync());
        return duo;
    }

    // The own player sits at server seat 1, so the views are turned by one: "an" shows at view
    // seat 0 and "chu", the owner at server seat 0, at view seat 1.
    static cardtable::TableData Pair() {
        cardtable::TableData table;
        table.mySeat = 1;
        table.players = {Seated(0, "chu", 1000, 1), Seated(1, "an", 2000)};
        return table;
    }
};

TEST_F(CardTableSessionTests, ATableSetsItsSeatsTitleAndPushesAndAnotherTableOfItsKindGoes) {
    TwoSeatTable& duo = Open(Pair());
    EXPECT_EQ(duo.title, "ĐÔI - 1,000 Gold");
    EXPECT_THAT(duo.handlerNames, ElementsAre("SET_TURN", "OWNER_CHANGED", "KICK_PLAYER"));
    EXPECT_EQ(duo.PlayerAt(1)->NickName(), "chu"); // server seat 0 beside the own seat 1
    EXPECT_TRUE(driver.IsActive("Duo/Seat1/Owner"));

    engine::Node& second = driver.GetEngine().CreateRoot("Duo2");
    // A second table of the same class is refused by ClaimInstance(). Its whole root goes within a
    // frame and the first table stays the instance.
    second.AddComponent<TwoSeatTable>();
    driver.Frames(1);
    EXPECT_EQ(driver.Find("Duo2"), nullptr);
    EXPECT_EQ(TwoSeatTable::instance.Get(), &duo);
}

TEST_F(CardTableSessionTests, OwnerChangedHidesTheShownMarkFirstAndShowsTheNewOneWhenNoneShows) {
    TwoSeatTable& duo = Open(Pair());
    // The first push stores the new owner but only hides the mark that shows. The same push again
    // finds no mark showing and puts it on view seat 0, the seat of server seat 1.
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(1); });
    EXPECT_EQ(duo.ownerSvSlot, 1);
    EXPECT_FALSE(driver.IsActive("Duo/Seat1/Owner"));
    EXPECT_FALSE(driver.IsActive("Duo/Seat0/Owner"));
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(1); });
    EXPECT_TRUE(driver.IsActive("Duo/Seat0/Owner"));
}

TEST_F(CardTableSessionTests, ATableMayLetASecondCountdownRunBesideTheFirst) {
    TwoSeatTable& duo = Open(Pair());
    Push("SET_TURN", [](Frame& f) { cardtable::WriteTurn(f, -2, 10); });
    driver.Advance(1.1);
    Push("SET_TURN", [](Frame& f) { cardtable::WriteTurn(f, -2, 4); });
    // The second is long over when the first one ends.
    driver.Advance(8.0);
    // The check comes 1.1 + 8.0 = 9.1 s into the ten-second countdown and 8 s into the four-second
    // one. The text is still visible, so the end of the second countdown did not cut off the
    // first.
    EXPECT_EQ(duo.countdown->GetText(), "BẮT ĐẦU");
    EXPECT_TRUE(duo.countdown->GetNode().ActiveSelf());
}

TEST_F(CardTableSessionTests, ANegativeSeatIsTheOwnOneWhereTheTableSaysSoEvenWhileWatching) {
    cardtable::TableData table = Pair();
    table.mySeat = -1;
    TwoSeatTable& duo = Open(table);
    // With mySeat at -1 nobody is seated as the own player, yet seat -1 still reaches view seat 0
    // through RecordSeatOf().
    duo.balanceChanged(-1, 5000, 0);
    EXPECT_EQ(duo.PlayerAt(0)->ChipBalance(), 5000);
}

TEST_F(CardTableSessionTests, ATableResumesTheTablesTurnItsOwnWay) {
    cardtable::TableData table = Pair();
    table.turnSeat = -1;
    table.turnSeconds = 15;
    TwoSeatTable& duo = Open(table);
    EXPECT_FLOAT_EQ(duo.turnSeconds, 15);
    EXPECT_FALSE(duo.turnTimerRunning);
    EXPECT_EQ(duo.turnSlot, -1);
}

TEST_F(CardTableSessionTests, ASeatLeftOutOfTheNextTableDataIsFreeAgain) {
    TwoSeatTable& duo = Open(Pair());
    ASSERT_TRUE(duo.seatTaken[1]);
    ASSERT_TRUE(driver.IsActive("Duo/Seat1/Info"));

    cardtable::TableData alone = Pair();
    alone.players = {Seated(1, "an", 2000, 1)};
    // A new answer is scripted for the second request, since the one set in Open() belongs to the
    // first.
    server.Expect(Code("GET_TABLE_DATA_EX")).Reply([alone](Frame& f) { cardtable::WriteTableData(f, alone); });
    duo.AskForTableDataAgain();
    // The new table data brings a new player list, without the one of server seat 0.
    ASSERT_TRUE(Until([&] { return duo.PlayerAt(1) == nullptr; }));

    EXPECT_FALSE(duo.seatTaken[1]);
    EXPECT_EQ(duo.seatChips[1], 0);
    EXPECT_FALSE(driver.IsActive("Duo/Seat1/Info"));
    EXPECT_TRUE(duo.seatTaken[0]);
    EXPECT_EQ(duo.PlayerAt(0)->NickName(), "an");
    EXPECT_TRUE(driver.IsActive("Duo/Seat0/Info"));
}

TEST_F(CardTableSessionTests, AKickWritesTheTablesOwnPlaceAndTheTableStopsWhatItRuns) {
    // The counter is static, so it is reset here for the test to count its own leavings.
    TwoSeatTable::leavings = 0;
    TwoSeatTable& duo = Open(Pair());
    Push("SET_TURN", [](Frame& f) { cardtable::WriteTurn(f, -2, 10); });
    ASSERT_TRUE(duo.IsRunning(duo.startCountdown));
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Hết giờ"); });
    // The place is the table's placeCode "Duo" followed by "K".
    EXPECT_EQ(core::SessionState::CurrentPlace, "DuoK");
    EXPECT_EQ(TwoSeatTable::leavings, 1);
    EXPECT_FALSE(TwoSeatTable::countdownLeftRunning); // the table is gone with the scene by now
    EXPECT_TRUE(ArrivedInTableList());
}

} // namespace
