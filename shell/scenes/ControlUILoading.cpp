#include "shell/scenes/ControlUILoading.h"

#include "core/util/GameTextHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/l10n/Localize.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/SceneManager.h"

namespace shell {

void ControlUILoading::Awake() {
    core::GameTextHelper::ResetTimeScale();
    if (ui::Text* tip = tipLabel.Get()) {
        tip->SetText(textShow);
    }
    if (showOnAwake && bgImg) {
        bgImg->GetNode().SetActive(true);
    }
}

void ControlUILoading::TurnOnLoading(const std::string& sceneName) {
    ShowBackground();
    ShowTip();
    StopAllRoutines();
    StartRoutine(LoadAfterDelay(sceneName));
}

void ControlUILoading::ShowBackground() {
    ui::Image* background = bgImg.Get();
    if (!background) {
        return;
    }
    if (!bgArray.empty()) {
        background->SetColor(bgArray[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bgArray.size())))]);
    }
    background->GetNode().SetActive(true);
}

void ControlUILoading::ShowTip() {
    ui::Text* tip = tipLabel.Get();
    if (!tip) {
        return;
    }
    auto gameManager = GameManager::Instance();
    if (gameManager && gameManager->isFirstGame) {
        tip->SetEnabled(false);
        return;
    }
    int n = engine::Random::Range(0, tipCount);
    textShow = Localize::GetLocalizedString(std::string(kTipKeyPrefix) + std::to_string(n));
    tip->SetText(textShow);
    tip->SetEnabled(true);
}

engine::Routine ControlUILoading::LoadAfterDelay(std::string sceneName) {
    for (const auto& fade : fadeInOutObjArray) {
        if (fade && fade->Id() == kFadeTweenId) {
            fade->Restart();
        }
    }
    co_await engine::Seconds{kWaitSeconds};
    if (sceneName.empty()) {
        co_return;
    }
    StartRoutine(LoadSceneAsyncRoutine(sceneName));
    // Shown while the target is still loading: the overlay's button is back as soon as the new scene is.
    if (auto* loader = engine::FindObjectOfType<QJSceneManager::SceneManager>(true)) {
        loader->ShowMiniGameButtonIfHidden();
    }
}

engine::Routine ControlUILoading::LoadSceneAsyncRoutine(std::string sceneName) {
    auto load = engine::Scenes::LoadAsync(sceneName);
    auto done = [load] { return load->isDone; };
    co_await engine::Until(done);
}

} // namespace shell
