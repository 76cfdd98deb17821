#include "lobby/lobby/LobbyScene.h"

#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneLook.h"
#include "shell/scenes/SceneMain.h"
#include "shell/ui/PanelUGUIControl.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace lobby {
namespace {

void BuildLobbyScene(engine::SceneBuilder& scene) {
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<shell::CanvasHelper>();
    auto& root = canvas.AddComponent<shell::SceneMain>();
    shell::look::Backdrop(canvas, "Background", shell::look::kFelt);

    engine::Node& menuNode = canvas.CreateChild("MainMenuCanvas");
    shell::prefab::Stretch(menuNode);
    auto& menu = menuNode.AddComponent<shell::MainMenuCanvas>();
    auto& panels = menuNode.AddComponent<shell::PanelUGUIControl>();
    panels.mainMenuCanvas = &menuNode;
    menu.screenControl = &panels;
    root.mainMenuCanvas = &menu;
}

} // namespace

void RegisterLobbyScene() {
    engine::SceneManager::Register(std::string(shell::SceneName(shell::SceneId::Lobby)), BuildLobbyScene);
}

} // namespace lobby
