/*
 * Draws small scenes with the real SDL renderer and judges them by the pixels of a screenshot. A
 * typical test calls Open, places nodes under the fixture's canvas, runs a Frame and then looks up
 * points or counts pixels in an area; others ask the font library directly or push SDL events.
 * Positions are canvas units with y upwards on a 1920 × 1080 canvas, while the fixture's picture
 * is 960 × 540, so one pixel spans two units. Since glyph shapes depend on the font, text is
 * checked by counting or comparing pixels, not against fixed images.
 */
#include "platform/engine/Input.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/render/SdlSystem.h"
#include "platform/render/SpritePainters.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/store/ScopedEnv.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace {

using engine::Rect;
using engine::Vec2;
using rendertest::Rgba;

// The middle of the canvas in canvas units; Screenshot::At scales it to the picture.
constexpr Vec2 kCentre{960, 540};

bool IsWhite(Rgba p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}
// Adding 0.5 before the cast rounds to the nearest step instead of cutting off. Alpha is set to
// 255 whatever the colour's own alpha is, and Near does not compare it.
Rgba Opaque(engine::Color color) {
    return {static_cast<int>(color.r * 255 + 0.5f), static_cast<int>(color.g * 255 + 0.5f),
            static_cast<int>(color.b * 255 + 0.5f), 255};
}

// Loose enough for softened edges: red at 60% over the background still has 160 in its red
// channel.
bool IsRed(Rgba p) {
    return p.r > 150 && p.g < 90 && p.b < 90;
}
// The background (18, 23, 33) passes too, so this tells black only from something known to be
// painted around it.
bool IsDark(Rgba p) {
    return p.r < 70 && p.g < 70 && p.b < 70;
}

// Writes a one-colour PNG into the sprites folder.
void WritePicture(const std::filesystem::path& file, int width, int height, SDL_Color colour) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    // ASSERT_EQ needs a function that returns void, and a failure leaves only this function, not
    // the test that called it.
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
}

class SdlRendererTests : public rendertest::RenderFixture {
protected:
    // The size of 48 is also what the headless width in
    // RealFontMetricsAreInstalledWhileTheRendererLives is worked out from.
    ui::Text& AddText(const std::string& text, Vec2 centre, Vec2 size) {
        ui::Text& label = shell::prefab::Text(canvas, "Label", text, 48);
        label.Rect().SetSizeDelta(size).SetWorldPosition({centre.x, centre.y, 0});
        return label;
    }
};

