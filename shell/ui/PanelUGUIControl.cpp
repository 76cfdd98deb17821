/*
 * Moves the lobby between panels and remembers the way back. The opening methods find or load a
 * panel by its window type, push the current window onto that panel's own origin stack, close what
 * has to go and finish in OpenPanel, which sets currentWindow and originWindow. Going back follows
 * those origins in reverse. The two window fields mirror only the top of the history; the rest
 * lives in the panels, so both must change together and in the order used here.
 */
#include "shell/ui/PanelUGUIControl.h"

#include "core/util/GameTextHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "shell/ui/AnimatorUGUIPanel.h"
#include "shell/ui/PopupManager.h"

#include <exception>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace shell {
namespace {

bool ClosesItself(WindowType type) {
    return type == WindowType::TestingPopup || type == WindowType::LogPanel || type == WindowType::SettingPopup ||
           type == WindowType::FeedBackPopup;
}

} // namespace

PanelUGUIControl* PanelUGUIControl::Lobby() {
    return engine::FindObjectOfType<PanelUGUIControl>();
}

std::map<WindowType, engine::Ref<MainMenuUGUIBase>>& PanelUGUIControl::Registry() {
    if (!registryBuilt_) {
        // The scene's list is read once; panels made later enter the map through LoadPanel.
        registryBuilt_ = true;
        for (const engine::Ref<MainMenuUGUIBase>& panel : allPanelInMainMenu) {
            if (!panel) {
                continue;
            }
            if (!allController.emplace(panel->windowType, panel).second) {
                engine::Log::Error("Two panels of the lobby have the window type " + WindowTypeName(panel->windowType) +
                                   "; the first is kept");
            }
        }
    }
    return allController;
}

MainMenuUGUIBase* PanelUGUIControl::GetOrCreatePanel(WindowType type) {
    if (type == WindowType::None) {
        return nullptr;
    }
    auto& registry = Registry();
    auto found = registry.find(type);
    // An entry whose panel has been destroyed counts as missing, so the panel is loaded again and
    // its entry replaced.
    if (found != registry.end() && found->second) {
        MainMenuUGUIBase* panel = found->second.Get();
        // The lookup also switches the panel's object on, even when the caller only wants to close
        // it. GetControllerUI looks up without this effect.
        if (!panel->GetNode().ActiveInHierarchy()) {
            panel->GetNode().SetActive(true);
        }
        return panel;
    }
    return LoadPanel(type);
}

engine::Prefab PanelUGUIControl::TemplateOf(WindowType type) const {
    engine::Prefab match;
    for (const engine::Prefab& panelTemplate : allPanelMainMenuTemplates) {
        // A template's window type can only be read from a built tree, so each one is built and
        // thrown away. When several match, the last wins; when none does, the resource "UI/" plus
        // the type's name is tried.
        std::unique_ptr<engine::Node> tree = panelTemplate ? panelTemplate.Build() : nullptr;
        MainMenuUGUIBase* panel = tree ? tree->GetComponent<MainMenuUGUIBase>() : nullptr;
        if (panel && panel->windowType == type) {
            match = panelTemplate;
        }
    }
    if (!match) {
        match = engine::Resources::Load(core::GameTextHelper::SafeFormat("UI/{0}", WindowTypeName(type)));
    }
    return match;
}

MainMenuUGUIBase* PanelUGUIControl::LoadPanel(WindowType type) {
    try {
        engine::Prefab panelTemplate = TemplateOf(type);
        if (!panelTemplate) {
            return nullptr;
        }
        std::unique_ptr<engine::Node> tree = panelTemplate.Build();
        if (!tree || !tree->GetComponent<MainMenuUGUIBase>()) {
            engine::Log::Error("The panel template for " + WindowTypeName(type) + " holds no panel");
            return nullptr;
        }
        engine::Node& parent = mainMenuCanvas ? *mainMenuCanvas : GetNode();
        engine::Node& copy = parent.AddChild(std::move(tree));
        copy.Rect().SetLocalPosition({0, 0, 0}).SetSizeDelta({0, 0}).SetLocalScale({1, 1, 1});
        MainMenuUGUIBase* panel = copy.GetComponent<MainMenuUGUIBase>();
        // Animated panels start hidden, so whoever asked for one must activate it; OpenPanel does
        // so before calling Open.
        if (dynamic_cast<AnimatorUGUIPanel*>(panel)) {
            copy.SetActive(false);
        }
        // Assignment rather than emplace, which would keep the entry of a destroyed panel.
        Registry()[type] = panel;
        return panel;
    } catch (const std::exception& e) {
        // A failed build ends as null, the same result as a missing template, so callers have one
        // case to handle.
        engine::Log::Error("Cannot make the panel " + WindowTypeName(type) + ": " + e.what());
        return nullptr;
    }
}

