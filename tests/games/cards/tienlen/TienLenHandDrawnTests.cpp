#include "tests/games/cards/tienlen/TienLenHandFixture.h"

#include "games/cards/CardFacePainter.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/platform/render/RenderFixture.h"

#include <memory>
#include <string>

namespace {

using namespace tienlentest;
using rendertest::Rgba;

// The hand and the table's cards drawn offscreen by the real renderer (CASINO_SCREENSHOT_DIR keeps the frame to
// be looked at).
class TienLenHandDrawnTests : public TienLenHandFixture {};

bool IsCardWhite(Rgba p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}

TEST_F(TienLenHandDrawnTests, TheDealtHandARaisedCardAndASetOnTheTableShowTheirFaces) {
    cards::RegisterCardFaces(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    rendertest::ScreenDrawer drawer(driver);
    Dealt();
    driver.Click(Card(27));
    Move(2, {3, 16, 29});
    Move(3, {6, 19});
    driver.Advance(1);

    std::unique_ptr<rendertest::Screenshot> drawn = drawer.Draw("tienlen-hand.png");
    const rendertest::Screenshot& shot = *drawn;
    // Every card of the hand and of the set shows a white face, the raised one too.
    for (int id : {0, 27, 5}) {
        EXPECT_GT(shot.Count(driver.Get(Card(id)).Rect().WorldRect(), IsCardWhite), 300) << id;
    }
    for (const auto& card : Table().currentPlayedCards) {
        EXPECT_GT(shot.Count(card->Rect().WorldRect(), IsCardWhite), 300) << card->Name();
    }
}

} // namespace
