#pragma once

#include <string>
#include <string_view>

namespace core {

// A text another player typed (a name, a chat line, a broadcast), made safe to put into a rich-text line: its
// markup shows as the characters typed and styles nothing, so nobody can forge a system-coloured line. The
// system's own tags around it keep working. A text without '<' comes back unchanged.
//
//     line.SetText("<color=#00FF00>" + core::EscapeMarkup(sender) + ": </color>" + core::EscapeMarkup(text));
std::string EscapeMarkup(std::string_view text);

} // namespace core
