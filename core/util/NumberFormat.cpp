/*
 * Turns integers and floating-point values into text by way of one decimal form, a digit string
 * with a point position, so rounding and layout work on decimal digits and not on binary values.
 * The general path chooses plain or exponent notation from that form. The custom path splits the
 * pattern into sections, parses them into tokens and counts, picks one by the sign of the value,
 * then scales, rounds and writes. Rounding comes before writing because a value that rounds to
 * zero may still move to the third section. No state is kept between calls, so a pattern is parsed
 * anew each time.
 */
#include "core/util/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace core {
namespace {

// A float reaches the helpers widened to double, so the digit count is what hides its binary tail:
// 0.1f widens to about 0.10000000149, and at 7 digits it reads 0.1 again.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A value as decimal digits: |value| = 0.d1d2...dn × 10^point, so `point` digits stand before the decimal
// point (none, or fewer than n, or more with zeros after the digits). No leading or trailing zeros are kept;
// zero has no digits.
struct Decimal {
    // Trim and Round leave the sign alone even when the digits vanish, so a writer has to test
    // IsZero before it puts a minus.
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    // Dropping trailing zeros leaves the point where it is, while each leading zero dropped moves
    // it down by one: "00120" with point 5 becomes "12" with point 3, still 120.
    void Trim() {
        std::size_t last = digits.find_last_not_of('0');
        digits.erase(last == std::string::npos ? 0 : last + 1);
        std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            point = 0;
        } else if (first > 0) {
            digits.erase(0, first);
            point -= static_cast<int>(first);
        }
    }

    // Keeps `decimals` digits after the point, rounding half away from zero.
    void Round(int decimals) {
        if (IsZero()) {
            return;
        }
        // The index of the first digit to drop. 12.345 is "12345" with point 2, so two decimals
        // give 4: the last "5" rounds "1234" up to "1235", which is 12.35.
        long keep = static_cast<long>(point) + decimals;
        if (keep >= static_cast<long>(digits.size())) {
            return;
        }
        // Here the value is below a tenth of the last kept place and can only round to zero. With
        // `keep` at exactly 0 it can still round up: 0.5 without decimals becomes 1.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // The carry runs left through the nines. If it passes the first digit, a new "1" goes
            // in front and the point moves: 9.99 to one decimal goes from "99" to "100" with point
            // 2, which is 10.
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') {
                digits[--i] = '0';
            }
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[i - 1];
            }
        }
        Trim();
    }

    // The digits before the point and after it (`decimals` of them), zero-filled.
    std::string Whole() const {
        // A value below 1 has no whole digits at all; the "0" before the point comes from the
        // pattern's minimum, so 0.5 is ".5" under "#.#" and "0.5" under "0.0".
        if (point <= 0) {
            return {};
        }
        std::string whole = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(point)));
        whole.append(static_cast<std::size_t>(point) - whole.size(), '0');
        return whole;
    }
    // The index is negative for zeros that follow the point directly: 0.05 is "5" with point -1,
    // so two decimals read indices -1 and 0 and give "05".
    std::string Fraction(int decimals) const {
        std::string fraction;
        for (int i = 0; i < decimals; ++i) {
            long index = static_cast<long>(point) + i;
            fraction.push_back(
                index >= 0 && index < static_cast<long>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0');
        }
        return fraction;
    }
};

Decimal FromInteger(std::int64_t value) {
    Decimal decimal;
    decimal.negative = value < 0;
    // Negated as unsigned, because the lowest 64-bit integer has no positive counterpart and a
    // signed negation would overflow.
    std::uint64_t magnitude =
        decimal.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    decimal.digits = std::to_string(magnitude);
    decimal.point = static_cast<int>(decimal.digits.size());
    decimal.Trim();
    return decimal;
}

// A finite value with `significant` digits, correctly rounded from its binary value.
Decimal FromFloating(double value, int significant) {
    Decimal decimal;
    decimal.negative = std::signbit(value);
    if (value == 0) {
        return decimal;
    }
    char text[64];
    // The exponent form puts one digit before the point, whereas Decimal puts none there, hence
    // the + 1 below: 1234.5 prints as "1.234500e+03" and becomes "12345" with point 4.
    std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
    std::string_view view(text);
    std::size_t e = view.find('e');
    for (char c : view.substr(0, e)) {
        if (c != '.') {
            decimal.digits.push_back(c);
        }
    }
    decimal.point = std::atoi(text + e + 1) + 1;
    decimal.Trim();
    return decimal;
}

