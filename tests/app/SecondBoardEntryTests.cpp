#include "app/AppSettings.h"
#include "app/Registration.h"
#include "games/cards/tienlenboard/BoardEntry.h"
#include "games/cards/tienlenboard/BoardManager.h"
#include "lobby/tables/CardGames.h"
#include "tests/lobby/tables/TableListFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tablestest::Code;
using tablestest::kBets;

// A Tiến Lên table entered by quick play from the table list, in a client started with the given arguments.
struct EntryCase {
    std::vector<std::string> arguments;
    std::string scene;
    std::string root;
};

class SecondBoardEntryTests : public tablestest::TableListFixture, public testing::WithParamInterface<EntryCase> {
protected:
    SecondBoardEntryTests() { cards::tienlenboard::RegisterBoardEntryScene(); }
    // The choice lasts for the run: the next test starts from the per-game table as it was.
    ~SecondBoardEntryTests() override { lobby::SetTableScene("1", servedBefore_); }

private:
    shell::SceneId servedBefore_ = lobby::FindCardGame("1")->tableScene;
};

TEST_P(SecondBoardEntryTests, TheTienLenTableEntryOpensTheSceneTheLaunchOptionChose) {
    const app::CommandLine line = app::ParseCommandLine(GetParam().arguments);
    ASSERT_TRUE(line.settings);
    app::ChooseTableScenes(*line.settings);

    OpenWithBets("1", {{100}, {500}, {1000}, {5000}});
    AnswerTables({{4, 0, 1}});
    AnswerTableData({});
    server.Expect(Code("ENTER_PLACE")).Reply();
    driver.Click(kBets + "0");
    ASSERT_TRUE(UntilScene(GetParam().scene));
    EXPECT_TRUE(driver.Find(GetParam().root));
    EXPECT_EQ(core::SessionState::CurrentPlace, "TableList");
    // Only the Tiến Lên tables move: the Phỏm tables keep their own scene.
    EXPECT_EQ(lobby::FindCardGame("0")->tableScene, shell::SceneId::Phom);
}

INSTANTIATE_TEST_SUITE_P(LaunchOptions, SecondBoardEntryTests,
                         testing::Values(EntryCase{{}, "TLMN", "Canvas"},
                                         EntryCase{{"--second-board"}, "Table", "TLMNBoard"}));

TEST_F(SecondBoardEntryTests, TheBoardEnteredFromTheListAsksForItsClientModeAndReturnsAsTienLen) {
    app::ChooseTableScenes(*app::ParseCommandLine({"--second-board"}).settings);
    OpenWithBets("1", {{100}, {500}, {1000}, {5000}});
    AnswerTables({{4, 0, 1}});
    AnswerTableData({});
    server.Expect(Code("ENTER_PLACE")).Reply();
    driver.Click(kBets + "0");
    ASSERT_TRUE(UntilScene("Table"));
    ASSERT_TRUE(testsupport::TickUntil(driver, [&] { return !Frames("SET_CLIENT_MODE").empty(); }));
    EXPECT_EQ(Frames("SET_CLIENT_MODE").front(), tablestest::Frame(Code("SET_CLIENT_MODE")).Byte(1).Bytes());

    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    cards::tienlenboard::BoardManager::instance->backToTableList();
    ASSERT_TRUE(UntilScene("TableList"));
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMN");
}

} // namespace
