#include "games/dice/taixiu/TXControl.h"
#include "tests/shell/dock/DockFixture.h"

#include <string>
#include <vector>

namespace {

using docktest::kCount;
using games::dice::TXControl;

// The Tài Xỉu window's controller on an object of its own, beside the overlay's dock, on the scripted server.
class TXControlTests : public docktest::DockFixture {
protected:
    TXControl& Window() {
        engine::Node& window = driver.GetEngine().CreateRoot("TaiXiuWindow");
        window.SetActive(false);
        return window.AddComponent<TXControl>();
    }

    void Open(TXControl& controller) {
        controller.GetNode().SetActive(true);
        controller.Show();
    }
    // As the window closes: its object hidden first, then the game handed back.
    void Close(TXControl& controller) {
        controller.GetNode().SetActive(false);
        controller.Close();
    }

    bool SentCount(size_t count) {
        return Until([&] { return server.Received().size() >= count; }) && Sync();
    }
};

TEST_F(TXControlTests, TheDockLeavesBeforeTheWindowEntersAndTheWindowLeavesBeforeTheDockEntersAgain) {
    shell::MiniGameControl& dock = FollowOnServer();
    TXControl& window = Window();

    Open(window);
    ASSERT_TRUE(SentCount(3));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_FALSE(dock.Following());
    EXPECT_TRUE(window.InGame());
    EXPECT_EQ(window.handlerCommands.size(), 8u);

    // The window holds the pushes now; the dock's count stays empty.
    PushPhase("TAIXIU.PREPARE", 9);
    EXPECT_EQ(driver.Text(kCount), "");

    Close(window);
    ASSERT_TRUE(SentCount(5));
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_TRUE(dock.Following());
    PushPhase("TAIXIU.START", 40);
    EXPECT_EQ(driver.Text(kCount), "40");
}

TEST_F(TXControlTests, AWindowHiddenWithoutEnteringLeavesNothingAndKeepsTheDocksPushes) {
    shell::MiniGameControl& dock = FollowOnServer();
    TXControl& window = Window();
    window.GetNode().SetActive(true);
    window.GetNode().SetActive(false);
    ASSERT_TRUE(Sync());

    EXPECT_TRUE(Sent("TAIXIU.EXIT").empty());
    EXPECT_TRUE(dock.Following());
    PushPhase("TAIXIU.PREPARE", 9);
    EXPECT_EQ(driver.Text(kCount), "9");
}

} // namespace
