#pragma once

#include "core/services/SingletonMonoDontDestroy.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "shell/scenes/SceneData.h"
#include "shell/scenes/SceneId.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell::QJSceneManager {

// The one scene loader of the run: every change of screen goes through LoadScene, either straight to the target
// or through the loading screen ("sceneLoading"), which waits 2 seconds and then loads the target in the
// background. Kept across scenes; made from the template "Managers/SceneManager". Main thread only.
//
//     QJSceneManager::SceneManager::Instance()->LoadScene(SceneId::Lobby, true);
class SceneManager : public core::SingletonMonoDontDestroy<SceneManager> {
public:
    static constexpr std::string_view kSingletonName = "SceneManager";
    static constexpr std::string_view kLoadingSceneName = "sceneLoading";

    // The scenes that may be loaded, with their music; a scene without an entry cannot be loaded.
    std::vector<SceneData> listScene;
    // The scene the loader believes is shown ("sceneLoading" while the loading screen is up); empty at start.
    std::string CurrentScene;
    // What CurrentScene was when the latest load was asked for.
    std::string LastScene;

    // The persistent overlay's mini-game button, set by the overlay when it is made (empty while there is no
    // overlay): every load hides it, and it is shown again once the target scene is on its way.
    engine::Ref<engine::Node> miniGameButton;

    // The start-up step: reaching the instance makes the service.
    void Init() {}

    // LastScene = CurrentScene, the mini-game button hidden; then, for a scene with an entry, the routines of the
    // game settings stopped and the scene's music set. Without the loading screen the target replaces the current
    // scene at the end of this frame and CurrentScene stays; with it "sceneLoading" does, and CurrentScene becomes
    // "sceneLoading" until the target has replaced it.
    void LoadScene(SceneId id, bool withLoading);

    // The entry of the scene; null when the list has none.
    const SceneData* EntryOf(SceneId id) const;

    // Shows the overlay's mini-game button when there is one and it is hidden.
    void ShowMiniGameButtonIfHidden();
};

} // namespace shell::QJSceneManager