TEST_F(SdlRendererTests, VietnameseTextIsDrawnInsideItsRectangleOnly) {
    Open();
    Rect area{kCentre.x - 450, kCentre.y - 60, 900, 120};
    AddText("Xin chào! Đang tải…", kCentre, area.Size());
    auto shot = Frame();

    int inked = shot->Count(area, [](Rgba p) { return !IsBackground(p); });
    // The rectangle is the whole canvas, so taking away the ink inside the area leaves what was
    // drawn outside it.
    int outside = shot->Count({0, 0, 1920, 1080}, [](Rgba p) { return !IsBackground(p); }) - inked;
    EXPECT_GT(inked, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTests, DecomposedMarksDrawLikeThePrecomposedLetters) {
    Open();
    Vec2 size{600, 100};
    // The same words spelled with combining marks. The dot below comes before the circumflex, so
    // two marks have to join one base letter.
    AddText("Đang ta\u0309i, Vie\u0323\u0302t", {kCentre.x, 800}, size);
    AddText("Đang tải, Việt", {kCentre.x, 300}, size);
    auto shot = Frame();

    int differing = 0;
    // The texts stand 500 units apart, exactly 250 pixels, so both fall on the pixel grid alike
    // and can be compared point by point. A step of 2 units is one pixel.
    for (float y = -size.y / 2; y < size.y / 2; y += 2) {
        for (float x = -size.x / 2; x < size.x / 2; x += 2) {
            differing += shot->At({kCentre.x + x, 800 + y}).Near(shot->At({kCentre.x + x, 300 + y}), 8) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two empty areas would also be equal, so make sure something was drawn.
    EXPECT_GT(shot->Count({kCentre.x - 300, 750, 600, 100}, [](Rgba p) { return !IsBackground(p); }), 300);
}

TEST_F(SdlRendererTests, AnUnderscoreOnTheLastRowOfASmallTextIsDrawn) {
    Open();
    // 24 units are 12 pixels here, where an underscore is so thin that losing the text's bottom
    // row could lose it whole.
    AddText("____", kCentre, {400, 100}).SetFontSize(24);
    auto shot = Frame();
    EXPECT_GT(shot->Count({kCentre.x - 200, kCentre.y - 50, 400, 100}, [](Rgba p) { return !IsBackground(p); }), 10);
}

TEST_F(SdlRendererTests, TheDejaVuFontHasEveryPrecomposedVietnameseLetter) {
    auto sdl = render::SdlSystem::Start(false);
    render::FontLibrary fonts(sdl, render::FontLibrary::DefaultFolders(""));
    TTF_Font* font = fonts.Get(render::FontLibrary::kDefaultFace, false, false, 20);
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core is not installed";
    // The last line adds the four card suits and the ellipsis to the letters.
    std::u32string letters = U"aàáảãạăằắẳẵặâầấẩẫậeèéẻẽẹêềếểễệiìíỉĩịoòóỏõọôồốổỗộơờớởỡợuùúủũụưừứửữựyỳýỷỹỵđ"
                             U"AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬEÈÉẺẼẸÊỀẾỂỄỆIÌÍỈĨỊOÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢUÙÚỦŨỤƯỪỨỬỮỰYỲÝỶỸỴĐ"
                             U"\u2660\u2663\u2666\u2665\u2026";
    for (char32_t letter : letters) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << "U+" << std::hex << static_cast<uint32_t>(letter);
    }
}

// Each font file is read once: sizes opened later, and glyphs loaded later, come from memory.
TEST_F(SdlRendererTests, AFontKeepsDrawingAfterItsFileIsGone) {
    std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(system)) << "fonts-dejavu-core is not installed";
    // The font is copied into the fixture's own folder so that the test can delete it, and the
    // library is given that folder only, to keep the installed copy out of the search.
    std::filesystem::path folder = assets.Path() / "Fonts";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(system, folder / "DejaVuSans.ttf");
    auto sdl = render::SdlSystem::Start(false);
    render::FontLibrary fonts(sdl, {folder.string()});
    ASSERT_NE(fonts.Get("DejaVuSans", false, false, 20), nullptr);

    std::filesystem::remove(folder / "DejaVuSans.ttf");
    // Size 31 was not opened before the file went, so both opening it and loading its glyphs must
    // do without the file.
    TTF_Font* larger = fonts.Get("DejaVuSans", false, false, 31);
    ASSERT_NE(larger, nullptr);
    render::SurfacePtr drawn(TTF_RenderUTF8_Blended(larger, "Bấm vào đây, Việt Nam", SDL_Color{255, 255, 255, 255}));
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(drawn->w, 200);
}

TEST_F(SdlRendererTests, ATextIsDrawnAgainWhenItsTextOrWidthChanges) {
    Open();
    ui::Text& text = AddText("Xin", kCentre, {900, 240});
    Rect line{kCentre.x - 450, kCentre.y - 30, 900, 60};
    auto ink = [](Rgba p) { return !IsBackground(p); };
    int few = Frame()->Count(line, ink);

    text.SetText("Xin chào các bạn");
    int more = Frame()->Count(line, ink);
    // The new text has 13 letters against 3, more than four times as many; asking for three times
    // leaves room for letters of different widths.
    EXPECT_GT(more, few * 3);

    text.Rect().SetSizeDelta({300, 240}); // wraps: the lines stand above and below the middle, inside the column
    auto wrapped = Frame();
    EXPECT_GT(wrapped->Count({kCentre.x - 150, kCentre.y + 10, 300, 80}, ink), 100);
    EXPECT_GT(wrapped->Count({kCentre.x - 150, kCentre.y - 90, 300, 80}, ink), 100);
    // The column starts at 810, so ink left of 800 would mean that a line still runs past the new
    // width.
    EXPECT_EQ(wrapped->Count({0, 0, kCentre.x - 160, 1080}, ink), 0);

    text.GetNode().SetActive(false);
    EXPECT_EQ(Frame()->Count(line, ink), 0);
    text.GetNode().SetActive(true);
    // Hiding and showing the node must bring back the same wrapped text, not an empty or an older
    // one.
    EXPECT_EQ(Frame()->Count(line, ink), wrapped->Count(line, ink));
}

TEST_F(SdlRendererTests, SpriteWithAPictureShowsItAndItsSizeIsKnownBeforeItIsDrawn) {
    WritePicture(assets.Path() / "Sprites" / "Chips" / "Red.png", 40, 20, {220, 30, 30, 255});
    Open();
    // Asked before any frame has run, so the size cannot depend on the sprite having been drawn.
    EXPECT_EQ(ui::Sprites::Current().SizeOf("Chips/Red"), Vec2(40, 20));

    auto& image = Place(canvas, "Chip", kCentre, {10, 10}).AddComponent<ui::Image>("Chips/Red");
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), Vec2(40, 20));
    image.Rect().SetSizeDelta({400, 200});
    auto shot = Frame();
    EXPECT_TRUE(shot->At(kCentre).Near({220, 30, 30, 255}));
    // The image reaches 200 units to each side of the centre; 220 is just past its edge.
    EXPECT_TRUE(IsBackground(shot->At({kCentre.x + 220, kCentre.y})));
}

