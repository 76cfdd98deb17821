#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A format, a pattern or a number text that cannot be used as asked: the message says what is wrong.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers as the client's texts show them, with "," between groups of digits and "." before decimals.
//
// The general form writes a float with up to 7 significant digits and a double with up to 15, without trailing
// zeros, in exponent form ("1.5E+15", "1E-05") only when the exponent reaches the digit count or falls below -4.
//
// Custom patterns: "0" a digit or zero, "#" a digit if there is one, "." the decimal point, "," between digit
// placeholders groups the whole part by threes (right before the point or the end it divides by 1000 instead),
// "%" and "‰" multiply by 100 and 1000, text in quotes and characters after "\" are written as they are, other
// characters too, and up to three sections split by ";" hold the patterns of positive, negative and zero values.
// Rounding is half away from zero, on the decimal digits of the value (after 7 or 15 significant digits for a
// float or a double; an integer is exact). A value that rounds to zero has no minus sign. Exponent patterns are
// refused with FormatError.
class NumberFormat {
public:
    static std::string General(float value);
    static std::string General(double value);

    static std::string Custom(std::int64_t value, std::string_view pattern);
    static std::string Custom(float value, std::string_view pattern);
    static std::string Custom(double value, std::string_view pattern);
};

} // namespace core
