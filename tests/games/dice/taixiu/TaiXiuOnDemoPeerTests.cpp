/*
 * Runs one long pass through the window against a demo peer over a real connection: entry, a bet,
 * a dot's details, the history and the charts. The constructor starts the peer, signs in and lets
 * the dock enter first, so the window takes the game over as it does in play. Answers arrive in
 * real time, hence the waits on visible text instead of on scripted requests.
 */
#include "games/dice/taixiu/TXControl.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <optional>
#include <string>

namespace {

using namespace taixiutest;

// The Tài Xỉu window against the demo peer that `make run` starts, serving the main road: the peer's answers
// are what the window reads, field by field. The rounds' pushes come in real time and are left to `make run`.
class TaiXiuOnDemoPeerTests : public TaiXiuWindowFixture {
protected:
    TaiXiuOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
        LoadOverlay(); // the dock enters the rounds first
        EXPECT_TRUE(Until([&] { return Dock().Following(); }));
    }
    // The client goes first: this body runs before the members are destroyed, so the peer is still
    // alive while the connection is dropped.
    ~TaiXiuOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    // Counts the direct children that are switched on; hidden ones in the same parent do not add
    // to the number.
    size_t Shown(const char* parent) {
        size_t shown = 0;
        engine::Node& node = driver.Get(parent);
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            shown += node.Child(i)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(TaiXiuOnDemoPeerTests, TheWindowEntersBetsAndShowsTheStripTheDetailsTheHistoryAndTheCharts) {
    Popups().ShowPopup(shell::PopupType::TaiXiu);
    ASSERT_TRUE(Until([&] { return Text(Board("MatchNumber")) == "#1000"; }));
    EXPECT_FALSE(Dock().Following());
    EXPECT_EQ(Shown(kStrip), 18 + 1) << "the dots and the marker";

    games::dice::TXControl& tx = Controller();
    // The gate is chosen by writing the controller's state, not by a click; Bet then places the
    // amount on gate 1, Xỉu.
    tx.TaiXiuBetState[games::dice::TXControl::kSelectedGate] = 1;
    tx.Bet(50000);
    ASSERT_TRUE(Until([&] { return Text(Gate(1, "OwnBet")) == "50,000"; }));

    // Dots are named from 0, so 17 is the last of the 18 and stands for the newest match, #1000.
    driver.Click(std::string(kStrip) + "/17");
    ASSERT_TRUE(Until([&] { return driver.IsActive(Board("MatchInfo")); }));
    EXPECT_EQ(Text(Board("MatchInfo/Title")), "<color=white>Phiên: </color>#1000");
    EXPECT_EQ(Text(Board("MatchInfo/Sum")), "13");
    driver.Click(Board("MatchInfo/ButtonClose"));

    constexpr const char* kRows = "PopupManager/TaiXiu/Board/History/Scroll View/Content";
    driver.Click(Board("Buttons/ButtonHistory"));
    ASSERT_TRUE(Until([&] { return Shown(kRows) == 3; }));
    EXPECT_EQ(driver.Get(kRows).Child(0)->Get<ui::Text>("KetQua").GetText(), "4-5-6=15");
    driver.Click("PopupManager/TaiXiu/Board/History/ButtonClose");
    driver.Advance(1.0);

    driver.Click(Board("Buttons/ButtonTracking"));
    ASSERT_TRUE(Until([&] { return Text("PopupManager/TaixiuTracking/Board/SessionOne") == "Phiên gần nhất: #1000"; }));
}

} // namespace