TEST_F(SdlRendererTests, SpriteWithoutAPictureIsAPlaceholderInTheColourOfItsName) {
    Open();
    // The fixture's assets folder starts without pictures, so this name has no file behind it. The
    // image below has no name at all and shows its plain colour.
    Place(canvas, "Avatar", kCentre, {400, 300}).AddComponent<ui::Image>("avatar_frame_gold");
    auto& plain = Place(canvas, "Plain", {300, 300}, {100, 100}).AddComponent<ui::Image>();
    plain.SetColor(engine::Color::Rgba8(10, 200, 90));
    auto shot = Frame();

    Rgba colour = Opaque(render::PlaceholderColor("avatar_frame_gold"));
    // A point near the upper left corner, clear of the name written across the middle.
    EXPECT_TRUE(shot->At({kCentre.x - 180, kCentre.y + 130}).Near(colour));
    // the name is written on it
    EXPECT_GT(shot->Count({kCentre.x - 150, kCentre.y - 15, 300, 30}, [&](Rgba p) { return p.r > colour.r + 40; }), 20);
    EXPECT_TRUE(shot->At({300, 300}).Near({10, 200, 90, 255}));
    EXPECT_NE(render::PlaceholderColor("avatar_frame_gold"), render::PlaceholderColor("avatar_frame_silver"));
}

TEST_F(SdlRendererTests, MaskedChildIsNotDrawnOutsideItsMask) {
    Open();
    engine::Node& mask = Place(canvas, "Viewport", kCentre, {200, 200});
    mask.AddComponent<ui::RectMask2D>();
    Place(mask, "Content", kCentre, {600, 600}).AddComponent<ui::Image>();
    auto shot = Frame();

    // The mask reaches 100 units from the centre and the content 300. The points at 95 are just
    // inside the mask; those at 110 and 250 would be white if the content were not cut off.
    EXPECT_TRUE(IsWhite(shot->At(kCentre)));
    EXPECT_TRUE(IsWhite(shot->At({kCentre.x + 95, kCentre.y - 95})));
    EXPECT_TRUE(IsBackground(shot->At({kCentre.x + 110, kCentre.y})));
    EXPECT_TRUE(IsBackground(shot->At({kCentre.x, kCentre.y + 250})));
}

