#include "tests/games/cards/phom/PhomFixture.h"

#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace {

using namespace phomtest;

// The Phỏm match that the demo peer of `make run` plays at a Phỏm table, on the real table: what the peer sends
// is what the table reads, and what the table sends is what the peer answers. The peer keeps its own pace.
class PhomOnDemoPeerTests : public PhomFixture {
protected:
    PhomOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::EnterPlaceOnDemoPeer(lobbytest::SignInOnDemoPeer(*peer, driver), "Lobby.0.0.1");
        core::SessionState::UserName = "khach_demo";
    }
    ~PhomOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    bool Called(const std::string& call) {
        return Until([&] { return std::find(view->calls.begin(), view->calls.end(), call) != view->calls.end(); });
    }
    bool UntilShown(const char* button) {
        return Until([&] { return driver.IsActive(Button(button)); });
    }
    void Click(const char* button, std::vector<int> chosen = {}) {
        view->chosen = std::move(chosen);
        driver.Click(Button(button));
        view->chosen.clear();
    }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(PhomOnDemoPeerTests, TheMainRoadsMatchPlaysFromTheDealToTheResults) {
    LoadOverlayInLobby();
    driver.LoadScene(kRoot);
    view = &driver.Get(kRoot).AddComponent<RecordingPhomView>();
    ASSERT_TRUE(Until([&] { return Controller().PlayerCount() == 4; }));
    EXPECT_EQ(Controller().mySvSlot, 0);

    // The deal, and seat 3's opening discard, which the player eats.
    ASSERT_TRUE(Called("DealMe [0,13,1,14,27,5,19,44,10]"));
    EXPECT_THAT(view->calls, testing::IsSupersetOf({"Deal 1", "Deal 2", "Deal 3"}));
    ASSERT_TRUE(Called("moveCard [26] 3 3 0 3"));
    ASSERT_TRUE(UntilShown("ButtonEat"));
    Click("ButtonEat");
    ASSERT_TRUE(Called("myCard [26] eat -1 -1"));

    // A discard of one card (a state of one byte), the others' discards, then a draw to the end of the hand.
    ASSERT_TRUE(UntilShown("ButtonRemove"));
    Click("ButtonRemove", {10});
    ASSERT_TRUE(Called("myCard [10] remove -1 -1"));
    ASSERT_TRUE(Called("moveCard [8] 3 3 0 3"));
    ASSERT_TRUE(UntilShown("ButtonTake"));
    Click("ButtonTake");
    ASSERT_TRUE(Called("myCard [40] take 0 9"));

    // The server lays down the four twos, and the last discard ends the match.
    ASSERT_TRUE(UntilShown("ButtonDrop"));
    Click("ButtonDrop");
    ASSERT_TRUE(Called("myCard [1,14,27,40] final -1 -1"));
    ASSERT_TRUE(UntilShown("ButtonRemove"));
    Click("ButtonRemove", {5});
    ASSERT_TRUE(Called("myCard [5] remove -1 -1"));
    ASSERT_TRUE(Called("moveCard [3,17,24,38,50,12,22,36] 1 1 0 -9"));
    ASSERT_TRUE(Until([&] { return !Controller().resultTexts.empty() && !Controller().resultTexts[0].empty(); }));
    EXPECT_THAT(Controller().resultTexts, testing::ElementsAre("+30,000", "-5,000", "-10,000", "-15,000"));
    EXPECT_EQ(driver.Text(Seat(0, "EarnValue")), "NHẤT");
    EXPECT_EQ(driver.Text(Seat(3, "EarnValue")), "MÓM");
}

} // namespace
