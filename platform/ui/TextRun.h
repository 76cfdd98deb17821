#pragma once

#include "platform/engine/Math.h"

#include <optional>
#include <string>

namespace ui {

// A stretch of a text with one style, as rich-text markup describes it. Unset values follow the text itself.
struct TextRun {
    std::string text; // UTF-8, may hold line breaks
    std::optional<engine::Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
};

} // namespace ui
