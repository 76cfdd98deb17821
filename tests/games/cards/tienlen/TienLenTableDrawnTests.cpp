#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "games/cards/CardFacePainter.h"
#include "platform/render/SdlRenderer.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/store/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace tienlentest;
using rendertest::Rgba;

// The table drawn offscreen at 1280 × 720 by the real renderer in the middle of a match. With
// CASINO_SCREENSHOT_DIR set, the frame is also kept there to be looked at.
class TienLenTableDrawnTests : public TienLenFixture {
protected:
    std::unique_ptr<rendertest::Screenshot> Draw(render::SdlRenderer& renderer, const std::string& name) {
        driver.Frames(2);
        std::string path = (folder.Path() / name).string();
        if (!renderer.Screenshot(path)) {
            throw std::runtime_error("no screenshot");
        }
        if (const char* keep = std::getenv("CASINO_SCREENSHOT_DIR")) {
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return std::make_unique<rendertest::Screenshot>(path, driver.GetEngine().CanvasScale());
    }

    storetest::TempFolder folder;
};

bool IsRing(Rgba p) {
    return p.g > 200 && p.r < 160 && p.b < 140;
}
bool IsGold(Rgba p) {
    return p.r > 220 && p.g > 160 && p.b < 120;
}

TEST_F(TienLenTableDrawnTests, TheTurnRingAndASpecialHandsBannerShowOnTheDrawnTable) {
    cards::RegisterCardFaces(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    render::SdlRendererOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    render::SdlRenderer renderer(driver.GetEngine(), options);
    cardtable::TableData table = FourPlayers(0);
    table.state = 2;
    core::SessionState::CurrentBet = "10000";
    Enter(table, false);
    Push("START_MATCH", [](Frame& f) {
        cardtable::WriteStartMatch(
            f, {{0, {cardtable::BoardZone::Cards({2, 15, 28, 41, 4, 17, 30, 9, 22, 35, 11, 50, 1})}},
                {1, {cardtable::BoardZone::FaceDown(13)}},
                {2, {cardtable::BoardZone::FaceDown(13)}},
                {3, {cardtable::BoardZone::FaceDown(13)}}});
    });
    driver.Advance(2.5);
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {6, 19, 32, 45}, 2); });
    driver.Advance(1);
    PushTurn(1, 20, 6);
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "quad_pair", "", 0); });

    auto shot = Draw(renderer, "tienlen-table.png");
    EXPECT_GT(shot->Count(driver.Get(Seat(1, "TimeLeap")).Rect().WorldRect(), IsRing), 500);
    EXPECT_EQ(shot->Count(driver.Get(Seat(3, "TimeLeap")).Rect().WorldRect(), IsRing), 0);
    EXPECT_GT(shot->Count(driver.Get("TLMN/AttText").Rect().WorldRect(), IsGold), 1000);
}

} // namespace
