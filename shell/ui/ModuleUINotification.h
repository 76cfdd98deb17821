#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/ui/AnimatorUGUIPanel.h"
#include "shell/ui/NoticeType.h"

#include <functional>

namespace tween {
class TweenAnimation;
}
namespace ui {
class Button;
class Text;
} // namespace ui

namespace shell {

// The system's message dialog: a title, a text and one OK button or a Yes and a No button, each with an
// optional action. The popup manager holds two, the notification and the child notification; it fills the
// fields and calls Init. The dialog shows and hides itself by its object and its board tween, outside the panel
// stack.
class ModuleUINotification : public AnimatorUGUIPanel {
public:
    using Action = std::function<void()>;

    // Played forward it brings the board in, backwards it takes it out; its duration times the closing.
    engine::Ref<tween::TweenAnimation> boardAnim;
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> contentText;
    engine::Ref<ui::Button> okBtn;
    engine::Ref<engine::Node> yesNoBar;
    // The two buttons in the other order; hidden in both modes.
    engine::Ref<engine::Node> reverseYesNoBar;
    NoticeType typeNotice = NoticeType::Normal;
    // Yes (or OK) keeps its action until the next fill; No runs its action once.
    Action ClickYes;
    Action ClickNo;

    // Shows the dialog for the current `typeNotice`. Showing it again stops a close that is still running, so
    // a dialog re-filled from its own Yes or No action stays on screen.
    void Init();
    void ClickBtnYes();
    void ClickBtnNo();
    // The dialog's close control: No in Yes/No mode, OK otherwise.
    void CloseNoti();

    // The close sequence runs from a press until the dialog is hidden.
    bool IsClosing() const;

protected:
    void OnStart() override;

private:
    void Press(Action& action, bool clearAfter);
    void StartClosing();
    engine::Routine CloseSequence();
    float BoardSeconds() const;

    engine::RoutineHandle closing_;
};

} // namespace shell
