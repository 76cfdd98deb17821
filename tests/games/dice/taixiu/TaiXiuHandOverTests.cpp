#include "games/GamePopupTemplates.h"
#include "games/cards/tienlen/TienLenController.h"
#include "games/cards/tienlen/TienLenScene.h"
#include "games/dice/taixiu/ModulePopupUITaiXiu.h"
#include "games/dice/taixiu/TXControl.h"
#include "lobby/tables/PlaceholderTableScenes.h"
#include "shell/dock/MiniGameControl.h"
#include "shell/dock/MiniGameDockPrefab.h"
#include "shell/scenes/SceneId.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"
#include "tests/lobby/lobby/LobbyFixture.h"
#include "tests/shell/dock/DockFixture.h"

#include <string>
#include <vector>

namespace {

using lobbytest::Code;
using lobbytest::Frame;

constexpr const char* kDockButton = docktest::kButton;
constexpr const char* kDockTile = "LoadingControl/MiniContain/GamesPanel/Games/ButtonTaiXiu";
constexpr const char* kMenuButton = "Canvas/MainMenuCanvas/GameMenu/Games/Content/MiniGames/ButtonTaiXiu";
constexpr const char* kWindow = taixiutest::kWindow;
constexpr const char* kTable = "TLMN";

// The hand-over of the Tài Xỉu rounds between the overlay's dock and the Tài Xỉu window, as a signed-in player
// meets it: in the lobby, with the window opened from the dock or from the lobby's game menu, and over a card
// table, on the scripted server. At no time do both follow the game: the dock leaves before the window enters,
// and the window leaves before the dock enters again.
class TaiXiuHandOverTests : public lobbytest::LobbyFixture {
protected:
    TaiXiuHandOverTests() {
        shell::PopupTemplates::Clear();
        games::RegisterPopups();
        shell::RegisterMiniGameDock();
        // The card tables as the table list enters them: the Tiến Lên table, stand-ins for the others.
        cards::tienlen::RegisterTienLenScene();
        lobby::RegisterPlaceholderTableScenes();
        ScriptLobby();
        server.Always(Code("TAIXIU.ENTER")).Reply([](Frame& f) { taixiutest::WriteEntry(f, {}); });
        server.Always(Code("CHAT.LOAD")).Reply([](Frame& f) { f.Byte(0); });
        Connect();
        EnterLobby(6); // the lobby's five requests and the dock's entry
        EXPECT_TRUE(Until([] { return Dock() && Dock()->Following(); }));
    }
    ~TaiXiuHandOverTests() override { core::SessionState::InCardGame = false; }

    static shell::MiniGameControl* Dock() { return shell::MiniGameControl::Current(); }
    games::dice::TXControl& Controller() { return driver.Component<games::dice::TXControl>(kWindow); }
    std::vector<std::string> Commands() const { return taixiutest::TaiXiuCommands(server); }
    bool CommandsSent(size_t count) {
        return Until([&] { return Commands().size() >= count; }) && Sync();
    }

    void OpenFromDock() {
        driver.Click(kDockButton);
        driver.Advance(0.6);
        driver.Click(kDockTile);
    }
    // The window's close button, then its close to the end.
    void CloseWindow() {
        driver.Click(std::string(kWindow) + "/Board/ButtonClose");
        driver.Advance(1.0);
    }

    // The window holds the game and the dock does not; then the window closes, and the dock holds it again.
    void ExpectHandOverAndBack() {
        ASSERT_TRUE(CommandsSent(3));
        EXPECT_EQ(Commands(), (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
        EXPECT_TRUE(driver.IsActive(kWindow));
        EXPECT_TRUE(Controller().InGame());
        EXPECT_FALSE(Dock()->Following());

        // The window follows the rounds now; the dock shows nothing of them.
        PushAndSync(Frame(Code("TAIXIU.START")).Byte(0).Byte(40).Int(1002));
        EXPECT_EQ(driver.Text(std::string(kWindow) + "/Board/MatchNumber"), "#1002");
        EXPECT_EQ(driver.Text(docktest::kCount), "");

        CloseWindow();
        EXPECT_FALSE(driver.IsActive(kWindow));
        ASSERT_TRUE(CommandsSent(5));
        EXPECT_EQ(Commands(), (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER", "TAIXIU.EXIT",
                                                        "TAIXIU.ENTER"}));
        EXPECT_FALSE(Controller().InGame());
        EXPECT_TRUE(Dock()->Following());
        PushAndSync(Frame(Code("TAIXIU.PREPARE")).Byte(0).Byte(5));
        EXPECT_EQ(driver.Text(docktest::kCount), "5");
        EXPECT_EQ(driver.Text(std::string(kWindow) + "/Board/Plate/Caption"), "ĐẶT CỬA");
    }
};

TEST_F(TaiXiuHandOverTests, InTheLobbyFromTheDock) {
    OpenFromDock();
    ExpectHandOverAndBack();
}

TEST_F(TaiXiuHandOverTests, InTheLobbyFromTheGameMenu) {
    driver.Click(kMenuButton);
    ExpectHandOverAndBack();
}

TEST_F(TaiXiuHandOverTests, OverACardTableFromTheDock) {
    core::SessionState::InCardGame = true;
    shell::QJSceneManager::SceneManager::Instance()->LoadScene(shell::SceneId::TLMN, false);
    ASSERT_TRUE(Until([] { return engine::Scenes::ActiveName() == kTable; }));
    driver.Frames(2);
    ASSERT_TRUE(cards::tienlen::TienLenController::instance) << "the Tiến Lên table";
    ASSERT_TRUE(Dock()->Following()); // the overlay and its dock stay across the scene change

    OpenFromDock();
    ASSERT_TRUE(CommandsSent(3));
    // At the table the board stands alone in the middle, without chat.
    driver.Advance(0.5);
    EXPECT_EQ(driver.Get(std::string(kWindow) + "/Board").Rect().AnchoredPosition().x, 0);
    EXPECT_FALSE(driver.IsActive(std::string(kWindow) + "/ChatBoard"));
    EXPECT_TRUE(Sent("CHAT.LOAD").empty());
    ExpectHandOverAndBack();
}

} // namespace