void PanelUGUIControl::ClosePanel(MainMenuUGUIBase* panel, bool withoutAnimation) {
    if (!panel) {
        return;
    }
    if (withoutAnimation) {
        panel->CloseNotPlayAnimation();
    } else {
        panel->ClosePanelOnly();
    }
    panel->OnCustomClose();
}

void PanelUGUIControl::OpenPanel(MainMenuUGUIBase* panel, const BoxedValues& args) {
    if (!panel) {
        // A missing panel leaves no window current, so the next opening starts without an origin.
        currentWindow = WindowType::None;
        originWindow = WindowType::None;
        return;
    }
    panel->GetNode().SetActive(true);
    // Set before Open, so code run from there already sees this panel as current. The origin is
    // read after Open and so includes a change made to it there.
    currentWindow = panel->windowType;
    panel->Open();
    originWindow = panel->originPanelType();
    panel->OnCustomOpen(args);
}

MainMenuUGUIBase* PanelUGUIControl::PushOver(WindowType type, Action callback) {
    // Opening the current panel again is refused, which keeps it from becoming its own origin and
    // from stacking the callback twice.
    if (type == currentWindow) {
        return nullptr;
    }
    MainMenuUGUIBase* panel = GetOrCreatePanel(type);
    if (!panel) {
        engine::Log::Warning("No panel for " + WindowTypeName(type));
        return nullptr;
    }
    // An empty callback is pushed too, because a return to this panel through
    // CloseCurrentPopupAndOpenOrigin takes one entry off.
    panel->AddCallBack(std::move(callback));
    // From no panel at all this takes the panel's own top origin away instead.
    panel->SetOriginPanelType(currentWindow);
    return panel;
}

void PanelUGUIControl::CloseOpenPanelsWithoutAnimation() {
    // Closing can destroy panels or load new ones into the map, so the loop runs over a copy of
    // references, and those that have died are skipped.
    std::vector<engine::Ref<MainMenuUGUIBase>> registered;
    for (const auto& [type, panel] : Registry()) {
        registered.push_back(panel);
    }
    for (const engine::Ref<MainMenuUGUIBase>& panel : registered) {
        if (panel && panel->IsOpened()) {
            ClosePanel(panel.Get(), true);
        }
    }
}

void PanelUGUIControl::OpenPopupAndCloseParent(WindowType type, Action callback, const BoxedValues& args) {
    engine::Ref<MainMenuUGUIBase> panel = PushOver(type, std::move(callback));
    if (!panel) {
        return;
    }
    // PushOver leaves currentWindow alone, so this still names the parent. With None the lookup
    // gives null and ClosePanel does nothing.
    ClosePanel(GetOrCreatePanel(currentWindow), true);
    OpenPanel(panel.Get(), args);
}

void PanelUGUIControl::OpenPopupAndKeepParent(WindowType type, Action callback, const BoxedValues& args) {
    MainMenuUGUIBase* panel = GetOrCreatePanel(type);
    if (!panel) {
        engine::Log::Warning("No panel for " + WindowTypeName(type));
        return;
    }
    // Unlike PushOver, this allows the current panel to be opened again with new arguments; only
    // its origin and callback are left as they were.
    if (currentWindow != panel->windowType) {
        panel->AddCallBack(std::move(callback));
        panel->SetOriginPanelType(currentWindow);
    }
    OpenPanel(panel, args);
}

void PanelUGUIControl::OpenPopupAndCloseAllParentBefore(WindowType type, Action callback, const BoxedValues& args) {
    engine::Ref<MainMenuUGUIBase> panel = PushOver(type, std::move(callback));
    if (!panel) {
        return;
    }
    GetOrCreatePanel(currentWindow);
    CloseOpenPanelsWithoutAnimation();
    OpenPanel(panel.Get(), args);
}

void PanelUGUIControl::OpenPopupOnly(WindowType type, const BoxedValues& args) {
    // Neither an origin nor a callback is pushed, so going back from here uses whatever origin the
    // panel already had.
    OpenPanel(GetOrCreatePanel(type), args);
}

