#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {
class IncomingMessage;
}
namespace ui {
class InputField;
}

namespace lobby {

// The password-change popup (PopupType ChangePassword): the current password and the new one twice, then one
// command. A refused change leaves the fields as typed.
class ModuleUIChangePass : public shell::BoardPopup {
public:
    engine::Ref<ui::InputField> currPassIp;
    engine::Ref<ui::InputField> newPassIp;
    engine::Ref<ui::InputField> againNewPassIp;

    // Empties the fields, then shows the popup.
    void Open(const shell::BoxedValues& args) override;
    // Plays the board out, then empties the fields and hides the popup.
    void Close() override;
    void OnClickChangePass();

    // The language key of the first test these texts fail, in the popup's order; none when they pass. The
    // tests that compare trim blanks from both ends.
    static std::optional<std::string_view> Refusal(std::string_view current, std::string_view fresh,
                                                   std::string_view again);

private:
    // The remembered password follows the change; the alert also hides the busy overlay.
    void OnPasswordChanged(const std::string& fresh);
    void ClearAndHide();
};

} // namespace lobby
