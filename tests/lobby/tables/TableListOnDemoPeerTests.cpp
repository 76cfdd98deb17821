#include "tests/lobby/tables/TableListFixture.h"

#include "platform/engine/Random.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <optional>
#include <vector>

namespace {

using tablestest::kBets;

// The table list against the demo peer that `make run` starts, serving the main road: what the peer answers is
// what the list reads.
class TableListOnDemoPeerTests : public tablestest::TableListFixture {
protected:
    TableListOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
    }
    ~TableListOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    lobby::TableList& List() { return *lobby::TableList::instance; }
    bool UntilBets() {
        return Until([&] { return lobby::TableList::instance && List().betAmounts.size() == 8; });
    }
    const std::string& Place() const { return shell::LoadingControl::instance->_CurrentPath; }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(TableListOnDemoPeerTests, TheMainRoadListsTheBetsCreatesAndEntersTablesAndComesBack) {
    engine::Random::Seed(7);
    Open("1");
    ASSERT_TRUE(UntilBets());
    EXPECT_EQ(List().betAmounts, (std::vector<std::int32_t>{100, 500, 1000, 5000, 10000, 50000, 100000, 500000}));
    EXPECT_TRUE(driver.IsInteractable(kBets + "6"));
    EXPECT_FALSE(driver.IsInteractable(kBets + "7")); // the peer's closed bet
    ASSERT_TRUE(Until([&] { return Place() == "Lobby.1.0"; }));

    // Bet 3 has no open table in the peer's zone: quick play makes one, number 99.
    driver.Click(kBets + "3");
    ASSERT_TRUE(UntilScene("TLMN"));
    EXPECT_EQ(core::SessionState::CurrentBet, "5000");

    driver.Frames(2);
    driver.Click("Canvas/ButtonBack");
    ASSERT_TRUE(UntilScene("TableList"));
    ASSERT_TRUE(UntilBets());
    EXPECT_TRUE(Until([&] { return Place() == "Lobby.1.0"; })); // out of the table, back in its zone

    // Bet 0 has two open tables; either is entered.
    driver.Click(kBets + "0");
    ASSERT_TRUE(UntilScene("TLMN"));
    EXPECT_TRUE(core::SessionState::CurrentTableId == "1" || core::SessionState::CurrentTableId == "2");
    EXPECT_EQ(core::SessionState::MaxBet, 100); // the peer's table rule

    driver.Frames(2);
    driver.Click("Canvas/ButtonBack");
    ASSERT_TRUE(UntilScene("TableList"));
    ASSERT_TRUE(UntilBets());
    // Back: up from the zone and from the game, to the peer's lobby.
    driver.Click("Canvas/TopBar/ButtonBack");
    auto loader = shell::QJSceneManager::SceneManager::Instance();
    ASSERT_TRUE(Until([&] { return loader->CurrentScene == "Lobby"; }));
    shell::LoadingControl::instance->GetCurrentPath();
    EXPECT_TRUE(Until([&] { return Place() == "Lobby"; }));
}

} // namespace