// Callers check std::isfinite first; a finite value would also come out as an infinity here.
const char* NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string GeneralOf(double value, int significant) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    Decimal decimal = FromFloating(value, significant);
    if (decimal.IsZero()) {
        return "0";
    }
    std::string text = decimal.negative ? "-" : "";
    int exponent = decimal.point - 1;
    // The exponent is that of the form d.ddd, one less than the point. With 7 digits, 1234567
    // (exponent 6) stays plain and 10000000 (exponent 7) becomes "1E+07"; 0.0001 stays plain and
    // 0.00001 becomes "1E-05".
    if (exponent >= significant || exponent < -4) {
        text += decimal.digits.substr(0, 1);
        if (decimal.digits.size() > 1) {
            text += "." + decimal.digits.substr(1);
        }
        std::string power = std::to_string(std::abs(exponent));
        text += std::string(exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    } else if (decimal.point <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-decimal.point), '0') + decimal.digits;
    } else {
        // The count is negative when the whole part ends in zeros that were trimmed: 1200 is "12"
        // with point 4, giving -2. Fraction then returns nothing, and no point is written.
        std::string fraction = decimal.Fraction(static_cast<int>(decimal.digits.size()) - decimal.point);
        text += decimal.Whole() + (fraction.empty() ? "" : "." + fraction);
    }
    return text;
}

// One section of a custom pattern, taken apart.
struct Section {
    enum class Kind { Digit, Zero, Point, Comma, Literal };
    struct Token {
        Kind kind;
        std::string text; // literals
    };
    std::vector<Token> tokens;
    int wholePlaceholders = 0;
    // Counts from the first "0" to the point, so a "#" behind a "0" is filled as well: "#,##0"
    // gives 1 and "#0##" gives 3.
    int minimumWhole = 0;
    int maximumDecimals = 0;
    // Reaches to the last "0" after the point: "0.0#" gives 1 of at most 2, and "0.#0" gives 2.
    int minimumDecimals = 0;
    bool grouping = false;
    int scale = 0; // powers of ten to multiply by
};

// Returns views into `pattern`, which must outlive them. There is at least one section, an empty
// one for an empty pattern. A ";" that is quoted or escaped does not split; a quote left open or
// an escape at the very end passes through here and is refused by ParseSection.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    if (sections.size() > 3) {
        throw FormatError("a number pattern has at most three sections: " + std::string(pattern));
    }
    return sections;
}

// Joins neighbouring literals into one token. ParseSection feeds other characters byte by byte, so
// this also puts a multi-byte character back together.
void AddLiteral(Section& section, std::string_view text) {
    if (!section.tokens.empty() && section.tokens.back().kind == Section::Kind::Literal) {
        section.tokens.back().text += text;
    } else {
        section.tokens.push_back({Section::Kind::Literal, std::string(text)});
    }
}

