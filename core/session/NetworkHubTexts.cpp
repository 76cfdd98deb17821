/*
 * Turns money amounts and names into display text and reads grouped amounts back, keeping no state
 * between calls. The three short-money functions share ShortMoney and differ in their unit lists
 * and in how they write millions. Amounts under a thousand leave that path for FormatThousands,
 * which works on digits already written as text. ParseMoney goes the other way and throws
 * FormatError when the text is not one whole number.
 */
#include "core/session/NetworkHub.h"

#include "core/util/TextFormat.h"
#include "core/util/Utf.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace core {
namespace {

// Where each code point of the text starts.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        // NextCodePoint moves `pos` past the character it reads; the loop has no step of its own.
        NextCodePoint(text, pos);
    }
    return starts;
}

// Toward zero, holding at the limits of a 32-bit integer; NaN gives 0.
std::int32_t SaturatingInt32(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are tested before the cast, because converting a float outside the integer's
    // range is undefined. The bound is 2^31, which a float holds exactly, while 2147483647 is not
    // representable.
    if (value >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// `below` is exclusive. The first unit that fits is taken, so a list must run from the smallest
// unit to the largest.
struct ShortUnit {
    float below;
    float divisor;
    const char* suffix;
};
constexpr ShortUnit kThousands{1e6f, 1e3f, "K"};
constexpr ShortUnit kMillions{1e9f, 1e6f, "M"};
constexpr ShortUnit kBillions{1e12f, 1e9f, "B"};

// The short money text over the given units; `decimalMillions` writes millions in the general form.
std::string ShortMoney(float value, bool spaced, std::initializer_list<ShortUnit> units, bool decimalMillions) {
    // Negative amounts of any size end here and are never shortened: -2500000 gives "-2,500,000".
    if (value < 1000.0f) {
        return NetworkHub::FormatThousands(std::to_string(SaturatingInt32(value)));
    }
    for (const ShortUnit& unit : units) {
        if (value < unit.below) {
            float quotient = value / unit.divisor;
            bool general = decimalMillions && unit.divisor == kMillions.divisor;
            std::string number = general ? NumberFormat::General(quotient) : Format("{0:0}", quotient);
            return number + (spaced ? " " : "") + unit.suffix;
        }
    }
    // Reached by NaN and by values at or past the last unit's bound: 1e9 gives an empty text when
    // the list stops at millions.
    return {};
}

} // namespace

std::string NetworkHub::FormatThousands(std::string_view digits) {
    std::vector<std::size_t> starts = CharacterStarts(digits);
    if (starts.size() < 4) {
        return std::string(digits);
    }
    std::string text;
    std::size_t first = 0;
    if (digits.front() == '-') {
        text.push_back('-');
        first = 1;
    }
    // The sign is left out of the count, or "-123" would become "-,123".
    const std::size_t count = starts.size() - first;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t begin = starts[first + i];
        std::size_t end = first + i + 1 < starts.size() ? starts[first + i + 1] : digits.size();
        // A comma goes where a multiple of three characters remains: "1234567" gets one before the
        // 2 and one before the 5.
        if (i > 0 && (count - i) % 3 == 0) {
            text.push_back(',');
        }
        text.append(digits.substr(begin, end - begin));
    }
    return text;
}

std::string NetworkHub::FormatMoney(std::int64_t value, bool plainBelowTen) {
    // Every negative value is below ten too, so with the flag set -5000 comes out as "-5000".
    if (plainBelowTen && value < 10) {
        return std::to_string(value);
    }
    return Format("{0:0,0}", value);
}

std::string NetworkHub::FormatShortMoney(float value, bool spaced) {
    return ShortMoney(value, spaced, {kThousands, kMillions, kBillions}, false);
}

std::string NetworkHub::FormatShortMoneyKM(float value, bool spaced) {
    return ShortMoney(value, spaced, {kThousands, kMillions}, false);
}

std::string NetworkHub::FormatShortMoneyDecimalM(float value, bool spaced) {
    return ShortMoney(value, spaced, {kThousands, kMillions}, true);
}

std::int64_t NetworkHub::ParseMoney(std::string_view text) {
    std::string number;
    // Commas are dropped wherever they stand, so "1,2,3" reads as 123.
    for (char c : text) {
        if (c != ',') {
            number.push_back(c);
        }
    }
    std::string_view rest = number;
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1); // from_chars takes a "-" but no "+"
        // Without this test "+-5" would pass as -5 once the plus is gone.
        if (!rest.empty() && rest.front() == '-') {
            throw FormatError("not a money amount: " + std::string(text));
        }
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must use up the whole text: "12a" stops at the letter and is refused, as are an
    // empty text and a value beyond 64 bits.
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) {
        throw FormatError("not a money amount: " + std::string(text));
    }
    return value;
}

std::string NetworkHub::Ellipsize(std::string_view text, int n) {
    const std::string_view kept = text::Prefix(text, n < 0 ? 0 : static_cast<std::size_t>(n));
    if (kept.size() == text.size()) {
        return std::string(text);
    }
    // The dots come on top of the kept part and do not count towards `n`.
    return std::string(kept) + "...";
}

std::string NetworkHub::StripTags(std::string_view text) {
    std::string stripped;
    stripped.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == '<') {
            // A tag has to close on its own line. In "a<b\nc>" the newline is found first, so the
            // "<" is copied as plain text.
            std::size_t close = text.find_first_of(">\n", pos + 1);
            if (close != std::string_view::npos && text[close] == '>') {
                pos = close + 1;
                continue;
            }
        }
        stripped.push_back(text[pos++]);
    }
    return stripped;
}

} // namespace core
