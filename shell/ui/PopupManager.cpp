/*
 * Keeps a map from PopupType to popup and routes the show, hide and close calls through it. Awake
 * fills the map from the template lists, and OnEnable hides the manager's own panels, which are
 * not in the map. Whatever is shown is raised by becoming the last sibling, and popups and dialogs
 * also record their type in currentPopup. The toast and the child dialog wait in routines, so the
 * objects they use are fetched again after each wait.
 */
#include "shell/ui/PopupManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "shell/ui/Draggable.h"
#include "shell/ui/ModuleUINotification.h"
#include "shell/ui/UguiPopUpBase.h"

#include <memory>
#include <utility>

namespace shell {
namespace {

void Hide(engine::Node* node) {
    if (node) {
        node->SetActive(false);
    }
}

// Where a new popup stands under the manager: a full-screen one fills its anchors, any other sits at its
// anchors' centre at its natural size.
void Place(engine::Node& popupNode, const UguiPopUpBase& popup) {
    engine::RectTransform& rect = popupNode.Rect();
    rect.SetRotationZ(0).SetRotationY(0);
    if (popup.isFullScreen) {
        // The anchors stay as the template set them, and so does the scale, which is reset only
        // for the other popups.
        rect.SetOffsetMin({0, 0}).SetOffsetMax({0, 0});
    } else {
        rect.SetLocalScale({1, 1, 1}).SetLocalPosition({0, 0, 0});
    }
}

} // namespace

void PopupManager::Init() {
    GetNode().SetName(std::string(kSingletonName));
}

void PopupManager::Awake() {
    // The tween is looked for on the toast's first child itself, not deeper, so that child must
    // stay first.
    if (engine::Node* toast = toastPanel.Get()) {
        if (engine::Node* first = toast->FirstChild()) {
            toastTween = first->GetComponent<tween::TweenAnimation>();
        }
    }
    popups.clear();
    // The order decides between the lists: when both carry a popup of one type, the one made first
    // stays, which is the kept one.
    CreatePopups(popUpTemplates);
    CreatePopups(popUpDestroyableTemplates);
}

void PopupManager::OnEnable() {
    Hide(processingPanel.Get());
    Hide(toastPanel.Get());
    Hide(moduleUINoti ? &moduleUINoti->GetNode() : nullptr);
    Hide(moduleUIChildNoti ? &moduleUIChildNoti->GetNode() : nullptr);
    Hide(dragMiniGame ? &dragMiniGame->GetNode() : nullptr);
}

void PopupManager::CreatePopups(const std::vector<engine::Prefab>& templates) {
    for (const engine::Prefab& popupTemplate : templates) {
        AdoptPopup(popupTemplate.Build());
    }
}

UguiPopUpBase* PopupManager::AdoptPopup(std::unique_ptr<engine::Node> tree) {
    // Every early return below destroys the tree, since this function owns it until AddChild takes
    // it.
    if (!tree) {
        return nullptr;
    }
    // The popup component must sit on the template's root.
    UguiPopUpBase* popup = tree->GetComponent<UguiPopUpBase>();
    if (!popup) {
        return nullptr;
    }
    if (GetPopup(popup->Type)) {
        // One popup per type: a second template of a type would leave a window nobody can reach.
        engine::Log::Error("Popup template " + tree->Name() + " carries the type of another popup; it is left out");
        return nullptr;
    }
    // Moving the tree into the manager passes on ownership but does not move the node, so the
    // popup pointer found above stays good.
    Place(GetNode().AddChild(std::move(tree)), *popup);
    popups[popup->Type] = popup;
    popup->DisableOnAwake();
    return popup;
}

UguiPopUpBase* PopupManager::GetPopup(PopupType type) const {
    auto found = popups.find(type);
    return found == popups.end() ? nullptr : found->second.Get();
}

void PopupManager::ShowPopup(PopupType type, const BoxedValues& args) {
    UguiPopUpBase* popup = GetPopup(type);
    if (!popup) {
        return;
    }
    // Set on every call and before Open, so it replaces the scale of 1 that Place gives a popup
    // that is not full-screen.
    if (type == PopupType::TaiXiu) {
        popup->Rect().SetLocalScale({0.9f, 0.9f, 0});
    }
    if (!popup->IsShown()) {
        popup->Open(args);
    }
    popup->GetNode().SetAsLastSibling();
    currentPopup = type;
}

void PopupManager::HidePopup(PopupType type) {
    UguiPopUpBase* popup = GetPopup(type);
    // A type without a popup leaves currentPopup as it was.
    if (!popup) {
        return;
    }
    if (popup->IsShown()) {
        popup->Close();
    }
    currentPopup = PopupType::None;
}

void PopupManager::CloseAllPopups() {
    // Closing one popup may touch another (a popup that closes its children): the list is taken first.
    std::vector<engine::Ref<UguiPopUpBase>> registered;
    for (const auto& [type, popup] : popups) {
        registered.push_back(popup);
    }
    for (const engine::Ref<UguiPopUpBase>& popup : registered) {
        // Checked at its turn, not when the list was taken: a popup that an earlier Close
        // destroyed or closed is skipped.
        if (popup && popup->IsShown()) {
            popup->Close();
        }
    }
    currentPopup = PopupType::None;
}

// Works on the active flags alone, so no popup's Close runs and currentPopup keeps its value.
void PopupManager::CloseAllChild() {
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        engine::Node* child = GetNode().Child(i);
        if (child->ActiveSelf()) {
            child->SetActive(false);
        }
    }
}