// Works in two passes: the first turns characters into tokens, the second derives the counts,
// since the meaning of a comma depends on what stands behind it.
Section ParseSection(std::string_view pattern) {
    Section section;
    bool afterPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        switch (c) {
        case '0':
        case '#':
            section.tokens.push_back({c == '0' ? Section::Kind::Zero : Section::Kind::Digit, {}});
            break;
        case '.':
            if (afterPoint) {
                break; // only the first point counts
            }
            afterPoint = true;
            section.tokens.push_back({Section::Kind::Point, {}});
            break;
        case ',':
            // Writes nothing later; the token only marks the position for the second pass.
            section.tokens.push_back({Section::Kind::Comma, {}});
            break;
        case '%':
            section.scale += 2;
            AddLiteral(section, "%");
            break;
        case '\'':
        case '"': {
            std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) {
                throw FormatError("unclosed quote in number pattern: " + std::string(pattern));
            }
            AddLiteral(section, pattern.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        case '\\':
            if (i + 1 >= pattern.size()) {
                throw FormatError("number pattern ends in an escape: " + std::string(pattern));
            }
            AddLiteral(section, pattern.substr(++i, 1));
            break;
        case 'E':
        case 'e':
            // Only an "E" that begins an exponent, such as "E0" or "E+0", is refused; before
            // anything else it is an ordinary letter.
            if (i + 1 < pattern.size() &&
                (pattern[i + 1] == '0' || ((pattern[i + 1] == '+' || pattern[i + 1] == '-') && i + 2 < pattern.size() &&
                                           pattern[i + 2] == '0'))) {
                throw FormatError("exponent patterns are not supported: " + std::string(pattern));
            }
            AddLiteral(section, pattern.substr(i, 1));
            break;
        default:
            if (pattern.substr(i, 3) == "‰") {
                section.scale += 3;
                AddLiteral(section, "‰");
                i += 2;
            } else {
                AddLiteral(section, pattern.substr(i, 1));
            }
        }
    }

    // Placeholders, grouping and scaling commas of the whole part; the decimals after the point.
    std::size_t point = section.tokens.size();
    for (std::size_t i = 0; i < section.tokens.size(); ++i) {
        if (section.tokens[i].kind == Section::Kind::Point) {
            point = i;
        }
    }
    bool seenPlaceholder = false;
    int pendingCommas = 0;
    int firstZero = -1;
    for (std::size_t i = 0; i < point; ++i) {
        Section::Kind kind = section.tokens[i].kind;
        if (kind == Section::Kind::Digit || kind == Section::Kind::Zero) {
            if (kind == Section::Kind::Zero && firstZero < 0) {
                firstZero = section.wholePlaceholders;
            }
            ++section.wholePlaceholders;
            // A placeholder behind the commas shows that they stood between digits, so they mean
            // grouping and no longer count for scaling. In "0,," none follows: two commas stay
            // pending, the scale is -6 and 1500000 becomes 1.5, written as "2".
            section.grouping = section.grouping || pendingCommas > 0;
            seenPlaceholder = true;
            pendingCommas = 0;
        } else if (kind == Section::Kind::Comma && seenPlaceholder) {
            ++pendingCommas;
        }
    }
    section.scale -= 3 * pendingCommas; // commas right before the point divide by a thousand each
    section.minimumWhole = firstZero < 0 ? 0 : section.wholePlaceholders - firstZero;
    for (std::size_t i = point; i < section.tokens.size(); ++i) {
        Section::Kind kind = section.tokens[i].kind;
        if (kind == Section::Kind::Digit || kind == Section::Kind::Zero) {
            ++section.maximumDecimals;
            if (kind == Section::Kind::Zero) {
                section.minimumDecimals = section.maximumDecimals;
            }
        }
    }
    return section;
}

bool HasPlaceholders(const Section& section) {
    return std::any_of(section.tokens.begin(), section.tokens.end(), [](const Section::Token& token) {
        return token.kind == Section::Kind::Digit || token.kind == Section::Kind::Zero;
    });
}

// The value scaled and rounded as the section asks.
Decimal Prepare(Decimal value, const Section& section) {
    if (!value.IsZero()) {
        // Scaling only shifts the point and so loses nothing. It has to precede rounding: 0.1234
        // under "0.0%" becomes 12.34 and then 12.3. Zero is skipped to keep its point at 0.
        value.point += section.scale;
    }
    value.Round(section.maximumDecimals);
    return value;
}

