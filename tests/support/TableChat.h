#pragma once

#include "core/net/IncomingMessage.h"
#include "core/session/SessionState.h"
#include "tests/support/Frame.h"

#include <string>

namespace testsupport {

// A table-chat line as the lobby's session-wide handler hands it to the tables: sender, text, emoji number and
// the table channel.
inline void RaiseTableChat(const std::string& sender, const std::string& text, const std::string& emoji) {
    Frame frame(1);
    frame.Ascii(sender).Unicode(text).Ascii(emoji).Byte(4);
    core::SessionState::TableChat.Raise(core::IncomingMessage(frame.Bytes()));
}

} // namespace testsupport
