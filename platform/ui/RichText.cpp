/*
 * Turns markup into styled text runs in one pass from left to right. ParseRichText finds each
 * candidate between '<' and '>', ParseTag decides whether it is a known tag, and Apply pushes it
 * on a stack of open tags or takes its opening partner off. StyleOf folds that stack into one
 * style, and RunBuilder joins neighbouring pieces whose style is equal. Text is handed over only
 * at an accepted tag, a noparse section or the end, so a rejected tag simply stays part of the
 * text around it.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <string>

namespace ui {
namespace {

struct NamedColor {
    std::string_view name;
    uint8_t r, g, b;
};

// Names must be lower case here, because ParseMarkupColor lowers the value it is given and then
// compares exactly.
constexpr std::array kNamedColors{
    NamedColor{"aqua", 0, 255, 255},    NamedColor{"black", 0, 0, 0},           NamedColor{"blue", 0, 0, 255},
    NamedColor{"brown", 165, 42, 42},   NamedColor{"cyan", 0, 255, 255},        NamedColor{"darkblue", 0, 0, 160},
    NamedColor{"fuchsia", 255, 0, 255}, NamedColor{"green", 0, 128, 0},         NamedColor{"grey", 128, 128, 128},
    NamedColor{"gray", 128, 128, 128},  NamedColor{"lightblue", 173, 216, 230}, NamedColor{"lime", 0, 255, 0},
    NamedColor{"magenta", 255, 0, 255}, NamedColor{"maroon", 128, 0, 0},        NamedColor{"navy", 0, 0, 128},
    NamedColor{"olive", 128, 128, 0},   NamedColor{"orange", 255, 165, 0},      NamedColor{"purple", 128, 0, 128},
    NamedColor{"red", 255, 0, 0},       NamedColor{"silver", 192, 192, 192},    NamedColor{"teal", 0, 128, 128},
    NamedColor{"white", 255, 255, 255}, NamedColor{"yellow", 255, 255, 0},
};

enum class TagKind { Bold, Italic, Color, Size };

constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kNoParseEnd = "</noparse>";

struct OpenTag {
    TagKind kind;
    engine::Color color;
    int size = 0;
};

struct Tag {
    TagKind kind;
    bool closing = false;
    engine::Color color;
    int size = 0;
};

// Lowers ASCII letters only and keeps the length, so an offset found in the lowered copy also fits
// the original text.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Strips one pair of quotes, and only when both ends carry the same quote character; a lone or
// mismatched quote stays and makes the value fail to parse later.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Succeeds only when the whole text is hexadecimal, so "1G" is refused although its first digit
// parses. Callers pass two digits, which keeps the value within a byte.
bool ParseHexByte(std::string_view digits, uint8_t& out) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return false;
    }
    out = static_cast<uint8_t>(value);
    return true;
}

// Accepts whole numbers from 1 to 1000, quoted or not. Trailing characters ("12px"), zero,
// negative numbers and numbers too large for an int give nothing, so the tag stays visible as
// text.
std::optional<int> ParseSize(std::string_view value) {
    value = Unquote(value);
    int size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc{} || end != value.data() + value.size() || size <= 0 || size > 1000) {
        return std::nullopt;
    }
    return size;
}

// The tag between '<' and '>', or nothing when it is not one we know.
std::optional<Tag> ParseTag(std::string_view body) {
    // The lowered copy is used for matching only; values are cut from the original body at the
    // same offsets.
    std::string lower = Lower(body);
    if (lower == "b" || lower == "/b") {
        return Tag{TagKind::Bold, lower[0] == '/', {}, 0};
    }
    if (lower == "i" || lower == "/i") {
        return Tag{TagKind::Italic, lower[0] == '/', {}, 0};
    }
    if (lower == "/color") {
        return Tag{TagKind::Color, true, {}, 0};
    }
    if (lower == "/size") {
        return Tag{TagKind::Size, true, {}, 0};
    }
    if (lower.starts_with("color=")) {
        if (auto color = ParseMarkupColor(Unquote(body.substr(6)))) {
            return Tag{TagKind::Color, false, *color, 0};
        }
        return std::nullopt;
    }
    if (lower.starts_with("size=")) {
        if (auto size = ParseSize(body.substr(5))) {
            return Tag{TagKind::Size, false, {}, *size};
        }
    }
    return std::nullopt;
}

// Walks from the oldest open tag to the newest, so the innermost colour or size wins, and closing
// it brings the one around it back.
TextRun StyleOf(const std::vector<OpenTag>& open) {
    TextRun style;
    for (const OpenTag& tag : open) {
        switch (tag.kind) {
        case TagKind::Bold:
            style.bold = true;
            break;
        case TagKind::Italic:
            style.italic = true;
            break;
        case TagKind::Color:
            style.color = tag.color;
            break;
        case TagKind::Size:
            style.size = tag.size;
            break;
        }
    }
    return style;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

class RunBuilder {
public:
    // The style becomes the new run as it is, so its own text must be empty; StyleOf returns it
    // that way.
    void Append(std::string_view text, const TextRun& style) {
        if (text.empty()) {
            return;
        }
        if (runs_.empty() || !SameStyle(runs_.back(), style)) {
            runs_.push_back(style);
        }
        runs_.back().text += text;
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    std::vector<TextRun> runs_;
};

// Applies a tag to the open-tag stack; false when it does not apply (a closing tag with nothing of its kind open).
bool Apply(const Tag& tag, std::vector<OpenTag>& open) {
    if (!tag.closing) {
        open.push_back({tag.kind, tag.color, tag.size});
        return true;
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->kind == tag.kind) {
            // Tags may close out of order: with bold then italic open, closing bold removes the
            // entry beneath and leaves italic. A reverse iterator's base() points one element past
            // it, hence the step forward before the erase.
            open.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<engine::Color> ParseMarkupColor(std::string_view value) {
    if (value.starts_with('#')) {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
        // 255. Eight digits overwrite it.
        uint8_t channels[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            if (!ParseHexByte(hex.substr(i * 2, 2), channels[i])) {
                return std::nullopt;
            }
        }
        return engine::Color::Rgba8(channels[0], channels[1], channels[2], channels[3]);
    }
    std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) {
            return engine::Color::Rgba8(named.r, named.g, named.b);
        }
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    RunBuilder runs;
    std::vector<OpenTag> open;
    // Text from literalStart up to pos has been scanned but not yet handed to the builder. For
    // "a", a bold tag, "x" and its closing tag, the first tag releases "a" as plain, the second
    // releases "x" as bold, and the rest is empty and dropped.
    size_t literalStart = 0;
    size_t pos = 0;
    std::string lowered; // made only when a text holds a <noparse> section
    while ((pos = markup.find('<', pos)) != std::string_view::npos) {
        size_t close = markup.find('>', pos + 1);
        if (close == std::string_view::npos) {
            break; // no tag can start here or later
        }
        size_t nextOpen = markup.find('<', pos + 1);
        // Without another '<' nextOpen is npos, the largest value, and the test fails. In "1 < 2"
        // followed by a bold tag, the first '<' is passed over and the scan resumes at the tag.
        if (nextOpen < close) {
            pos = nextOpen; // this '<' is plain text; a tag may start at the next one
            continue;
        }
        std::string_view body = markup.substr(pos + 1, close - pos - 1);
        if (Lower(body) == kNoParse) {
            // Everything up to the next </noparse> (or the end) is text, whatever it looks like.
            if (lowered.empty()) {
                lowered = Lower(markup);
            }
            // The lowered copy has the same offsets as the markup, so the position found here can
            // cut the original text.
            const size_t end = lowered.find(kNoParseEnd, close + 1);
            const size_t textEnd = end == std::string::npos ? markup.size() : end;
            const TextRun style = StyleOf(open);
            runs.Append(markup.substr(literalStart, pos - literalStart), style);
            runs.Append(markup.substr(close + 1, textEnd - close - 1), style);
            if (end == std::string::npos) {
                return runs.Take();
            }
            // Both positions skip the closing marker, which therefore never reaches the output.
            // Open tags are untouched and go on styling what follows.
            literalStart = pos = end + kNoParseEnd.size();
            continue;
        }
        std::optional<Tag> tag = ParseTag(body);
        // Taken before Apply changes the stack, because the text in front of the tag still belongs
        // to the old style.
        TextRun styleBefore = StyleOf(open);
        if (tag && Apply(*tag, open)) {
            runs.Append(markup.substr(literalStart, pos - literalStart), styleBefore);
            literalStart = close + 1;
        }
        // The scan moves on even past a rejected tag, but literalStart then stays behind, which
        // keeps that tag in the next piece of text.
        pos = close + 1;
    }
    runs.Append(markup.substr(literalStart), StyleOf(open));
    return runs.Take();
}

} // namespace ui
