#include "games/cards/CardFacePainter.h"
#include "games/dice/baucua/BauCuaController.h"
#include "games/dice/baucua/BauCuaLook.h"
#include "games/dice/baucua/BauCuaPictures.h"
#include "games/dice/baucua/BauCuaWindowPrefab.h"
#include "lobby/social/ChatEmojiPainter.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/games/dice/baucua/BauCuaWindowFixture.h"
#include "tests/lobby/lobby/LobbyOnDemoPeerFixture.h"
#include "tests/platform/render/RenderFixture.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using rendertest::Rgba;
namespace look = games::dice::baucua::look;

// The Bầu Cua window over the lobby, both on the demo peer, drawn offscreen at 1280 × 720 by the real renderer
// and checked at a few points. With CASINO_SCREENSHOT_DIR set, the frame is also kept there to be looked at.
class BauCuaWindowDrawnTests : public lobbytest::LobbyOnDemoPeerFixture {
protected:
    BauCuaWindowDrawnTests() {
        // The lobby's other popups record their openings; this one is the real window.
        RecordLobbyPopupsBut(shell::PopupType::BauCua);
        shell::RegisterPopupTemplate(shell::PopupList::Destroyable, "Popups/BauCua", games::dice::BuildBauCuaWindow);
        cards::RegisterCardFaces(driver.GetEngine());
        games::dice::baucua::RegisterBauCuaPictures(driver.GetEngine());
        shell::RegisterAvatarPictures(driver.GetEngine());
        lobby::RegisterChatEmoji(driver.GetEngine());
        SignInOnPeer();
        drawer = std::make_unique<rendertest::ScreenDrawer>(driver);
    }
    ~BauCuaWindowDrawnTests() override { drawer.reset(); }

    static Rgba Of(engine::Color c) {
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f), 255};
    }

    std::unique_ptr<rendertest::ScreenDrawer> drawer;
};

TEST_F(BauCuaWindowDrawnTests, TheWindowStandsOverTheLobbyWithItsCellsAndChat) {
    Manager();
    driver.LoadScene(shell::kLoadingScene);
    ASSERT_TRUE(Until([] { return engine::Scenes::ActiveName() == "Lobby" && lobby::LobbyControl::instance; }));
    Manager().ShowPopup(shell::PopupType::BauCua);
    auto& game = driver.Component<games::dice::BauCuaController>("PopupManager/BauCua");
    const std::string board = "PopupManager/BauCua/Board";
    // The entry is a prepare; the first match starts three seconds on.
    ASSERT_TRUE(Until([&] { return driver.Text(board + "/SessionPill/Session") == "#2001"; }));
    ASSERT_TRUE(game.bets.betFlags.bettingOpen);
    driver.Click(board + "/Chips/Chip1");
    for (int cell : {1, 1, 4}) {
        driver.Click(board + "/Cells/Cell" + std::to_string(cell) + "/ButtonBet");
    }
    driver.Advance(0.5);

    auto shot = drawer->Draw("baucua.png");
    // The felt between the match number and the countdown, and a cell's cream face beside its animal.
    EXPECT_TRUE(shot->At({580, 752}).Near(Of(look::kFelt), 6));
    EXPECT_TRUE(shot->At({546, 618}).Near(Of(look::kCell), 6));
}

// The plate, the dice and the marks of a result drawn on the scripted server.
class BauCuaResultDrawnTests : public baucuatest::BauCuaWindowFixture {
protected:
    BauCuaResultDrawnTests() { games::dice::baucua::RegisterBauCuaPictures(driver.GetEngine()); }

    engine::Vec2 Centre(const std::string& path) { return driver.Get(path).Rect().WorldRect().Center(); }
    engine::Rect Area(const std::string& path) { return driver.Get(path).Rect().WorldRect(); }

    rendertest::ScreenDrawer drawer{driver};
};

bool IsLidRed(Rgba p) {
    return p.r > 150 && p.g < 120 && p.b < 120;
}
bool IsFishBlue(Rgba p) {
    return p.b > 150 && p.r < 120;
}

TEST_F(BauCuaResultDrawnTests, TheLidCoversTheDiceUntilTheResultSlidesItAwayFromTheirFaces) {
    OpenWindow();
    PushCompleted(5);
    driver.Advance(0.3); // shaking, the dice with their plate under the lid
    const std::string die = Board("Plate/Die1/Face");
    auto shaking = drawer.Draw("baucua-plate.png");
    EXPECT_TRUE(IsLidRed(shaking->At(Centre(die))));
    EXPECT_EQ(shaking->Count(Area(die), IsFishBlue), 0);

    PushResult("1-4-4");
    driver.Advance(1.2);
    auto result = drawer.Draw("baucua-result.png");
    EXPECT_GT(result->Count(Area(die), IsFishBlue), 100);
    // The x2 mark over Cá, in its red disc.
    EXPECT_GT(result->Count(Area(Cell(3, "MultiInfoBar/Mark")), IsLidRed), 100);
    EXPECT_EQ(result->Count(Area(Cell(2, "Icon")), IsFishBlue), 0);
}

} // namespace
