#pragma once

#include "core/services/SingletonMonoDontDestroy.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "shell/ui/BoxedValues.h"
#include "shell/ui/NoticeType.h"
#include "shell/ui/PopupType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tween {
class TweenAnimation;
}

namespace shell {

class Draggable;
class ModuleUINotification;
class UguiPopUpBase;

// The one owner of the popup windows, kept across scenes. At creation it makes every popup once from its two
// template lists (PopupTemplates), keeps them hidden and shows, hides and closes them by PopupType. Beside them
// it owns the notification dialog and the child notification dialog, the toast, the busy overlay and the drag
// holder of the floating mini-game windows. Reached through Instance(), which makes it from the template at
// "Managers/PopupManager" on first use. Main thread only.
//
//     shell::PopupManager::Instance()->ShowPopup(shell::PopupType::ShopPopup, {1});
//     shell::PopupManager::Instance()->OpenNotification("Bạn có muốn thoát game?", onYes, shell::NoticeType::YesNo);
//     shell::PopupManager::Instance()->OpenToast("Gửi lời mời thành công!", 2.5f);
class PopupManager : public core::SingletonMonoDontDestroy<PopupManager> {
public:
    static constexpr std::string_view kSingletonName = "PopupManager";
    static constexpr const char* kNotificationTitle = "THÔNG BÁO";
    // The popups' canvas draws over the scenes and the overlay.
    static constexpr int kCanvasSortingOrder = 100;

    using Action = std::function<void()>;

    // The popup the manager believes is in front; None when none is.
    PopupType currentPopup = PopupType::None;
    engine::Ref<Draggable> dragMiniGame;
    engine::Ref<engine::Node> processingPanel;
    // Its first child carries the toast tween and, somewhere inside, the text.
    engine::Ref<engine::Node> toastPanel;
    engine::Ref<ModuleUINotification> moduleUINoti;
    engine::Ref<ModuleUINotification> moduleUIChildNoti;
    // Popups made once for the whole run, and popups that ReInitGame destroys and makes anew.
    std::vector<engine::Prefab> popUpTemplates;
    std::vector<engine::Prefab> popUpDestroyableTemplates;
    std::map<PopupType, engine::Ref<UguiPopUpBase>> popups;
    engine::Ref<tween::TweenAnimation> toastTween;
    engine::RoutineHandle toastRoutine;

    // The start-up step: names the manager's object; reaching the instance has made it and every popup.
    void Init();

    // The registered popup of a type, or null.
    UguiPopUpBase* GetPopup(PopupType type) const;

    // Opens the popup when it is not shown (an open one does not get the new arguments) and brings it to the
    // front. A type no template carries does nothing.
    void ShowPopup(PopupType type, const BoxedValues& args = {});
    void HidePopup(PopupType type);
    void CloseAllPopups();
    // Hides every child of the manager, dialogs, toast and busy overlay too, without closing anything.
    void CloseAllChild();
    // Destroys the popups of the destroyable list and makes them anew from their templates.
    void ReInitGame();
    void RegisterListenerAgain();

    // Fills and shows the notification dialog, replacing what it shows; replaced actions never run.
    void OpenNotification(std::string content, Action onYes = {}, NoticeType type = NoticeType::Normal,
                          Action onNo = {});
    void OpenNotification_SetTitle(std::string title, std::string content, Action onYes = {},
                                   NoticeType type = NoticeType::Normal);
    // Shows the child dialog after its board's duration in real time; it never has a No action.
    void OpenChildNotification(std::string content, Action onYes = {}, bool isYesNo = false);
    // Shows the text for `seconds` of real time; a toast on show takes the new text and time.
    void OpenToast(std::string text, float seconds);
    void CloseToastImmediate();
    void TurnOnProcessingPanel(bool on);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CreatePopups(const std::vector<engine::Prefab>& templates);
    // Takes a freshly built template tree as a registered popup; a tree without a popup is dropped.
    UguiPopUpBase* AdoptPopup(std::unique_ptr<engine::Node> tree);
    void Fill(ModuleUINotification& dialog, std::string content, Action onYes, NoticeType type);
    engine::Routine ChildNotificationSequence(std::string content, Action onYes, bool isYesNo);
    engine::Routine ToastSequence(float seconds);
    float ToastTweenSeconds() const;
};

} // namespace shell
