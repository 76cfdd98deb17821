#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

namespace lobby {

class InboxControl;

// The mailbox popup (PopupType MailBox), opened from the lobby menu. While it is open the client is subscribed
// to private-message pushes; it opens on the system messages' first page and closes at once, without a board
// animation (its board is the popups' shared one). Main thread.
class ModuleUIMailBox : public shell::BoardPopup {
public:
    // The control on the popup's board.
    engine::Ref<InboxControl> inbox;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;

protected:
    void Awake() override;
};

} // namespace lobby
