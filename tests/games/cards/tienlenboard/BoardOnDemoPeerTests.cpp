#include "tests/games/cards/tienlenboard/BoardFixture.h"

#include "games/cards/tienlenboard/CardControl.h"
#include "platform/engine/Node.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace boardtest;
using cards::tienlenboard::BoardManager;
using testing::ElementsAre;
using testing::ElementsAreArray;

const std::vector<int> kDealt = {2, 16, 30, 44, 7, 20, 34, 48, 10, 24, 38, 39, 1};
const std::vector<int> kBySuit = {2, 7, 10, 1, 16, 20, 24, 30, 34, 38, 44, 48, 39};

// The Tiến Lên hand that the demo peer of `make run` plays at a Tiến Lên table, on the second board entered as the
// table list leaves it (client mode 1 asked for): what the peer sends is what the board reads, and what the board
// sends is what the peer answers. The peer keeps its own pace.
class BoardOnDemoPeerTests : public BoardFixture {
protected:
    BoardOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::EnterPlaceOnDemoPeer(lobbytest::SignInOnDemoPeer(*peer, driver), "Lobby.1.0.1");
        core::SessionState::UserName = "khach_demo";
        core::SessionState::RequestedClientMode = 1;
    }
    ~BoardOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    BoardManager& Open() {
        LoadOverlayInLobby();
        driver.LoadScene(kRoot);
        return Board();
    }
    bool UntilOwnTurn() {
        return Until([&] { return driver.IsActive(Path("PlayButtons/ButtonFire")); });
    }
    // Raises the hand's card of that id and fires it.
    void Fire(int id) {
        const auto at = std::find(Board().handIds.begin(), Board().handIds.end(), id);
        ASSERT_NE(at, Board().handIds.end()) << id;
        engine::Node* card = Board().myCardList[static_cast<size_t>(at - Board().handIds.begin())].Get();
        ASSERT_TRUE(card);
        driver.Click(Path("MyCards/" + card->Name()));
        driver.Advance(0.2);
        driver.Click(Path("PlayButtons/ButtonFire"));
    }
    std::string CardCount(int view) { return Board().cardCountList[static_cast<size_t>(view - 1)]->GetText(); }
    std::string Result(int view) { return Board().moneyEarnedText[static_cast<size_t>(view)]->GetText(); }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(BoardOnDemoPeerTests, TheMainRoadsHandPlaysOnTheSecondBoardFromTheModeToTheResults) {
    BoardManager& board = Open();
    ASSERT_TRUE(Until([&] { return board.PlayerCount() == 4; }));
    EXPECT_EQ(core::SessionState::ClientMode, 1); // the peer took the mode
    EXPECT_EQ(board.mySvSlot, 0);
    EXPECT_EQ(driver.Text(Seat(1, "Info/Name")), "lanchi_hn");

    // The deal, then the sort the board asks for: the peer's order comes back and is dealt out again.
    ASSERT_TRUE(Until([&] { return driver.IsActive(Path("CountDown")); }));
    ASSERT_TRUE(Until([&] { return board.matchRunning; }));
    ASSERT_TRUE(Until([&] { return board.handIds.size() == 13 && !board.dealing; }));
    EXPECT_THAT(board.handIds, ElementsAreArray(kDealt));
    EXPECT_EQ(CardCount(2), "13");
    driver.Click(Path("PlayButtons/ButtonSort"));
    ASSERT_TRUE(Until([&] { return board.handIds == kBySuit; }));
    ASSERT_TRUE(UntilOwnTurn());

    // The first lead: the card leaves the hand, two seats answer, and the table clears.
    Fire(2);
    ASSERT_TRUE(Until([&] { return CardCount(2) == "12"; }));
    EXPECT_EQ(CardCount(1), "12");
    ASSERT_TRUE(UntilOwnTurn());

    // The second: four sevens from seat 2, announced.
    Fire(16);
    ASSERT_TRUE(Until([&] { return board.playerAtt->GetText() == "Tứ quý"; }));
    EXPECT_EQ(CardCount(2), "8");
    ASSERT_TRUE(UntilOwnTurn());

    // The third ends the hand: the results stand on the seats, the winner's pulsing.
    Fire(30);
    ASSERT_TRUE(Until([&] { return !board.matchRunning && !Result(0).empty(); }));
    EXPECT_EQ(Result(0), "Thắng\n+45000");
    EXPECT_EQ(Result(1), "Thua\n-5000");
    EXPECT_EQ(Result(3), "Thua\n-25000");
    EXPECT_TRUE(board.handIds.empty());
}

} // namespace
