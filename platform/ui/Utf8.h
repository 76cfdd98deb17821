#pragma once

#include "platform/text/Utf8.h"

namespace ui {

// Character counting for the widgets (limits, masks, backspace, line breaking), by the platform's one UTF-8
// rule: ill-formed bytes count as one character per maximal ill-formed part, never overrun.
namespace utf8 {

using text::CodePointCount;
using text::ForEachCodePoint;
using text::PopBack;
using text::Prefix;

} // namespace utf8
} // namespace ui
