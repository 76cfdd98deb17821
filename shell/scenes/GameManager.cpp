#include "shell/scenes/GameManager.h"

#include "core/util/GameTextHelper.h"
#include "platform/engine/Application.h"

namespace shell {

void GameManager::Awake() {
    engine::Node* debugObject = debug.Get();
    if (isTest && debugObject && !debugObject->ActiveSelf()) {
        debugObject->SetActive(true);
    }
}

void GameManager::Start() {
    engine::Application::SetScreenNeverSleeps(true);
    core::GameTextHelper::SetTargetFrameRate(kTargetFrameRate);
}

} // namespace shell
