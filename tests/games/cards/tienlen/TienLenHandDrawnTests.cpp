#include "tests/games/cards/tienlen/TienLenHandFixture.h"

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

// The hand and the table's cards drawn offscreen at 1280 × 720 by the real renderer. With CASINO_SCREENSHOT_DIR
// set, the frame is also kept there to be looked at.
class TienLenHandDrawnTests : public TienLenHandFixture {
protected:
    storetest::TempFolder folder;
};

bool IsCardWhite(Rgba p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}

TEST_F(TienLenHandDrawnTests, TheDealtHandARaisedCardAndASetOnTheTableShowTheirFaces) {
    cards::RegisterCardFaces(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    render::SdlRendererOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    render::SdlRenderer renderer(driver.GetEngine(), options);
    Dealt();
    driver.Click(Card(27));
    Move(2, {3, 16, 29});
    Move(3, {6, 19});
    driver.Advance(1);

    driver.Frames(2);
    const std::string path = (folder.Path() / "tienlen-hand.png").string();
    ASSERT_TRUE(renderer.Screenshot(path));
    if (const char* keep = std::getenv("CASINO_SCREENSHOT_DIR")) {
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "tienlen-hand.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    rendertest::Screenshot shot(path, driver.GetEngine().CanvasScale());
    // Every card of the hand and of the set shows a white face, the raised one too.
    for (int id : {0, 27, 5}) {
        EXPECT_GT(shot.Count(driver.Get(Card(id)).Rect().WorldRect(), IsCardWhite), 300) << id;
    }
    for (const auto& card : Table().currentPlayedCards) {
        EXPECT_GT(shot.Count(card->Rect().WorldRect(), IsCardWhite), 300) << card->Name();
    }
}

} // namespace
