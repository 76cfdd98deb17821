#include "shell/overlay/AvatarPainter.h"

#include "platform/ui/Image.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using engine::Rect;
using rendertest::Rgba;

bool IsCream(Rgba p) {
    return p.r > 230 && p.g > 220 && p.b > 190;
}

class AvatarPainterTests : public rendertest::RenderFixture {};

TEST_F(AvatarPainterTests, BuiltInAvatarsAreAHeadAndShouldersOnTheirOwnGround) {
    shell::RegisterAvatarPictures(driver.GetEngine());
    Open();
    Place(canvas, "First", {500, 540}, {240, 240}).AddComponent<ui::Image>("Avatars/avatar_0");
    Place(canvas, "Second", {1000, 540}, {240, 240}).AddComponent<ui::Image>("Avatars/avatar_1");
    Place(canvas, "Default", {1500, 540}, {240, 240}).AddComponent<ui::Image>("Avatars/default");
    auto shot = Frame();

    // The head above the middle, the ground in the corners, and a ground of each avatar's own.
    for (float x : {500.0f, 1000.0f, 1500.0f}) {
        EXPECT_TRUE(IsCream(shot->At({x, 570}))) << x;
        EXPECT_FALSE(IsCream(shot->At({x - 110, 650}))) << x;
        // A tenth of the picture at least (the shot is drawn at half the canvas size).
        EXPECT_GT(shot->Count(Rect{x - 120, 420, 240, 240}, IsCream), 120 * 120 / 10) << x;
    }
    EXPECT_FALSE(shot->At({390, 650}).Near(shot->At({890, 650}), 20));
}

TEST_F(AvatarPainterTests, OtherNamesAreLeftToTheNextPainter) {
    shell::RegisterAvatarPictures(driver.GetEngine());
    Open();
    Place(canvas, "NotAnAvatar", {960, 540}, {240, 240}).AddComponent<ui::Image>("Avatars/avatar_x");
    auto shot = Frame();
    EXPECT_FALSE(IsCream(shot->At({960, 570})));
}

} // namespace