void PopupManager::ReInitGame() {
    for (const engine::Prefab& popupTemplate : popUpDestroyableTemplates) {
        // The new tree is built first because its name is the key to the old one; the root names
        // must therefore be unique among the manager's children.
        std::unique_ptr<engine::Node> tree = popupTemplate.Build();
        if (!tree) {
            continue;
        }
        if (engine::Node* old = GetNode().FindChild(tree->Name())) {
            // Destroyed at once, so the old window is gone before its successor joins the same
            // parent.
            engine::DestroyImmediate(*old);
        }
        if (UguiPopUpBase* popup = tree->GetComponent<UguiPopUpBase>()) {
            // AdoptPopup refuses a type that still has a live popup, so the entry is emptied
            // first.
            popups.erase(popup->Type);
            AdoptPopup(std::move(tree));
        }
    }
}

void PopupManager::RegisterListenerAgain() {
    // Copied first, so a popup that changes the map in its own call cannot upset the loop.
    std::vector<engine::Ref<UguiPopUpBase>> registered;
    for (const auto& [type, popup] : popups) {
        registered.push_back(popup);
    }
    for (const engine::Ref<UguiPopUpBase>& popup : registered) {
        if (popup) {
            popup->RegisterListenerAgain();
        }
    }
}

// Prepares a dialog without showing it: callers run Init afterwards, when text, action and type
// are in place. ClickNo is left to the caller.
void PopupManager::Fill(ModuleUINotification& dialog, std::string content, Action onYes, NoticeType type) {
    dialog.GetNode().SetAsLastSibling();
    if (dialog.titleText) {
        dialog.titleText->SetText(kNotificationTitle);
    }
    if (dialog.contentText) {
        dialog.contentText->SetText(std::move(content));
    }
    dialog.ClickYes = std::move(onYes);
    dialog.typeNotice = type;
}

void PopupManager::OpenNotification(std::string content, Action onYes, NoticeType type, Action onNo) {
    ModuleUINotification* dialog = moduleUINoti.Get();
    if (!dialog) {
        engine::Log::Error("PopupManager has no notification dialog for: " + content);
        return;
    }
    Fill(*dialog, std::move(content), std::move(onYes), type);
    // Assigned even when empty, so the No action of an earlier notification cannot linger.
    dialog->ClickNo = std::move(onNo);
    currentPopup = PopupType::Notification;
    dialog->Init();
}