void PanelUGUIControl::CloseCurrentPopupAndOpenOrigin(const BoxedValues& args) {
    engine::Ref<MainMenuUGUIBase> current = GetOrCreatePanel(currentWindow);
    if (!current) {
        CloseOpenPanelsWithoutAnimation();
        return;
    }
    if (!current->CanClose()) {
        return;
    }
    // Looking the origin up shows its object again; its Open is not called.
    engine::Ref<MainMenuUGUIBase> origin = GetOrCreatePanel(originWindow);
    // The animation is skipped only when there is an origin that is not open. With no origin, or
    // with one kept open beneath, the panel closes through ClosePanelOnly.
    ClosePanel(current.Get(), origin && !origin->IsOpened());
    currentWindow = originWindow;
    if (!origin) {
        originWindow = WindowType::None;
        return;
    }
    // Must be read before OpenPanelParent, which pops that very entry. Say SettingPopup was opened
    // over MainScreen and FeedBackPopup over SettingPopup: closing FeedBackPopup makes
    // SettingPopup current and MainScreen the origin, and then SettingPopup's stack loses
    // MainScreen. In the other order the origin would come out as None.
    originWindow = origin->originPanelType();
    origin->OpenPanelParent(args);
    // Both window fields are settled by now, so an action that throws costs only a warning.
    try {
        origin->CallActionOpenParentAgain();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The action of the panel shown again failed: ") + e.what());
    }
}

void PanelUGUIControl::CloseToNonePopup() {
    // The origins may lead round to a panel closed earlier in the walk: the walk ends there.
    std::set<WindowType> closed;
    WindowType type = currentWindow;
    while (type != WindowType::None && closed.insert(type).second) {
        MainMenuUGUIBase* panel = GetOrCreatePanel(type);
        ClosePanel(panel, false);
        type = panel ? panel->originPanelType() : WindowType::None;
        // Kept in step with the walk, so the close hooks of the next panel find that panel
        // current.
        currentWindow = type;
    }
    currentWindow = WindowType::None;
}

void PanelUGUIControl::CloseToPopup(WindowType type) {
    CloseToNonePopup();
    OpenPanel(GetOrCreatePanel(type), {});
}

void PanelUGUIControl::BackGlobalWindow() {
    // These popups are left through their own Close, and the window fields are not touched here.
    if (ClosesItself(currentWindow)) {
        if (MainMenuUGUIBase* panel = GetOrCreatePanel(currentWindow)) {
            panel->Close();
        }
        return;
    }
    if (currentWindow == WindowType::MainScreen) {
        engine::Ref<PopupManager> popups = PopupManager::Instance();
        popups->CloseToastImmediate();
        popups->OpenNotification(
            kExitQuestion, [] { engine::QuitApplication(); }, NoticeType::YesNo);
        return;
    }
    // An origin of MainScreen or None falls through to a full opening of MainScreen, which calls
    // its Open; the way back through the origin would not.
    if (originWindow != WindowType::MainScreen && originWindow != WindowType::None) {
        CloseCurrentPopupAndOpenOrigin();
        return;
    }
    PopupManager::Instance()->CloseToastImmediate();
    OpenPopupAndCloseParent(WindowType::MainScreen);
}

void PanelUGUIControl::ShowPanel(WindowType type) {
    MainMenuUGUIBase* panel = GetOrCreatePanel(type);
    // Showing and hiding by type leave currentWindow and originWindow as they are, so they do not
    // affect the way back.
    if (panel && !panel->IsOpened()) {
        panel->OpenPanelOnly();
    }
}

void PanelUGUIControl::ShowCurrentPanel() {
    ShowPanel(currentWindow);
}

void PanelUGUIControl::HidePanel(WindowType type) {
    MainMenuUGUIBase* panel = GetOrCreatePanel(type);
    if (panel && panel->IsOpened()) {
        panel->ClosePanelOnly();
    }
}

void PanelUGUIControl::HideCurrentPanel() {
    if (MainMenuUGUIBase* panel = GetOrCreatePanel(currentWindow)) {
        panel->ClosePanelOnly();
    }
}

void PanelUGUIControl::HideForcePanelChildren() {
    // Both panels are looked up before either closes, and the references turn null if closing one
    // destroys the other.
    engine::Ref<MainMenuUGUIBase> current = GetOrCreatePanel(currentWindow);
    engine::Ref<MainMenuUGUIBase> origin = GetOrCreatePanel(originWindow);
    if (current) {
        current->CloseNotPlayAnimation();
    }
    if (origin) {
        origin->ClosePanelOnly();
    }
    currentWindow = WindowType::None;
    originWindow = WindowType::None;
}

void PanelUGUIControl::SetBackToOriginPanel() {
    currentWindow = originWindow;
    originWindow = WindowType::None;
}

bool PanelUGUIControl::isExistInScene(WindowType type) {
    return GetControllerUI(type) != nullptr;
}

MainMenuUGUIBase* PanelUGUIControl::GetControllerUI(WindowType type) {
    auto& registry = Registry();
    auto found = registry.find(type);
    // A type that was never registered and a panel since destroyed both give null; nothing is
    // loaded or activated.
    return found == registry.end() ? nullptr : found->second.Get();
}

} // namespace shell
