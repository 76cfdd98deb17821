/*
 * Expands composite format strings in one pass from left to right. A small cursor class reads the
 * format and raises the errors of its syntax, the main loop copies plain characters and takes each
 * item apart, and helpers turn the argument into text and pad it. Number patterns go on to
 * NumberFormat. An error throws FormatError, so no partial text is returned.
 */
#include "core/util/TextFormat.h"

#include "core/util/Utf.h"

#include <cstdlib>

namespace core {
namespace {

// Tested after each digit, so the running value stays small enough that the next multiplication by
// ten cannot overflow.
constexpr long kMaxNumber = 1000000; // of an argument index or a width

class FormatReader {
public:
    explicit FormatReader(std::string_view format) : format_(format) {}

    bool AtEnd() const { return pos_ >= format_.size(); }
    // Gives '\0' at the end, which lets callers compare the next character without a separate end
    // test. Take has no such guard and needs a character to be there.
    char Peek() const { return AtEnd() ? '\0' : format_[pos_]; }
    char Take() { return format_[pos_++]; }
    void SkipSpaces() {
        while (Peek() == ' ') {
            ++pos_;
        }
    }
    int Number(const char* what) {
        if (Peek() < '0' || Peek() > '9') {
            Fail(std::string("expected ") + what);
        }
        long value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Take() - '0');
            if (value >= kMaxNumber) {
                Fail(std::string(what) + " too large");
            }
        }
        return static_cast<int>(value);
    }
    // Stops in front of the brace and leaves it for the caller, which also notices when the text
    // ended first. Quotes do not protect a "}" here.
    std::string_view UntilClosingBrace() {
        std::size_t start = pos_;
        while (!AtEnd() && Peek() != '}') {
            if (Take() == '{') {
                Fail("'{' inside a format item");
            }
        }
        return format_.substr(start, pos_ - start);
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatError("bad format at " + std::to_string(pos_) + " (" + problem + "): " + std::string(format_));
    }

private:
    std::string_view format_;
    std::size_t pos_ = 0;
};

// Standard .NET format letters ("N0", "F2", "G") are not patterns of this client.
bool IsStandardFormat(std::string_view pattern) {
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (pattern.empty() || pattern.size() > 3 || !isLetter(pattern[0])) {
        return false;
    }
    for (char c : pattern.substr(1)) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string WriteArgument(const FormatArgument& argument, std::string_view pattern) {
    // Text arguments leave before the pattern is looked at, so a pattern on them has no effect and
    // raises no error.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    if (IsStandardFormat(pattern)) {
        throw FormatError("standard number format not supported: " + std::string(pattern));
    }
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                return pattern.empty() ? std::to_string(value) : NumberFormat::Custom(value, pattern);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Already handled above, but std::visit compiles the lambda for each alternative,
                // and the last branch would not compile for a string.
                return value;
            } else {
                return pattern.empty() ? NumberFormat::General(value) : NumberFormat::Custom(value, pattern);
            }
        },
        argument);
}

// Pads on the left for a positive width and on the right for a negative one, and never cuts.
// Length counts code points, not bytes: "Cơ" is 2 long, so width 4 adds two spaces.
std::string Aligned(std::string text, int width) {
    std::size_t wanted = static_cast<std::size_t>(std::abs(width));
    std::size_t length = text::CodePointCount(text);
    if (length >= wanted) {
        return text;
    }
    std::string padding(wanted - length, ' ');
    return width > 0 ? padding + text : text + padding;
}

} // namespace

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments) {
    FormatReader reader(format);
    std::string out;
    out.reserve(format.size() + 16);
    while (!reader.AtEnd()) {
        char c = reader.Take();
        if (c == '}') {
            if (reader.Peek() != '}') {
                reader.Fail("lone '}'");
            }
            reader.Take();
            out.push_back('}');
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (reader.Peek() == '{') {
            reader.Take();
            out.push_back('{');
            continue;
        }
        // An item reads as index, optional width, optional pattern: "{0,5:0.0}" with 2.5 gives two
        // spaces and "2.5". Without a width, 0 is passed on and nothing is padded.
        int index = reader.Number("argument index");
        reader.SkipSpaces();
        int width = 0;
        if (reader.Peek() == ',') {
            reader.Take();
            reader.SkipSpaces();
            bool left = reader.Peek() == '-';
            if (left) {
                reader.Take();
            }
            width = reader.Number("width");
            width = left ? -width : width;
            reader.SkipSpaces();
        }
        std::string_view pattern;
        if (reader.Peek() == ':') {
            reader.Take();
            pattern = reader.UntilClosingBrace();
        }
        if (reader.Peek() != '}') {
            reader.Fail("unclosed format item");
        }
        reader.Take();
        if (static_cast<std::size_t>(index) >= arguments.size()) {
            reader.Fail("no argument " + std::to_string(index));
        }
        out += Aligned(WriteArgument(arguments[static_cast<std::size_t>(index)], pattern), width);
    }
    return out;
}

} // namespace core
