#include "shell/scenes/NewLoading.h"

#include "platform/engine/Engine.h"
#include "shell/scenes/ControlUILoading.h"
#include "shell/scenes/SceneManager.h"

namespace shell {

void NewLoading::Start() {
    // Prefabs are code and the renderer keeps only the pictures still drawn, so there is nothing to release
    // before the next scene.
    if (ControlUILoading* view = loadingControl.Get()) {
        view->TurnOnLoading(sceneName);
    }
}

void NewLoading::OnDestroy() {
    // Only a loader that exists takes the name: this runs while scenes are torn down, where none is made anew.
    if (auto* loader = engine::FindObjectOfType<QJSceneManager::SceneManager>(true)) {
        loader->CurrentScene = sceneName;
    }
}

} // namespace shell
