/*
 * Advances the driver's engine by two frames, has the renderer write the picture to a file in a
 * temporary folder, and returns that file opened as a screenshot whose pixels a test can count.
 */
#pragma once

#include "platform/render/SdlRenderer.h"
#include "platform/testing/TestDriver.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/store/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace socialtest {

// The screens of a test drawn offscreen at 1280 × 720 by the real renderer. With CASINO_SCREENSHOT_DIR set, each
// frame drawn is also kept there to be looked at.
class OffscreenShots {
public:
    explicit OffscreenShots(engine::TestDriver& driver) : driver_(driver) {
        render::SdlRendererOptions options;
        options.width = 1280;
        options.height = 720;
        options.offscreen = true;
        renderer_ = std::make_unique<render::SdlRenderer>(driver.GetEngine(), options);
    }

    std::unique_ptr<rendertest::Screenshot> Draw(const std::string& name) {
        driver_.Frames(2);
        std::string path = (folder_.Path() / name).string();
        if (!renderer_->Screenshot(path)) {
            throw std::runtime_error("no screenshot");
        }
        // copy_file creates no folders, so the folder named here must already exist or the call
        // throws. A picture of the same name from an earlier run is replaced.
        if (const char* keep = std::getenv("CASINO_SCREENSHOT_DIR")) {
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return std::make_unique<rendertest::Screenshot>(path, driver_.GetEngine().CanvasScale());
    }

private:
    engine::TestDriver& driver_;
    // Declared before the renderer, so it is destroyed after it: the folder outlasts what writes
    // into it.
    storetest::TempFolder folder_;
    std::unique_ptr<render::SdlRenderer> renderer_;
};

} // namespace socialtest
