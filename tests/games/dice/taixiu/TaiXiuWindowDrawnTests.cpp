#include "games/dice/taixiu/TaiXiuPictures.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/ui/PrefabBuilders.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"
#include "tests/platform/render/RenderFixture.h"

#include <memory>
#include <string>

namespace {

using namespace taixiutest;
using rendertest::Rgba;

// The Tài Xỉu window drawn offscreen at 1280 × 720 by the real renderer over a plain felt, checked where the
// dice and the lid stand. With CASINO_SCREENSHOT_DIR set, the frames are also kept there to be looked at.
class TaiXiuWindowDrawnTests : public TaiXiuWindowFixture {
protected:
    TaiXiuWindowDrawnTests() {
        games::dice::taixiu::RegisterTaiXiuPictures(driver.GetEngine());
        engine::Node& felt = engine::CreateRoot("Felt");
        felt.AddComponent<ui::Canvas>();
        felt.Rect().Stretch();
        shell::prefab::Stretch(shell::prefab::Image(felt, "Fill", engine::Color::Rgba8(20, 40, 70)));
    }
    // The ivory of a die's face.
    int IvoryIn(const rendertest::Screenshot& shot, const std::string& die) {
        return shot.Count(driver.Get(std::string(kPlate) + "/Dice/" + die).Rect().WorldRect(),
                          [](Rgba p) { return p.r > 235 && p.g > 228 && p.b > 215; });
    }

    rendertest::ScreenDrawer drawer{driver};
};

TEST_F(TaiXiuWindowDrawnTests, TheDiceShowTheirFacesAndInSqueezeModeTheLidCoversThem) {
    OpenWindow();
    driver.Advance(1.0);
    PushResult(2, 5, 6, 0, 15);
    driver.Advance(2.0);
    auto open = drawer.Draw("taixiu-result.png");
    for (const char* die : {"Die0", "Die1", "Die2"}) {
        EXPECT_GT(IvoryIn(*open, die), 2000) << die;
    }

    PushPrepare(5);
    Controller().Molding();
    PushStart(40, 1003);
    PushResult(2, 5, 6, 0, 15);
    driver.Advance(2.0);
    ASSERT_TRUE(driver.IsActive(kBowl));
    auto covered = drawer.Draw("taixiu-squeeze.png");
    for (const char* die : {"Die0", "Die1", "Die2"}) {
        EXPECT_LT(IvoryIn(*covered, die), 50) << die << " under the lid";
    }
}

} // namespace
