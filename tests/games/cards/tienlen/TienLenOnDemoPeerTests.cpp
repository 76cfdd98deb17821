#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace tienlentest;
using testing::Contains;

// The Tiến Lên hand that the demo peer of `make run` plays at any table it seats the player at, on the real
// table: what the peer sends is what the table reads. The peer keeps its own pace (seconds between its pushes).
class TienLenOnDemoPeerTests : public TienLenFixture {
protected:
    TienLenOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::EnterPlaceOnDemoPeer(lobbytest::SignInOnDemoPeer(*peer, driver), "Lobby.1.0.1");
        core::SessionState::UserName = "khach_demo";
    }
    ~TienLenOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    bool Called(const std::string& call) {
        return Until([&] { return std::find(view->calls.begin(), view->calls.end(), call) != view->calls.end(); });
    }
    bool UntilOwnTurn() {
        return Until([&] { return Controller().currentStateName == "turn"; });
    }
    void Fire(std::vector<int> cards) {
        view->chosen = std::move(cards);
        driver.Click(Button("ButtonFire"));
        view->chosen.clear();
        Controller().currentStateName.clear();
    }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(TienLenOnDemoPeerTests, TheMainRoadsHandPlaysFromTheCountdownToTheResults) {
    LoadOverlayInLobby();
    driver.LoadScene(kRoot);
    view = &driver.Get(kRoot).AddComponent<RecordingCardView>();
    ASSERT_TRUE(Until([&] { return Controller().PlayerCount() == 4; }));
    EXPECT_EQ(Controller().mySvSlot, 0);
    EXPECT_EQ(driver.Text(Seat(1, "Info/Name")), "lanchi_hn");

    ASSERT_TRUE(Until([&] { return driver.IsActive("TLMN/CountDown/Text"); }));
    ASSERT_TRUE(Called("DealMe [2,16,30,44,7,20,34,48,10,24,38,39,1]"));
    EXPECT_THAT(view->calls, Contains("Deal 3 x13"));
    ASSERT_TRUE(UntilOwnTurn());
    EXPECT_TRUE(driver.IsActive(Button("ButtonFire")));

    // The first lead: the set comes back as the own move, two seats answer, and the table clears.
    Fire({2});
    ASSERT_TRUE(Called("myCard [2] remove"));
    ASSERT_TRUE(Called("moveCard [21] 1 "));
    ASSERT_TRUE(Called("moveCard [36] 2 "));
    ASSERT_TRUE(Called("ClearTable"));
    ASSERT_TRUE(UntilOwnTurn());

    // The second: four sevens on seat 2, announced.
    Fire({16});
    ASSERT_TRUE(Called("moveCard [6,19,32,45] 2 "));
    EXPECT_TRUE(Until([&] { return driver.Text("TLMN/AttText") == "Tứ quý"; }));
    ASSERT_TRUE(UntilOwnTurn());

    // The third ends the hand: the hands are shown, then the results.
    Fire({30});
    ASSERT_TRUE(Called("moveCard [3,4,17,31] 1 show"));
    ASSERT_TRUE(Until([&] { return !Controller().resultMoneyText[0].empty(); }));
    EXPECT_THAT(Controller().resultMoneyText, testing::ElementsAre("+45,000", "-5,000", "-15,000", "-25,000"));
    EXPECT_EQ(driver.Text(Seat(0, "EarnValue")), "NHẤT");
    EXPECT_EQ(driver.Text(Seat(3, "EarnValue")), "BÉT");
}

} // namespace