TEST_F(SdlRendererTests, ARegisteredPainterDrawsTheSpritesItTakes) {
    // Draws "dot_…" sprites as a red square with a black line across; leaves every other name alone.
    driver.GetEngine().Service<render::SpritePainters>().Add([](std::string_view name, render::SpriteCanvas& canvas) {
        if (name.substr(0, 4) != "dot_") {
            return false;
        }
        engine::Rect area = canvas.Area();
        canvas.FillShape({1, 0, 0, canvas.ImageColor().a});
        // The image's local origin is its centre, so y = 0 is the middle row. With a thickness of
        // 20 the line covers 530 to 550 on the canvas: 540 is dark, and 600 is still red.
        canvas.Line({{area.x, 0}, {area.XMax(), 0}}, 20, engine::Color::Black());
        return true;
    });
    Open();
    Place(canvas, "Dot", {600, 540}, {200, 200}).AddComponent<ui::Image>("dot_1");
    Place(canvas, "Other", {1300, 540}, {200, 200}).AddComponent<ui::Image>("other_1");
    auto shot = Frame();

    EXPECT_TRUE(IsRed(shot->At({600, 600})));
    EXPECT_TRUE(IsDark(shot->At({600, 540})));
    EXPECT_TRUE(shot->At({1250, 600}).Near(Opaque(render::PlaceholderColor("other_1")))); // a placeholder
}

TEST_F(SdlRendererTests, APainterFillsAPolygonOfTheImagesLocalSpace) {
    // A triangle over the lower left half of the image: its right angle at the lower left corner.
    driver.GetEngine().Service<render::SpritePainters>().Add([](std::string_view name, render::SpriteCanvas& canvas) {
        if (name != "triangle") {
            return false;
        }
        engine::Rect area = canvas.Area();
        // The area runs from -100 to 100 both ways, so the slanted side is where x + y = 0. {540,
        // 480} is {-60, -60} from the centre and inside; {660, 600} is {60, 60} and outside, where
        // the bare background shows that no placeholder was drawn underneath.
        canvas.FillPolygon({{area.x, area.y}, {area.XMax(), area.y}, {area.x, area.YMax()}}, {1, 0, 0, 1});
        return true;
    });
    Open();
    Place(canvas, "Triangle", {600, 540}, {200, 200}).AddComponent<ui::Image>("triangle");
    auto shot = Frame();

    EXPECT_TRUE(IsRed(shot->At({540, 480})));
    EXPECT_TRUE(IsBackground(shot->At({660, 600})));
}

