/*
 * Sends one typed text to the server and closes the popup only when the reply comes. The thanks
 * are timed to the closing animation, and the input is emptied on open, on send and after the
 * close.
 */
#include "lobby/social/ModuleUIFeedBack.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/InputField.h"
#include "shell/l10n/Localize.h"

#include <string>

namespace lobby {

void ModuleUIFeedBack::Open(const shell::BoxedValues& args) {
    ClearInput();
    BoardPopup::Open(args);
}

void ModuleUIFeedBack::OnClickSendFeedBack() {
    const std::string text = ipFeedBack ? ipFeedBack->GetText() : std::string();
    // An empty or missing input ends here: nothing is sent and the popup stays open.
    if (text.empty()) {
        return;
    }
    core::CommandMessage feedback("FEEDBACK");
    feedback.WriteHeader();
    feedback.WriteUnicodeString(text);
    ClearInput();
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            std::move(feedback), *this, [this](core::IncomingMessage&) { OnFeedbackSent(); }, core::Reply::Awaited,
            core::Loading::Shown);
    }
}

void ModuleUIFeedBack::OnFeedbackSent() {
    // The alert waits as long as the board animation lasts: 0.3 seconds of animation delay it by
    // 0.3, and without an animation the delay is 0. The reply's content is not looked at.
    const float closing = boardAnim ? boardAnim->Duration() : 0.0f;
    tween::DelayedCall(
        *this, closing, [] { core::NetworkHub::ShowAlert(shell::Localize::GetLocalizedString(kSentKey), false); },
        false);
    Close();
}

void ModuleUIFeedBack::AfterClose() {
    ClearInput();
    BoardPopup::AfterClose();
}

void ModuleUIFeedBack::ClearInput() {
    if (ui::InputField* input = ipFeedBack.Get()) {
        input->SetText("");
    }
}

} // namespace lobby
