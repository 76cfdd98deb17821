#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

#include <string_view>

namespace core {
class IncomingMessage;
}
namespace ui {
class InputField;
}

namespace lobby {

// The feedback popup (PopupType FeedBack), opened from the lobby menu: a typed text sent with "FEEDBACK". The
// thanks show once the popup has closed. Main thread.
class ModuleUIFeedBack : public shell::BoardPopup {
public:
    static constexpr std::string_view kSentKey = "receive_feedback";

    engine::Ref<ui::InputField> ipFeedBack;

    ModuleUIFeedBack() { coversMiniGameButton = true; }

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void OnClickSendFeedBack();

protected:
    void AfterClose() override;

private:
    void OnFeedbackSent();
    void ClearInput();
};

} // namespace lobby
