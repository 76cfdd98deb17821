/*
 * Tests the hooks that carry a balance change to the open card table of a game. Each test puts
 * recording controllers on plain engine nodes, registers them under a game code, calls that code
 * and reads what was recorded. The hooks are static, but each ends with its table's node.
 */
#include "lobby/lobby/TableBalanceHooks.h"

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"
#include "tests/lobby/lobby/TestTableController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using lobby::TableBalanceHooks;
using lobbytest::TestTableController;

class TableBalanceHooksTests : public testing::Test {
protected:
    TestTableController& Table(const char* name) {
        return driver.GetEngine().CreateRoot(name).AddComponent<TestTableController>();
    }
    engine::TestDriver driver;
};

TEST_F(TableBalanceHooksTests, TheLiveTableOfTheCodeTakesTheChangeAndOthersDoNot) {
    TestTableController& phom = Table("Phom");
    TableBalanceHooks::Register("0", phom);
    EXPECT_TRUE(TableBalanceHooks::Call("0", -1, 500, 7));
    EXPECT_FALSE(TableBalanceHooks::Call("1", 2, 600, 8));
    EXPECT_FALSE(TableBalanceHooks::Call("slot_one", 2, 600, 8));
    EXPECT_EQ(phom.changes, (std::vector<TestTableController::Change>{{-1, 500, 7}}));
}

// One code has one hook, so the table registered last gets the change and the earlier one hears
// nothing, though it is still alive.
TEST_F(TableBalanceHooksTests, ALaterTableOfTheCodeReplacesTheEarlierOne) {
    TestTableController& first = Table("First");
    TestTableController& second = Table("Second");
    TableBalanceHooks::Register("xocdia", first);
    TableBalanceHooks::Register("xocdia", second);
    TableBalanceHooks::Call("xocdia", 3, 100, 0);
    EXPECT_TRUE(first.changes.empty());
    EXPECT_EQ(second.changes.size(), 1u);
}

TEST_F(TableBalanceHooksTests, TheHookEndsWithItsTable) {
    TestTableController& table = Table("Poker");
    TableBalanceHooks::Register("poker", table);
    EXPECT_TRUE(TableBalanceHooks::HasTable("poker"));
    engine::Destroy(table.GetNode());
    // Destruction takes effect as a frame runs, so the hook is looked for only after that.
    driver.Frames(1);
    EXPECT_FALSE(TableBalanceHooks::HasTable("poker"));
    EXPECT_FALSE(TableBalanceHooks::Call("poker", 1, 1, 1));
}

TEST_F(TableBalanceHooksTests, OnlyTheCardTablesGameCodesTakeAHook) {
    TestTableController& table = Table("Slot");
    EXPECT_THROW(TableBalanceHooks::Register("slot_one", table), std::invalid_argument);
    // One table may stand under several codes at once; registering it for the next code is not
    // refused.
    for (std::string_view code : TableBalanceHooks::kGameCodes) {
        EXPECT_NO_THROW(TableBalanceHooks::Register(code, table)) << code;
        EXPECT_TRUE(TableBalanceHooks::HasTable(code)) << code;
    }
}

// The running hook is replaced from inside itself. It must stay alive until it returns, since the
// second count still uses what the lambda captured.
TEST_F(TableBalanceHooksTests, AHookThatReplacesItselfWhileItRunsFinishesItsCall) {
    TestTableController& table = Table("Chan");
    int calls = 0;
    TableBalanceHooks::Register("chan", table, [&](std::int32_t, std::int64_t, std::int64_t) {
        ++calls;
        TableBalanceHooks::Register("chan", table); // the controller's own hook from now on
        ++calls;
    });
    TableBalanceHooks::Call("chan", 0, 1, 2);
    EXPECT_EQ(calls, 2);
    // Now reaches the controller's own hook. The first call went to the lambda, which recorded
    // nothing on the table, so exactly one change is there.
    TableBalanceHooks::Call("chan", 0, 3, 4);
    EXPECT_EQ(table.changes.size(), 1u);
}

} // namespace
