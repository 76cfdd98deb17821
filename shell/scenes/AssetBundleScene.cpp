#include "shell/scenes/AssetBundleScene.h"

#include "platform/engine/Application.h"

namespace shell {

void AssetBundleScene::Start() {
    engine::Application::SetScreenNeverSleeps(true);
}

} // namespace shell