// Expects a value already rounded by Prepare for the same section; further decimals would be cut
// off, not rounded.
std::string Write(const Decimal& value, const Section& section, bool withSign) {
    std::string whole = value.Whole();
    if (static_cast<int>(whole.size()) < section.minimumWhole) {
        whole.insert(0, static_cast<std::size_t>(section.minimumWhole) - whole.size(), '0');
    }
    std::string fraction = value.Fraction(section.maximumDecimals);
    // Removes only zeros that the pattern leaves optional: under "0.0#", 1.5 has the fraction "50"
    // and keeps "5", while 2 keeps one "0".
    while (static_cast<int>(fraction.size()) > section.minimumDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    // The sign goes before the first token, literals included, so -5 under "$0" is "-$5".
    std::string text = withSign && !value.IsZero() ? "-" : "";
    const int length = static_cast<int>(whole.size());
    auto putWholeDigit = [&](int index) {
        text.push_back(whole[static_cast<std::size_t>(index)]);
        int remaining = length - 1 - index;
        // Commas are placed by the number of whole digits still to come: in 1234567 they follow
        // the 1 (six left) and the 4 (three left).
        if (section.grouping && remaining > 0 && remaining % 3 == 0) {
            text.push_back(',');
        }
    };
    int wholeSeen = 0;
    int decimalsSeen = 0;
    bool afterPoint = false;
    for (const Section::Token& token : section.tokens) {
        switch (token.kind) {
        case Section::Kind::Digit:
        case Section::Kind::Zero:
            if (afterPoint) {
                if (decimalsSeen < static_cast<int>(fraction.size())) {
                    text.push_back(fraction[static_cast<std::size_t>(decimalsSeen)]);
                }
                ++decimalsSeen;
                break;
            }
            if (wholeSeen == 0) {
                // Digits beyond the placeholders all go where the first one stands.
                for (int i = 0; i < length - section.wholePlaceholders; ++i) {
                    putWholeDigit(i);
                }
            }
            // Placeholders are matched to digits from the right, so the index is negative while
            // there are more placeholders than digits: 7 under "#,##0" gives -3, -2, -1 and 0, and
            // only the last one writes.
            if (int index = length - section.wholePlaceholders + wholeSeen; index >= 0) {
                putWholeDigit(index);
            }
            ++wholeSeen;
            break;
        case Section::Kind::Point:
            afterPoint = true;
            // The point depends on the decimals that are left, so 2 under "0.##" is "2" and not
            // "2.".
            if (!fraction.empty()) {
                text.push_back('.');
            }
            break;
        case Section::Kind::Comma:
            break;
        case Section::Kind::Literal:
            text += token.text;
            break;
        }
    }
    return text;
}

std::string CustomOf(const Decimal& value, std::string_view pattern) {
    std::vector<std::string_view> texts = SplitSections(pattern);
    std::vector<Section> sections;
    // Parses sections that will not be used too, so a malformed one throws whatever the value is.
    for (std::string_view text : texts) {
        sections.push_back(ParseSection(text));
    }
    // A negative value takes the second section, without a sign, unless that section is empty.
    bool negativeSection = value.negative && !value.IsZero() && sections.size() >= 2 && !texts[1].empty();
    const Section& chosen = negativeSection ? sections[1] : sections[0];
    Decimal rounded = Prepare(value, chosen);
    // Tests the rounded value: 0.4 under "0;-0;none" gives "none". This must come before the
    // text-only case below, which sets the value to zero; otherwise 5 under "yes;no;zero" would
    // give "zero".
    if (rounded.IsZero() && sections.size() == 3) {
        return Write(Decimal{}, texts[2].empty() ? sections[0] : sections[2], false);
    }
    if (!HasPlaceholders(chosen)) {
        rounded = Decimal{};
    }
    return Write(rounded, chosen, !negativeSection && value.negative);
}

std::string CustomOfFloating(double value, int significant, std::string_view pattern) {
    // The pattern is ignored for these values, and they must not reach FromFloating, which expects
    // printed digits and an exponent.
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return CustomOf(FromFloating(value, significant), pattern);
}

} // namespace

std::string NumberFormat::General(float value) {
    return GeneralOf(value, kFloatDigits);
}

std::string NumberFormat::General(double value) {
    return GeneralOf(value, kDoubleDigits);
}

std::string NumberFormat::Custom(std::int64_t value, std::string_view pattern) {
    return CustomOf(FromInteger(value), pattern);
}

std::string NumberFormat::Custom(float value, std::string_view pattern) {
    return CustomOfFloating(value, kFloatDigits, pattern);
}

std::string NumberFormat::Custom(double value, std::string_view pattern) {
    return CustomOfFloating(value, kDoubleDigits, pattern);
}

} // namespace core
