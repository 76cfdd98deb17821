/*
 * Drives the first scene from its load to the sign-in popup. Awake hooks the engine's scene-loaded
 * signal; the handler empties the bar and starts a coroutine that spreads the service
 * initialisation over several frames, so the bar can redraw between steps. The coroutine runs
 * until `progress` reaches 1, then swaps the loading panel for the popup. A separate entry point,
 * guarded by `loadRequested`, asks the scene loader for the next scene.
 */
#include "shell/scenes/SceneLoadData.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/Settings.h"
#include "platform/ui/Image.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SignInPopup.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"

namespace shell {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// How many bar steps the start-up spends before its services.
constexpr int kLeadSteps = 5;

} // namespace

void SceneLoadData::Awake() {
    engine::Engine& world = engine::Engine::Current();
    world.Service<engine::InputQueue>().SetMultiTouchEnabled(false);
    engine::Application::SetRunInBackground(true);
    engine::Log::SetDebugEnabled(kDebugBuild);
    // The scene name carried by the signal is ignored, so whichever scene is reported starts the
    // sequence.
    world.Scenes().sceneLoaded.Connect(*this, [this](const std::string&) { OnSceneLoaded(); });
}

void SceneLoadData::Start() {
    loadRequested = false;
    if (loginScreen) {
        loginScreen->GetNode().SetActive(false);
    }
}

void SceneLoadData::OnSceneLoaded() {
    if (loadingPanel) {
        loadingPanel->SetActive(true);
    }
    progress = 0;
    if (sliderLoading) {
        sliderLoading->SetFillAmount(0);
    }
    StartRoutine(RunStartUp());
}

engine::Routine SceneLoadData::RunStartUp() {
    // Lets a frame pass with the emptied bar before the first step.
    co_await engine::NextFrame{};
    for (int step = 1; step <= kLeadSteps; ++step) {
        AdvanceBar();
        // The last lead step does not wait: GameManager's Init follows in the same frame, which
        // takes the bar from 0.2 through 0.25 to 0.3.
        if (step < kLeadSteps) {
            co_await engine::NextFrame{};
        }
    }
    GameManager::Instance()->Init();
    AdvanceBar();
    co_await engine::NextFrame{};
    LanguageManager::Instance()->InitLanguageAtSceneLoadData();
    AdvanceBar();
    co_await engine::NextFrame{};
    PopupManager::Instance()->Init();
    AdvanceBar();
    co_await engine::NextFrame{};
    SoundNewManager::Instance()->Init();
    AdvanceBar();
    co_await engine::NextFrame{};
    QJSceneManager::SceneManager::Instance()->Init();
    AdvanceBar();
    co_await engine::NextFrame{};

    // Five lead steps and five service steps have been made by now: 10 * 0.05 = 0.5.
    co_await engine::NextFrame{}; // a frame with the bar at half
    // Twenty steps of 0.05 in single precision come to 1.0000001, so the tenth one here ends the loop.
    while (true) {
        AdvanceBar();
        if (progress >= 1) {
            break;
        }
        co_await engine::NextFrame{};
    }

    if (loadingPanel) {
        loadingPanel->SetActive(false);
    }
    if (SignInPopup* signIn = loginScreen.Get()) {
        signIn->GetNode().SetActive(true);
        signIn->Show();
    }
    ApplyFirstRunRule();
}

void SceneLoadData::AdvanceBar() {
    // The last step may land slightly above 1; from then on the bar stays put until OnSceneLoaded
    // sets `progress` back to 0.
    if (progress < 1) {
        progress += kBarStep;
        if (sliderLoading) {
            sliderLoading->SetFillAmount(progress);
        }
    }
}

void SceneLoadData::ApplyFirstRunRule() {
    store::Settings& settings = store::Settings::Instance();
    bool firstRun = settings.GetInt(kFirstTimeKey, 0) == 0;
    GameManager::Instance()->isFirstGame = firstRun;
    if (firstRun) {
        settings.SetInt(kFirstTimeKey, 1);
    }
}

void SceneLoadData::LoadTapToScence() {
    if (loadRequested) {
        return;
    }
    // Set before the load is requested, so a second tap returns early.
    loadRequested = true;
    ApplyFirstRunRule();
    QJSceneManager::SceneManager::Instance()->LoadScene(nameNextScene, true);
}

} // namespace shell
