#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/WebView.h"
#include "shell/ui/BoardPopup.h"

#include <memory>
#include <string_view>

namespace core {
class IncomingMessage;
}

namespace lobby {

// The phone-activation popup (PopupType AuthenPhone): the server names a web page on which the player
// activates a phone number; closing the popup refreshes the profile, so a number activated there reaches the
// session. The overlay's mini-game button stays hidden while it is open.
class ModuleUIAuthenPhone : public shell::BoardPopup {
public:
    static constexpr std::string_view kPageRefused = "Không mở được trang kích hoạt số điện thoại.";

    // Whether the overlay's mini-game button was visible when the popup opened.
    bool miniGameButtonWasShown = false;

    ~ModuleUIAuthenPhone() override;

    void Open(const shell::BoxedValues& args) override;
    // Closes without the click and the profile refresh (all popups closing at once).
    void Close() override;
    void OnClickClose();

    // The page of the popup while it is shown.
    services::WebPage* PhoneWebView() const { return phoneWebView_.get(); }

protected:
    // A page never outlives the popup being shown, however the popup was hidden.
    void OnDisable() override;

private:
    void RequestActivationPage();
    void OnActivationPage(core::IncomingMessage& reply);
    engine::Routine GetPlayerInfo();
    void OnPhoneProfile(core::IncomingMessage& reply);
    void PlayBoardOut();
    void ClosePhonePopup();

    std::unique_ptr<services::WebPage> phoneWebView_;
};

} // namespace lobby