TEST_F(SdlRendererTests, TransformsAndFillsChangeWhatIsCovered) {
    Open();
    struct Case {
        const char* name;
        std::function<void(ui::Image&)> setup;
        std::vector<Vec2> covered;   // offsets from the centre
        std::vector<Vec2> uncovered; //
    };
    // The box is 400 by 100, so unchanged it reaches 200 to the sides and 50 up and down. Turned
    // 60° about the vertical axis, its half width shrinks to 200 * cos 60° = 100, which puts 80
    // inside and 120 outside.
    const Case cases[] = {
        {"rotated a quarter turn", [](ui::Image& i) { i.Rect().SetRotationZ(90); }, {{0, 150}}, {{150, 0}}},
        {"turned 60° about the vertical axis", [](ui::Image& i) { i.Rect().SetRotationY(60); }, {{80, 0}}, {{120, 0}}},
        {"mirrored",
         [](ui::Image& i) {
             // A negative scale turns the corners' winding round; the image must still be drawn,
             // to both ends.
             i.Rect().SetLocalScale({-1, 1, 1});
         },
         {{180, 0}, {-180, 0}},
         {}},
        {"scaled down on y",
         [](ui::Image& i) {
             i.Rect().SetLocalScale({1, 0.5f, 1});
         },
         {{0, 20}},
         {{0, 40}}},
        {"half filled from the left",
         [](ui::Image& i) {
             i.SetType(ui::ImageType::Filled);
             i.SetFillMethod(ui::FillMethod::Horizontal);
             i.SetFillAmount(0.5f);
         },
         {{-100, 0}},
         {{100, 0}}},
        {"a quarter of a radial fill from the bottom",
         [](ui::Image& i) {
             i.SetType(ui::ImageType::Filled);
             // Method and origin are not set, so this row relies on the defaults sweeping
             // clockwise from the bottom, which fills the lower left quarter first.
             i.SetFillAmount(0.25f);
         },
         {{-100, -30}},
         {{100, -30}, {-100, 30}}},
        {"rounded to a capsule", [](ui::Image& i) { i.SetCornerRadius(50); }, {{0, 45}, {-150, 0}}, {{-196, 46}}},
        {"rounded and filled half way: the rounded shape's left half",
         [](ui::Image& i) {
             // The left end is a half circle of radius 50 about {-150, 0}. {-196, 46} is 65 away
             // from there and cut by the rounding, while {20, 0} is cut by the fill.
             i.SetCornerRadius(50);
             i.SetType(ui::ImageType::Filled);
             i.SetFillMethod(ui::FillMethod::Horizontal);
             i.SetFillAmount(0.5f);
         },
         {{-150, 0}, {-20, 45}},
         {{-196, 46}, {20, 0}}},
    };
    for (const Case& c : cases) {
        engine::Node& node = Place(canvas, "Box", kCentre, {400, 100});
        auto& image = node.AddComponent<ui::Image>();
        c.setup(image);
        auto shot = Frame();
        for (Vec2 at : c.covered) {
            EXPECT_TRUE(IsWhite(shot->At(kCentre + at))) << c.name << " at " << at.x << "," << at.y;
        }
        for (Vec2 at : c.uncovered) {
            EXPECT_TRUE(IsBackground(shot->At(kCentre + at))) << c.name << " at " << at.x << "," << at.y;
        }
        // The next case uses the same spot, so the box has to be gone before the next frame is
        // drawn.
        engine::DestroyImmediate(node);
    }
}

TEST_F(SdlRendererTests, CanvasGroupAlphaAndCanvasOrderAreHonoured) {
    Open();
    auto& faded = Place(canvas, "Faded", {400, 540}, {200, 200});
    faded.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    faded.AddComponent<ui::Image>();

    engine::Node& front = driver.GetEngine().CreateRoot("Front");
    front.Rect().Stretch();
    front.AddComponent<ui::Canvas>().SetSortingOrder(5);
    Place(front, "Red", {1400, 540}, {200, 200}).AddComponent<ui::Image>().SetColor({1, 0, 0, 1});
    engine::Node& back = driver.GetEngine().CreateRoot("Back"); // later in the world, but lower in order
    back.Rect().Stretch();
    Place(back, "Green", {1400, 540}, {300, 300}).AddComponent<ui::Image>().SetColor({0, 1, 0, 1});
    auto shot = Frame();

    // White at half strength over the background, worked out per channel: 136, 139, 144.
    Rgba half{(18 + 255) / 2, (23 + 255) / 2, (33 + 255) / 2, 255};
    EXPECT_TRUE(shot->At({400, 540}).Near(half, 3));
    EXPECT_TRUE(shot->At({1400, 540}).Near({255, 0, 0, 255}));
    // 130 units above the centre lies beyond the red square's 100 but within the green one's 150.
    // It shows that the green was drawn and merely covered, not left out.
    EXPECT_TRUE(shot->At({1400, 670}).Near({0, 255, 0, 255}));
}

