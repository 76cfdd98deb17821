#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "platform/testing/TestDriver.h"
#include "tests/platform/store/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace rendertest {

// One pixel of a screenshot.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool Near(const Rgba& o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

// A PNG read back with SDL_image, addressed in canvas units (y up) of the engine that drew it.
class Screenshot {
public:
    Screenshot(const std::string& path, float canvasScale) : scale_(canvasScale) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
        }
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    Rgba Pixel(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel under a canvas point.
    Rgba At(engine::Vec2 canvas) const {
        return Pixel(static_cast<int>(canvas.x * scale_), static_cast<int>(Height() - 1 - canvas.y * scale_));
    }
    // How many pixels of a canvas rectangle pass a test.
    int Count(const engine::Rect& canvas, const std::function<bool(Rgba)>& test) const {
        int x0 = static_cast<int>(canvas.x * scale_), x1 = static_cast<int>(canvas.XMax() * scale_);
        int y0 = static_cast<int>(Height() - canvas.YMax() * scale_),
            y1 = static_cast<int>(Height() - canvas.y * scale_);
        int count = 0;
        for (int y = std::max(0, y0); y < std::min(Height(), y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(Width(), x1); ++x) {
                count += test(Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    SDL_Surface* surface_ = nullptr;
    float scale_;
};

// A screen of a fixture's engine drawn offscreen at 1280 × 720 by the real renderer. With CASINO_SCREENSHOT_DIR
// set, every frame it draws is also kept there, under its name, to be looked at.
class ScreenDrawer {
public:
    explicit ScreenDrawer(engine::TestDriver& driver) : driver_(driver) {
        render::SdlRendererOptions options;
        options.width = 1280;
        options.height = 720;
        options.offscreen = true;
        renderer_ = std::make_unique<render::SdlRenderer>(driver.GetEngine(), options);
    }

    // Runs two frames and reads what the last one drew.
    std::unique_ptr<Screenshot> Draw(const std::string& name) {
        driver_.Frames(2);
        std::string path = (folder_.Path() / name).string();
        if (!renderer_->Screenshot(path)) {
            throw std::runtime_error("no screenshot");
        }
        if (const char* keep = std::getenv("CASINO_SCREENSHOT_DIR")) {
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return std::make_unique<Screenshot>(path, driver_.GetEngine().CanvasScale());
    }

private:
    engine::TestDriver& driver_;
    storetest::TempFolder folder_;
    std::unique_ptr<render::SdlRenderer> renderer_;
};

// A headless engine drawn by an offscreen SDL renderer of 960 × 540 pixels (half the reference canvas), with an
// assets folder of its own.
class RenderFixture : public testing::Test {
protected:
    RenderFixture() : previousAssets_(engine::Resources::AssetsRoot()) {
        engine::Resources::SetAssetsRoot(assets.Path().string());
        canvas.Rect().Stretch();
    }
    ~RenderFixture() override {
        renderer.reset();
        engine::Resources::SetAssetsRoot(previousAssets_);
    }

    void Open() {
        render::SdlRendererOptions options;
        options.width = 960;
        options.height = 540;
        options.offscreen = true;
        renderer = std::make_unique<render::SdlRenderer>(driver.GetEngine(), options);
    }

    // Runs a frame and reads what it drew.
    std::unique_ptr<Screenshot> Frame() {
        driver.Frames(1);
        std::string path = assets.File("frame.png");
        if (!renderer->Screenshot(path)) {
            throw std::runtime_error("no screenshot");
        }
        return std::make_unique<Screenshot>(path, driver.GetEngine().CanvasScale());
    }

    // A node of the given size centred on a canvas point.
    engine::Node& Place(engine::Node& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
        engine::Node& node = parent.CreateChild(name);
        node.Rect().SetSizeDelta(size);
        node.Rect().SetWorldPosition({centre.x, centre.y, 0});
        return node;
    }

    static bool IsBackground(Rgba p) { return p.Near(Background(), 2); }
    static Rgba Background() { return {18, 23, 33, 255}; }

    storetest::TempFolder assets;
    engine::TestDriver driver;
    engine::Node& canvas = driver.GetEngine().CreateRoot("Canvas");
    std::unique_ptr<render::SdlRenderer> renderer;

private:
    std::string previousAssets_;
};

} // namespace rendertest
