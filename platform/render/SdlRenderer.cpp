/*
 * Owns the SDL window or offscreen surface, its renderer and the drawing helpers, and connects
 * them to the engine. Construction tries a window first, falls back to a surface in memory, and
 * then Prepare builds the helpers and hooks DrawFrame into the engine's Draw step. After that the
 * engine's tick does the drawing, Present shows the result, and PollEvents feeds input and passes
 * on new sizes. The engine is held by reference and must outlive this object, whose destructor
 * still reaches its services.
 */
#include "platform/render/SdlRenderer.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/net/ImageDownloader.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlInput.h"
#include "platform/render/SdlSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpritePainters.h"
#include "platform/render/TextTextures.h"
#include "platform/render/TtfFontMetrics.h"
#include "platform/store/Device.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Sprites.h"

#include <SDL_image.h>

#include <stdexcept>

namespace render {
namespace {

constexpr engine::Color kBackground{0.07f, 0.09f, 0.13f, 1};

} // namespace

// The order of the members matters. They are built from the top, so fonts can use sdl and metrics
// can use fonts. They are destroyed from the bottom, so the hook and the drawer go before the
// helpers they use, those before the renderer, and the renderer before the window or surface it
// draws on.
struct SdlRenderer::Impl {
    Impl(engine::Engine& engine, const SdlRendererOptions& options);
    ~Impl();

    void OpenWindow(const SdlRendererOptions& options);
    void OpenOffscreen(const SdlRendererOptions& options);
    void Prepare();
    engine::Vec2 OutputSize() const;
    engine::Vec2 WindowSize() const;
    void ApplyScreenSize();
    void ApplyScreenSaver();
    void DrawFrame();
    bool Screenshot(const std::string& path);

    engine::Engine& engine;
    std::shared_ptr<SdlSystem> sdl;
    WindowPtr window;
    SurfacePtr surface; // the picture drawn into when there is no window
    RendererPtr renderer;
    std::shared_ptr<FontLibrary> fonts;
    TtfFontMetrics metrics;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<TextTextures> texts;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<FrameDrawer> drawer;
    SdlInput input;
    engine::Connection drawHook;
};

SdlRenderer::Impl::Impl(engine::Engine& engine_, const SdlRendererOptions& options)
    : engine(engine_), sdl(SdlSystem::Start(!options.offscreen && SdlSystem::DisplayAvailable())),
      fonts(std::make_shared<FontLibrary>(sdl, FontLibrary::DefaultFolders(engine::Resources::AssetsRoot()))),
      metrics(fonts), input(engine_) {
    // SDL reads this hint as a texture is created, so it must be set before any picture is loaded.
    // The value 1 asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (sdl->HasVideo()) {
        OpenWindow(options);
    }
    // Covers a start without video as well as a failed OpenWindow, since both leave the renderer
    // empty.
    if (!renderer) {
        OpenOffscreen(options);
    }
    Prepare();
}

// Failure is not fatal here: it logs, leaves the renderer empty and lets the constructor go on to
// OpenOffscreen.
void SdlRenderer::Impl::OpenWindow(const SdlRendererOptions& options) {
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        engine::Log::Warning(std::string("No window: ") + SDL_GetError() + "; drawing offscreen");
        return;
    }
    // Vertical sync is fixed when the renderer is created; a count changed later has no effect on
    // it.
    const Uint32 vsync = engine.GetClock().vSyncCount > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
    }
    if (!renderer) {
        engine::Log::Warning(std::string("No renderer for the window: ") + SDL_GetError() + "; drawing offscreen");
        // Without this, HasWindow would report a window and WindowSize would measure it while the
        // frames go to the surface.
        window.reset();
        return;
    }
    float dpi = 0;
    // The value asked for is the diagonal density. When the query fails or gives less than 1, the
    // device keeps the value it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0 && dpi >= 1) {
        store::Device::SetDpi(dpi);
    }
}

void SdlRenderer::Impl::OpenOffscreen(const SdlRendererOptions& options) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    if (!renderer) {
        // There is nothing further to fall back to. The throw comes before Prepare, so no engine
        // service holds anything of this object yet.
        throw std::runtime_error(std::string("cannot draw even offscreen: ") + SDL_GetError());
    }
    // Draw calls still run against the empty viewport but have no pixels to fill. OutputSize keeps
    // reporting the full surface, so layout is the same as in a run that rasterises.
    if (!options.rasterise) {
        SDL_Rect nowhere{0, 0, 0, 0};
        SDL_RenderSetViewport(renderer.get(), &nowhere);
    }
}

