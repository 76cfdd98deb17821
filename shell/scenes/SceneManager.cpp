/*
 * Switches scenes on request, checking the target against `listScene` and preparing music and
 * routines before the engine load is queued. The loading-screen path passes the target on through
 * NewLoading, while the direct path loads it at once.
 */
#include "shell/scenes/SceneManager.h"

#include "platform/engine/SceneManager.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/NewLoading.h"
#include "shell/sound/SoundNewManager.h"

#include <string>

namespace shell::QJSceneManager {

void SceneManager::LoadScene(SceneId id, bool withLoading) {
    LastScene = CurrentScene;
    if (engine::Node* button = miniGameButton.Get()) {
        button->SetActive(false);
    }
    const SceneData* entry = EntryOf(id);
    if (!entry) {
        return; // the button stays hidden until a later load shows it
    }
    if (auto gameManager = GameManager::Instance()) {
        gameManager->StopAllRoutines();
    }
    // Only records the clip for later use; the track now playing is not touched.
    SoundNewManager::SetBgmAudio(entry->bgmAudio);

    std::string target(SceneName(id));
    if (!withLoading) {
        engine::Scenes::Load(target);
        ShowMiniGameButtonIfHidden();
        return;
    }
    // The target is named before the loading scene is requested, so it is in place when that scene
    // starts.
    NewLoading::SetSceneName(target);
    engine::Scenes::Load(std::string(kLoadingSceneName));
    CurrentScene = std::string(kLoadingSceneName);
}

// The first match wins. The pointer leads into `listScene`, so changing that list can invalidate
// it.
const SceneData* SceneManager::EntryOf(SceneId id) const {
    for (const SceneData& entry : listScene) {
        if (entry.nameScene == id) {
            return &entry;
        }
    }
    return nullptr;
}

void SceneManager::ShowMiniGameButtonIfHidden() {
    engine::Node* button = miniGameButton.Get();
    if (button && !button->ActiveSelf()) {
        button->SetActive(true);
    }
}

} // namespace shell::QJSceneManager
