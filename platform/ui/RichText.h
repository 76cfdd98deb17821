#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/TextRun.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// Splits rich-text markup into styled runs. Known tags: <b>, <i>, <size=n>, <color=#RRGGBB>, <color=#RRGGBBAA>
// and <color=name>, each closed by </b>, </i>, </size>, </color>. An opening tag that is never closed styles the
// rest of the text (chat lines are sent that way). Anything else that looks like a tag — an unknown name, a bad
// value, a closing tag with nothing open, a '<' without '>' — is kept as plain text. Between <noparse> and the
// next </noparse> (or the end) everything is plain text in the style around it, tags included.
std::vector<TextRun> ParseRichText(std::string_view markup);

// A colour value as markup writes it: "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
std::optional<engine::Color> ParseMarkupColor(std::string_view value);

} // namespace ui
