/*
 * Assembles the lobby's node tree, links its components and registers the builder with the scene
 * manager under the Lobby scene's name. The canvas and its controllers come first, because the
 * part builders take the lobby controller and the menu by reference. The tip banner is built the
 * same way, with its widgets handed to its control at the end.
 */
#include "lobby/lobby/LobbyScene.h"

#include "lobby/lobby/EnterGameControl.h"
#include "lobby/lobby/LobbyControl.h"
#include "lobby/lobby/LobbyLook.h"
#include "lobby/lobby/LobbySceneParts.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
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

namespace prefab = shell::prefab;

void BuildLobbyScene(engine::SceneBuilder& scene) {
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<shell::CanvasHelper>();
    auto& root = canvas.AddComponent<shell::SceneMain>();
    auto& lobby = canvas.AddComponent<LobbyControl>();
    // The four slots exist before any part builder receives the controller.
    lobby.lobbyRtfListl.resize(4);
    // Created before the menu node, so as the earlier sibling it draws beneath the whole menu.
    shell::look::Backdrop(canvas, "Background", shell::look::kFelt);

    engine::Node& menuNode = canvas.CreateChild("MainMenuCanvas");
    prefab::Stretch(menuNode);
    auto& menu = menuNode.AddComponent<shell::MainMenuCanvas>();
    auto& panels = menuNode.AddComponent<shell::PanelUGUIControl>();
    // The panel stack holds the menu's node, while the root below holds the menu component,
    // although both fields have the same name.
    panels.mainMenuCanvas = &menuNode;
    menu.screenControl = &panels;
    root.mainMenuCanvas = &menu;

    // Later siblings draw on top: the bars over the game menu, the panels the stack opens over everything.
    BuildGameMenu(menuNode, lobby, menu);
    BuildTicker(menuNode, lobby);
    BuildBottomBar(menuNode, lobby, menu);
    BuildTopBar(menuNode, lobby, menu);
    BuildTipBanner(menuNode);
}

} // namespace

void BuildTipBanner(engine::Node& parent) {
    engine::Node& node = parent.CreateChild("EnterGameControl");
    prefab::Place(node, {330, -300}, {1200, 600});
    auto& tips = node.AddComponent<EnterGameControl>();
    tips.etgColors = {look::kClear, look::kClear, engine::Color::Rgba8(70, 8, 12, 210)};

    // The strip starts clear and comes before the banner node, so the tip text draws over it. Its
    // radius of 42 is half its height of 84, which gives round ends.
    ui::Image& image = prefab::Image(node, "BannerImage", look::kClear);
    prefab::Place(image, {0, 250}, {1180, 84});
    image.SetCornerRadius(42);
    image.SetRaycastTarget(false);

    engine::Node& banner = node.CreateChild("Banner");
    prefab::Place(banner, EnterGameControl::kRestPosition, {1000, 70});
    ui::Text& line = prefab::Text(banner, "TipText", "", 28, look::kCream);
    prefab::Stretch(line);
    // The line and its parent both start inactive, so showing a tip takes activating both.
    line.GetNode().SetActive(false);
    banner.SetActive(false);

    tips.etgImgs = {image};
    tips.etgRtfs = {banner};
    tips.txts = {line};
}

void RegisterLobbyScene() {
    engine::SceneManager::Register(std::string(shell::SceneName(shell::SceneId::Lobby)), BuildLobbyScene);
}

} // namespace lobby