void PopupManager::OpenNotification_SetTitle(std::string title, std::string content, Action onYes, NoticeType type) {
    OpenNotification(std::move(content), std::move(onYes), type, {});
    // Comes after the opening because Fill writes the standard title each time; the next plain
    // notification thus gets the standard title back.
    if (moduleUINoti && moduleUINoti->titleText) {
        moduleUINoti->titleText->SetText(std::move(title));
    }
}

void PopupManager::OpenChildNotification(std::string content, Action onYes, bool isYesNo) {
    StartRoutine(ChildNotificationSequence(std::move(content), std::move(onYes), isYesNo));
}

// The parameters are taken by value because the routine goes on after the caller has returned.
engine::Routine PopupManager::ChildNotificationSequence(std::string content, Action onYes, bool isYesNo) {
    // Without a dialog or board tween the wait is zero seconds.
    float boardSeconds = 0;
    if (moduleUIChildNoti && moduleUIChildNoti->boardAnim) {
        boardSeconds = moduleUIChildNoti->boardAnim->Duration();
    }
    co_await engine::RealSeconds{boardSeconds};
    ModuleUINotification* dialog = moduleUIChildNoti.Get();
    if (!dialog) {
        engine::Log::Error("PopupManager has no child notification dialog for: " + content);
        co_return;
    }
    // The child dialog's No action is never set: it stays empty.
    Fill(*dialog, std::move(content), std::move(onYes), isYesNo ? NoticeType::YesNo : NoticeType::Normal);
    currentPopup = PopupType::ChildNotification;
    dialog->Init();
}

void PopupManager::OpenToast(std::string text, float seconds) {
    engine::Node* toast = toastPanel.Get();
    if (!toast) {
        return;
    }
    toast->SetAsLastSibling();
    // Searched among hidden children too: the toast is hidden until this very call shows it.
    if (ui::Text* label = toast->GetComponentInChildren<ui::Text>(true)) {
        label->SetText(std::move(text));
    }
    // An active toast still has a routine waiting to hide it, which would cut the new text short.
    // With two toasts of 2.5 seconds, opened at 0 and at 2, the fade-out starts at 4.5 and not at
    // 2.5.
    if (toast->ActiveSelf()) {
        StopRoutine(toastRoutine);
    } else {
        toast->SetActive(true);
    }
    if (tween::TweenAnimation* tween = toastTween.Get()) {
        tween->Restart();
    }
    toastRoutine = StartRoutine(ToastSequence(seconds));
}

// The fade-in counts towards `seconds` and the fade-out comes on top: 2.5 seconds with a tween of
// 0.25 hides the toast after 2.75.
engine::Routine PopupManager::ToastSequence(float seconds) {
    co_await engine::RealSeconds{seconds};
    if (tween::TweenAnimation* tween = toastTween.Get()) {
        tween->PlayBackwards();
    }
    co_await engine::RealSeconds{ToastTweenSeconds()};
    toastRoutine = {};
    Hide(toastPanel.Get());
}

float PopupManager::ToastTweenSeconds() const {
    tween::TweenAnimation* tween = toastTween.Get();
    return tween ? tween->Duration() : 0;
}

void PopupManager::CloseToastImmediate() {
    // OpenToast stops an old routine only while the toast is active, so one left running here
    // would hide the next toast too early.
    StopRoutine(toastRoutine);
    toastRoutine = {};
    Hide(toastPanel.Get());
}

void PopupManager::TurnOnProcessingPanel(bool on) {
    engine::Node* panel = processingPanel.Get();
    if (!panel) {
        return;
    }
    // Raised only when turned on, to cover whatever was opened since.
    if (on) {
        panel->SetAsLastSibling();
    }
    panel->SetActive(on);
}

} // namespace shell
