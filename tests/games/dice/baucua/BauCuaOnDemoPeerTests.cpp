#include "games/dice/baucua/BauCuaHistoryPanel.h"
#include "platform/engine/Node.h"
#include "platform/ui/ScrollRect.h"
#include "tests/games/dice/baucua/BauCuaWindowFixture.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <optional>
#include <string>

namespace {

using namespace baucuatest;
using games::dice::BauCuaController;

// The Bầu Cua window against the demo peer that `make run` starts: what the main road's scenario answers is
// what the window reads.
class BauCuaOnDemoPeerTests : public BauCuaWindowFixture {
protected:
    BauCuaOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
    }
    ~BauCuaOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(BauCuaOnDemoPeerTests, TheMainRoadAnswersEveryRequestOfTheWindow) {
    Popups().ShowPopup(shell::PopupType::BauCua);
    BauCuaController& game = Game();
    ASSERT_TRUE(Until([&] { return driver.Text(Board("SessionPill/Session")) == "#2000"; }));
    EXPECT_EQ(game.contentHistoryGamePos->ChildCount(), 8u);

    // The entry is a prepare: the bets wait for the first start push, three seconds on.
    ASSERT_TRUE(Until([&] { return game.bets.betFlags.bettingOpen; }));
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#2001");
    ClickCell(2);
    Confirm();
    ASSERT_TRUE(Until([&] { return game.bets.betFlags.betConfirmed; }));
    EXPECT_EQ(Notice(), BauCuaController::kBetAccepted);

    driver.Click(Board("ButtonStatistics"));
    ASSERT_TRUE(Until([&] { return driver.Text(Board("Statistics/Animal5/Count")) == "53"; }));

    driver.Click(Board("ButtonHistory"));
    engine::Node& rows = *Window().historyPanel->scrollContent->Content();
    ASSERT_TRUE(Until([&] { return rows.ChildCount() == 3; }));
}

} // namespace
