/*
 * Takes one set of settings through a whole run and turns the outcome into an exit code: 2 for a
 * refused server address, 1 when no renderer can be made or the screenshot fails, 0 otherwise.
 * Process-wide state is set up first, then the engine and the pictures registered on it, then the
 * renderer. The first scene loads only once all of these stand, and the frame loop then holds
 * control until the run ends.
 */
#include "app/App.h"

#include "app/FrameLoop.h"
#include "app/QuickPlayOnStart.h"
#include "app/Registration.h"
#include "app/StartScene.h"
#include "app/StartupSteps.h"
#include "games/cards/CardFacePainter.h"
#include "games/dice/baucua/BauCuaPictures.h"
#include "games/dice/taixiu/TaiXiuPictures.h"
#include "games/dice/xocdia/XocDiaPainter.h"
#include "lobby/social/ChartControlPrefab.h"
#include "lobby/social/ChatEmojiPainter.h"
#include "lobby/social/MailIconPainter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/Settings.h"
#include "platform/ui/WidgetServices.h"
#include "shell/overlay/AvatarPainter.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace app {
namespace {

std::unique_ptr<render::Renderer> MakeRenderer(engine::Engine& engine, const AppSettings& settings) {
    if (settings.headless) {
        return std::make_unique<render::HeadlessRenderer>();
    }
    render::SdlRendererOptions options;
    options.title = "Casino";
    return std::make_unique<render::SdlRenderer>(engine, options);
}

bool WriteScreenshot(render::Renderer& renderer, const std::string& path) {
    if (!renderer.Screenshot(path)) {
        return false;
    }
    // With an error code passed in, a failed lookup of the absolute path does not throw; the path
    // is then printed as it was given.
    std::error_code ec;
    std::filesystem::path written = std::filesystem::absolute(path, ec);
    std::cout << "Screenshot written to " << (ec ? path : written.string()) << std::endl;
    return true;
}

} // namespace

int RunApp(const AppSettings& settings) {
    // Comes first, so that whatever reads AppSettings::Current() during the steps below sees this
    // run's values.
    AppSettings::SetCurrent(settings);
    if (!UseServerAddress(settings)) {
        return 2;
    }
    // Must come before StartAnalyticsSession(), which counts the session in this store.
    store::Settings::OpenDefault();
    store::CredentialStore::Instance(); // its look for a Secret Service starts now, off the main thread
    StartAnalyticsSession();
    engine::Resources::SetAssetsRoot(settings.assetsDir);
    RegisterScenesAndPrefabs();
    RegisterServiceTemplates();
    ChooseTableScenes(settings);

    engine::Engine engine;
    ui::StartWidgetServices(engine);
    cards::RegisterCardFaces(engine);
    games::dice::baucua::RegisterBauCuaPictures(engine);
    games::dice::taixiu::RegisterTaiXiuPictures(engine);
    games::dice::xocdia::RegisterXocDiaPictures(engine);
    shell::RegisterAvatarPictures(engine);
    lobby::RegisterChatEmoji(engine);
    lobby::RegisterChartPictures(engine);
    lobby::RegisterMailIcons(engine);
    // Declared after the engine, so an early return also destroys it before the engine that the
    // SDL renderer refers to.
    std::unique_ptr<render::Renderer> renderer;
    try {
        renderer = MakeRenderer(engine, settings);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Cannot draw: ") + e.what());
        return 1;
    }
    if (!renderer->HasWindow() && !settings.headless) {
        engine::Log::Info("No display: drawing offscreen");
    }
    ChooseSoundDevice(settings, *renderer);
    engine.Scenes().LoadSceneNow(kStartScene);
    if (settings.quickPlay) {
        PressQuickPlayOnce(engine);
    }

    RunFrameLoop(engine, *renderer, {settings.frames, settings.seconds});

    // An empty path counts as success without writing anything. The renderer has to live until
    // here, since it takes the picture.
    bool ok = settings.screenshot.empty() || WriteScreenshot(*renderer, settings.screenshot);
    renderer.reset();
    return ok ? 0 : 1;
}

} // namespace app
