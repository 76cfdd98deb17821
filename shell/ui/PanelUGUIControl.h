#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "shell/ui/BoxedValues.h"
#include "shell/ui/MainMenuUGUIBase.h"
#include "shell/ui/WindowType.h"

#include <functional>
#include <map>
#include <vector>

namespace shell {

// The lobby's stack of full panels, beside the popups. A panel is found by its WindowType among the panels the
// scene holds, else made from the first template list or the resources at "UI/" + the type's name, and kept.
// Opening a panel over another records the other as its origin, so going back shows it again and runs the
// action the opener left. Lives with the lobby scene; main thread only.
class PanelUGUIControl : public engine::Component {
public:
    using Action = MainMenuUGUIBase::Action;

    static constexpr const char* kExitQuestion = "Bạn có muốn thoát game?";

    WindowType currentWindow = WindowType::None;
    WindowType originWindow = WindowType::None;
    // The panels that stand in the scene; registered by their type on first use.
    std::vector<engine::Ref<MainMenuUGUIBase>> allPanelInMainMenu;
    // Templates of panels made on first use; of several of one type the last wins.
    std::vector<engine::Prefab> allPanelMainMenuTemplates;
    // Where panels made from templates go: the lobby menu canvas; this object's own when not set.
    engine::Ref<engine::Node> mainMenuCanvas;
    // The registry by type, built from the scene's panels on first use and extended by the panels made since.
    std::map<WindowType, engine::Ref<MainMenuUGUIBase>> allController;

    // The panel stack of the loaded lobby, or null outside the lobby.
    static PanelUGUIControl* Lobby();

    // Opens the panel over the one in front, which is hidden without animation. Nothing when it is in front.
    void OpenPopupAndCloseParent(WindowType type, Action callback = {}, const BoxedValues& args = {});
    // Opens the panel and leaves the one in front shown.
    void OpenPopupAndKeepParent(WindowType type, Action callback = {}, const BoxedValues& args = {});
    // Hides every open panel without animation, then opens the panel.
    void OpenPopupAndCloseAllParentBefore(WindowType type, Action callback = {}, const BoxedValues& args = {});
    // Opens the panel without recording an origin.
    void OpenPopupOnly(WindowType type, const BoxedValues& args = {});
    // Closes the panel in front and shows its origin again, running the origin's top action.
    void CloseCurrentPopupAndOpenOrigin(const BoxedValues& args = {});
    // Closes the panel in front and then each origin in turn.
    void CloseToNonePopup();
    void CloseToPopup(WindowType type);
    // The back key in the lobby when no popup is in front.
    void BackGlobalWindow();

    void ShowPanel(WindowType type);
    void ShowCurrentPanel();
    void HidePanel(WindowType type);
    void HideCurrentPanel();
    void HideForcePanelChildren();
    void SetBackToOriginPanel();
    bool isExistInScene(WindowType type);
    MainMenuUGUIBase* GetControllerUI(WindowType type);

private:
    std::map<WindowType, engine::Ref<MainMenuUGUIBase>>& Registry();
    MainMenuUGUIBase* GetOrCreatePanel(WindowType type);
    MainMenuUGUIBase* LoadPanel(WindowType type);
    engine::Prefab TemplateOf(WindowType type) const;
    void ClosePanel(MainMenuUGUIBase* panel, bool withoutAnimation);
    void OpenPanel(MainMenuUGUIBase* panel, const BoxedValues& args);
    // Steps 1 to 3 of opening over the panel in front: null when the type is in front already or its panel can
    // be neither found nor made, which leaves everything as it was.
    MainMenuUGUIBase* PushOver(WindowType type, Action callback);
    void CloseOpenPanelsWithoutAnimation();

    bool registryBuilt_ = false;
};

} // namespace shell
