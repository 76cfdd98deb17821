/*
 * Opens and closes the mailbox around an InboxControl, which shows the messages. Open and Close
 * replace the base versions without calling them, so they switch the node and the mini-game button
 * themselves.
 */
#include "lobby/social/ModuleUIMailBox.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "lobby/lobby/LobbyControl.h"
#include "lobby/social/InboxControl.h"
#include "lobby/social/MailMessages.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"

namespace lobby {
namespace {

void HideMailBadge() {
    // The badge is the parent node of the count text; where the lobby, the text or the parent is
    // missing, nothing is hidden.
    LobbyControl* lobby = LobbyControl::instance.Get();
    ui::Text* count = lobby ? lobby->messNumTxt.Get() : nullptr;
    if (engine::Node* badge = count ? count->GetNode().Parent() : nullptr) {
        badge->SetActive(false);
    }
}

} // namespace

void ModuleUIMailBox::Awake() {
    // When no control is found, inbox keeps the reference it had.
    if (auto* control = GetNode().GetComponentInChildren<InboxControl>(true)) {
        inbox = *control;
    }
}

void ModuleUIMailBox::Open(const shell::BoxedValues& /*args*/) {
    GetNode().SetActive(true);
    ShowMiniGameButton(false);
    HideMailBadge();
    if (InboxControl* control = inbox.Get()) {
        control->ShowMailBox();
    }
}

void ModuleUIMailBox::Close() {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(mail::SubscribeRequest(false), core::Loading::Shown);
    }
    ShowMiniGameButton(true);
    // The control is closed while the popup's node is still active; hiding the node comes last.
    if (InboxControl* control = inbox.Get()) {
        control->Close();
    }
    GetNode().SetActive(false);
}

} // namespace lobby