// Everything that needs the renderer: pictures, text textures, the font metrics and sizes the widgets read, the
// decoder of downloads, and the drawing hook.
void SdlRenderer::Impl::Prepare() {
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    sprites = std::make_unique<SpriteLibrary>(renderer.get(), engine.Service<ui::Sprites>(),
                                              engine::Resources::AssetsRoot() + "/Sprites");
    sprites->RegisterFolderSizes();
    texts = std::make_unique<TextTextures>(renderer.get(), *fonts);
    painter = std::make_unique<Painter>(renderer.get());
    drawer = std::make_unique<FrameDrawer>(*painter, *sprites, engine.Service<SpritePainters>(), *texts, metrics);
    // With no font loaded the engine keeps its present metrics. Otherwise it gets an object of its
    // own, which shares the font library with the metrics member used by the drawer.
    if (fonts->HasAnyFont()) {
        engine.Service<ui::Fonts>().SetMetrics(std::make_unique<TtfFontMetrics>(fonts));
    }
    engine.Service<net::ImageDownloader>().SetDecoder(
        [library = sprites.get()](const std::string& url, const std::vector<uint8_t>& bytes) {
            std::string name = DownloadedSpriteName(url);
            std::optional<ui::Sprite> sprite;
            if (auto size = library->AddFromBytes(name, bytes)) {
                sprite = ui::Sprite{name, *size};
            }
            return sprite;
        });
    // Done before the hook is added, so the engine knows its screen size by the first frame.
    ApplyScreenSize();
    drawHook = engine.AddFrameHook(engine::FrameStep::Draw, [this] { DrawFrame(); });
}

// This body runs before any member is destroyed, so the decoder is taken out while the sprite
// library it points to still exists.
SdlRenderer::Impl::~Impl() {
    engine.Service<net::ImageDownloader>().SetDecoder(nullptr);
    engine.Service<ui::Fonts>().SetMetrics(nullptr);
}

engine::Vec2 SdlRenderer::Impl::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Without a window both sizes are equal, which makes the pointer scaling in SdlInput come out as
// 1.
engine::Vec2 SdlRenderer::Impl::WindowSize() const {
    if (!window) {
        return OutputSize();
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Impl::ApplyScreenSize() {
    engine::Vec2 size = OutputSize();
    if (size.x < 1 || size.y < 1) {
        return; // a minimised window; the canvas keeps its last size
    }
    engine.SetScreenSize(size);
    // The safe area becomes the whole output again at each size change, replacing whatever was set
    // before.
    engine.Service<ui::SafeArea>().Set({0, 0, size.x, size.y});
    store::Device::SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// Runs at each poll, so the setting also takes effect when it is turned on after the start.
void SdlRenderer::Impl::ApplyScreenSaver() {
    // SDL holds the screen saver off by default; a desktop that allows it gets it held off here when asked.
    if (engine.Service<engine::ApplicationSettings>().screenNeverSleeps && SDL_IsScreenSaverEnabled()) {
        SDL_DisableScreenSaver();
    }
}

// Begin must come first, because the drawer's output depends on the size and scale it stores.
void SdlRenderer::Impl::DrawFrame() {
    painter->Begin(OutputSize(), engine.CanvasScale(), kBackground);
    drawer->Draw(engine);
    texts->EndFrame();
}

bool SdlRenderer::Impl::Screenshot(const std::string& path) {
    // The frame is drawn again because SDL does not keep the back buffer's contents after a
    // present, so reading it without drawing could give anything.
    DrawFrame();
    engine::Vec2 size = OutputSize();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    // The surface and the read use the same pixel format, so the rows land in it unconverted,
    // spaced by its pitch.
    if (!shot ||
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        engine::Log::Error(std::string("Cannot read the frame for a screenshot: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        engine::Log::Error("Cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

SdlRenderer::SdlRenderer(engine::Engine& engine, SdlRendererOptions options)
    : impl_(std::make_unique<Impl>(engine, options)) {}

SdlRenderer::~SdlRenderer() = default;

bool SdlRenderer::PollEvents() {
    impl_->ApplyScreenSaver();
    bool open = true;
    SDL_Event event;
    // The queue is drained even after a quit, so later events still reach the engine. Both sizes
    // are asked for anew with each event, since a resize changes how the following pointer
    // positions scale.
    while (SDL_PollEvent(&event)) {
        switch (impl_->input.Handle(event, impl_->WindowSize(), impl_->OutputSize())) {
        case SdlInput::Outcome::Quit:
            open = false;
            break;
        case SdlInput::Outcome::Resized:
            impl_->ApplyScreenSize();
            break;
        case SdlInput::Outcome::None:
            break;
        }
    }
    return open;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(impl_->renderer.get());
}

bool SdlRenderer::Screenshot(const std::string& path) {
    return impl_->Screenshot(path);
}

bool SdlRenderer::HasWindow() const {
    return impl_->window != nullptr;
}

// The same address gives the same name each time, so the sprite can be found again from its
// address alone. The prefix keeps it apart from a sprite named by the bare address: "a.png"
// becomes "remote:a.png".
std::string SdlRenderer::DownloadedSpriteName(const std::string& url) {
    return "remote:" + url;
}

} // namespace render