TEST_F(SdlRendererTests, PolylinesAndRichTextColoursAreDrawn) {
    Open();
    auto& line = Place(canvas, "PayLine", kCentre, {10, 10}).AddComponent<ui::Polyline>();
    // The points are offsets from the node and may reach far outside its 10 by 10 rectangle.
    line.SetPoints({{-400, -200}, {0, 0}, {400, -200}});
    line.SetThickness(12);
    line.SetColor({0, 0, 1, 1});
    AddText("<color=#ff0000>ĐỎ ĐỎ</color>", {kCentre.x, 900}, {800, 120});
    auto shot = Frame();

    // The middle of the first segment. Its mirror image 100 above the centre must stay empty,
    // which would fail if y were turned over.
    EXPECT_TRUE(shot->At({kCentre.x - 200, kCentre.y - 100}).Near({0, 0, 255, 255}, 40));
    EXPECT_TRUE(IsBackground(shot->At({kCentre.x - 200, kCentre.y + 100})));
    EXPECT_GT(shot->Count({kCentre.x - 400, 840, 800, 120}, IsRed), 200);
    EXPECT_EQ(shot->Count({kCentre.x - 400, 840, 800, 120}, IsWhite), 0);
}

TEST_F(SdlRendererTests, RealFontMetricsAreInstalledWhileTheRendererLives) {
    auto& label = AddText("Xin chào", kCentre, {400, 100});
    float headless = label.PreferredWidth();
    // Without a renderer a width is estimated as 0.55 of the font size per character. "Xin chào"
    // counts as 8 characters although it takes 9 bytes in UTF-8.
    EXPECT_FLOAT_EQ(headless, 8 * 0.55f * 48);
    Open();
    // The label was measured before the renderer came, so its earlier width must not be kept.
    // Destroying the renderer must bring the estimate back.
    float real = label.PreferredWidth();
    EXPECT_NE(real, headless);
    EXPECT_GT(real, 100);
    renderer.reset();
    EXPECT_FLOAT_EQ(label.PreferredWidth(), headless);
}

TEST_F(SdlRendererTests, WindowEventsBecomeEngineInputWithYUpwards) {
    Open();
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 40;
    push(down);
    SDL_Event fromTouch = down; // SDL's copy of a touch as a mouse press
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    // Dropped by the renderer, since the finger event reports the same kind of touch itself; that
    // is why only two pointer events are expected below.
    push(fromTouch);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 * 960 = 480 and 0.25 * 540 = 135
    // from the top.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    push(finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ư");
    push(text);

    EXPECT_TRUE(renderer->PollEvents());
    auto& input = driver.GetEngine().Service<engine::InputQueue>();
    auto pointers = input.TakePointerEvents();
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].action, engine::PointerAction::Down);
    // SDL counts y from the top and the engine from the bottom, so 40 becomes 500.
    EXPECT_EQ(pointers[0].screenPosition, Vec2(100, 540 - 40));
    EXPECT_EQ(pointers[1].screenPosition, Vec2(480, 540 - 135));
    EXPECT_EQ(input.TakeText(), "ư");
    // Key state is read after a frame has run, unlike the pointer events and text taken straight
    // from the queue. Android's back key arrives as Escape.
    driver.Frames(1);
    EXPECT_TRUE(input.GetKey(engine::Key::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // A false result is how the caller learns that the window was asked to close.
    EXPECT_FALSE(renderer->PollEvents());
}

TEST_F(SdlRendererTests, WithoutADisplayTheRendererDrawsOffscreen) {
    // Must be set before the renderer is made, because SDL reads it when its video part starts.
    storetest::ScopedEnv driverName("SDL_VIDEODRIVER", "dummy");
    renderer = std::make_unique<render::SdlRenderer>(driver.GetEngine());
    EXPECT_FALSE(renderer->HasWindow());
    // The size comes from the renderer's defaults here, not from the fixture's 960 × 540. The
    // canvas scale is then 2/3, so kCentre still falls on the middle of the picture, at x = 640.
    EXPECT_EQ(driver.GetEngine().ScreenSize(), Vec2(1280, 720));
    Place(canvas, "Box", kCentre, {100, 100}).AddComponent<ui::Image>();
    auto shot = Frame();
    EXPECT_EQ(shot->Width(), 1280);
    EXPECT_TRUE(IsWhite(shot->At(kCentre)));
}

} // namespace
