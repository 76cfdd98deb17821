#pragma once

#include "core/util/NumberFormat.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace core {

// One argument of a composite format: integers of up to 64 bits, float, double or text.
using FormatArgument = std::variant<std::int64_t, float, double, std::string>;

template <class T>
requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
         (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t))) FormatArgument ToFormatArgument(T value) {
    return static_cast<std::int64_t>(value);
}
FormatArgument ToFormatArgument(bool value) = delete;
inline FormatArgument ToFormatArgument(float value) {
    return value;
}
inline FormatArgument ToFormatArgument(double value) {
    return value;
}
inline FormatArgument ToFormatArgument(std::string_view text) {
    return std::string(text);
}
inline FormatArgument ToFormatArgument(const std::string& text) {
    return text;
}
inline FormatArgument ToFormatArgument(const char* text) {
    return std::string(text);
}

// The client's composite format: "{0}" is the first argument, "{1:0,0}" the second written with a number
// pattern (see NumberFormat), "{0,5}" / "{0,-5}" pad to five characters on the left / right, "{{" and "}}" are
// braces. Without a pattern an integer is written in decimal and a float or double in the general form; a text
// argument ignores the pattern. A malformed format, a missing argument or an unusable pattern throws
// FormatError (the game texts' safe format shows its error text for it).
std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{ToFormatArgument(args)...};
    return FormatWith(format, arguments);
}

// Format, with nothing in place of the error.
template <class... Args> std::optional<std::string> TryFormat(std::string_view format, const Args&... args) {
    try {
        return Format(format, args...);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace core
