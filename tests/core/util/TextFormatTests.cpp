/*
 * Checks the placeholder formatter against tables of format, arguments and expected text, grouped
 * by the rule they pin down. The tables share one parameterized test that calls FormatWith with a
 * ready argument list. The plain tests at the end call Format and TryFormat with ordinary C++
 * values, and cover how each reports a format it cannot use.
 */
#include "core/util/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using core::Format;
using core::FormatArgument;

struct FormatCase {
    const char* format;
    // The element type of each argument matters: integers, floats, doubles and strings follow
    // different rules, which is why the tables spell out std::int64_t and the f suffix.
    std::vector<FormatArgument> arguments;
    const char* expected;
};

class TextFormatCases : public testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatCases, WritesTheExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(core::FormatWith(c.format, c.arguments), c.expected) << c.format;
}

constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
// The smallest value has no positive counterpart in 64 bits, so code that simply negates it to
// print the digits would overflow.
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// Doubled braces stand for one literal brace, so {{{0}}} with 1 gives {1}. A positive width pads
// on the left and a negative one on the right: 42 in width 5 gets three spaces. Text that already
// fills its width is not cut or padded, and a number pattern has no effect on a string.
INSTANTIATE_TEST_SUITE_P(Placeholders, TextFormatCases,
                         testing::Values(FormatCase{"{0}", {std::int64_t{5}}, "5"},
                                         FormatCase{
                                             "{1} và {0}", {std::string("Tài"), std::string("Xỉu")}, "Xỉu và Tài"},
                                         FormatCase{"{0}{0}", {std::int64_t{-7}}, "-7-7"},
                                         FormatCase{"{{0}} {{{0}}} a}}b", {std::int64_t{1}}, "{0} {1} a}b"},
                                         FormatCase{"[{0,5}][{0,-5}]", {std::int64_t{42}}, "[   42][42   ]"},
                                         FormatCase{"[{0,4}]", {std::string("Phỏm")}, "[Phỏm]"},
                                         FormatCase{"{0 , 3:0}", {std::int64_t{7}}, "  7"},
                                         FormatCase{"{0:0,0}", {std::string("not a number")}, "not a number"},
                                         FormatCase{"no items", {}, "no items"}));

// The two zeros ask for at least two digits, so 5 becomes 05, and the comma between them groups by
// thousands. 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass
// through floating point on their way to text.
INSTANTIATE_TEST_SUITE_P(MoneyPattern, TextFormatCases,
                         testing::Values(FormatCase{"{0:0,0}", {std::int64_t{5}}, "05"},
                                         FormatCase{"{0:0,0}", {std::int64_t{0}}, "00"},
                                         FormatCase{"{0:0,0}", {std::int64_t{999}}, "999"},
                                         FormatCase{"{0:0,0}", {std::int64_t{1000}}, "1,000"},
                                         FormatCase{"{0:0,0}", {std::int64_t{1234567}}, "1,234,567"},
                                         FormatCase{"{0:0,0}", {std::int64_t{-5}}, "-05"},
                                         FormatCase{"{0:0,0}", {std::int64_t{-1234}}, "-1,234"},
                                         FormatCase{"{0:0,0}", {kLongMax}, "9,223,372,036,854,775,807"},
                                         FormatCase{"{0:0,0}", {kLongMin}, "-9,223,372,036,854,775,808"},
                                         FormatCase{"{0}", {std::int64_t{9007199254740993}}, "9007199254740993"},
                                         FormatCase{"{0:0,0}", {1234.5}, "1,235"},
                                         FormatCase{"{0:0,0}", {12000.0f}, "12,000"}));

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The double nearest to 1.005 lies
// slightly below it, yet 1.01 is expected, so rounding has to start from the short decimal form
// and not from the exact binary value. A negative value that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Rounding, TextFormatCases,
                         testing::Values(FormatCase{"{0:0}", {2.5}, "3"}, FormatCase{"{0:0}", {-2.5}, "-3"},
                                         FormatCase{"{0:0}", {1.5f}, "2"}, FormatCase{"{0:0}", {0.4}, "0"},
                                         FormatCase{"{0:0}", {-0.4}, "0"},
                                         FormatCase{"{0:0}", {999999.0f / 1000.0f}, "1000"},
                                         FormatCase{"{0:0}", {9.5}, "10"}, FormatCase{"{0:0.00}", {1.005}, "1.01"},
                                         FormatCase{"{0:0.00}", {0.125}, "0.13"},
                                         FormatCase{"{0:0}", {std::int64_t{12}}, "12"}));

// A # drops a digit that a 0 would print. Each comma at the end of the integer digits divides by
// 1000: 1234567 with one comma is 1234.567, shown as 1235. Sections split by semicolons serve
// positive, negative and zero values; 0.2 rounds to 0 and so takes the zero section, while an
// empty negative section falls back to the first and keeps the minus. That sign goes before
// literal text, as in -~3.
INSTANTIATE_TEST_SUITE_P(
    CustomPatterns, TextFormatCases,
    testing::Values(
        FormatCase{"{0:#,##0.00}", {1234.5}, "1,234.50"}, FormatCase{"{0:0.##}", {1.0}, "1"},
        FormatCase{"{0:0.##}", {3.14159}, "3.14"}, FormatCase{"{0:#.##}", {0.0}, ""},
        FormatCase{"{0:#}", {std::int64_t{0}}, ""}, FormatCase{"{0:.00}", {0.5}, ".50"},
        FormatCase{"{0:00.00}", {3.14159}, "03.14"}, FormatCase{"{0:#,#}", {std::int64_t{1234567}}, "1,234,567"},
        FormatCase{"{0:000}", {std::int64_t{7}}, "007"}, FormatCase{"{0:0,}", {std::int64_t{1234567}}, "1235"},
        FormatCase{"{0:#,0,,}", {std::int64_t{2500000000}}, "2,500"}, FormatCase{"{0:0%}", {0.25}, "25%"},
        FormatCase{"{0:0.0‰}", {0.0125}, "12.5‰"}, FormatCase{"{0:0;(0);zero}", {std::int64_t{-5}}, "(5)"},
        FormatCase{"{0:0;(0);zero}", {std::int64_t{0}}, "zero"}, FormatCase{"{0:0;(0);zero}", {0.2}, "zero"},
        FormatCase{"{0:0;;zero}", {std::int64_t{-5}}, "-5"}, FormatCase{"{0:'#'0}", {std::int64_t{5}}, "#5"},
        FormatCase{"{0:\\#0 \"VND\"}", {std::int64_t{5}}, "#5 VND"},
        FormatCase{"{0:(###) ###-####}", {std::int64_t{1234567890}}, "(123) 456-7890"},
        FormatCase{"{0:~0}", {std::int64_t{-3}}, "-~3"}));

// Without a pattern a float shows up to 7 significant digits and a double up to 15, which hides
// the binary error of 0.1 + 0.2. The exponent form starts where the integer part outgrows those
// digits, so 16777216.0f with its 8 digits becomes 1.677722E+07, or below 0.0001.
INSTANTIATE_TEST_SUITE_P(
    GeneralForm, TextFormatCases,
    testing::Values(FormatCase{"{0}", {1.5f}, "1.5"}, FormatCase{"{0}", {0.1f}, "0.1"},
                    FormatCase{"{0}", {1.0f / 3.0f}, "0.3333333"}, FormatCase{"{0}", {1.0 / 3.0}, "0.333333333333333"},
                    FormatCase{"{0}", {0.1 + 0.2}, "0.3"}, FormatCase{"{0}", {123456789012345.0}, "123456789012345"},
                    FormatCase{"{0}", {1e15}, "1E+15"}, FormatCase{"{0}", {-2.5e20}, "-2.5E+20"},
                    FormatCase{"{0}", {0.0001}, "0.0001"}, FormatCase{"{0}", {0.00001}, "1E-05"},
                    FormatCase{"{0}", {1234567.0f}, "1234567"}, FormatCase{"{0}", {16777216.0f}, "1.677722E+07"},
                    FormatCase{"{0}", {0.0}, "0"}, FormatCase{"{0}", {-0.0}, "0"}, FormatCase{"{0}", {100.0}, "100"},
                    FormatCase{"{0}", {std::nan("")}, "NaN"},
                    FormatCase{"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"}));

TEST(TextFormat, TakesTheClientsArgumentTypesDirectly) {
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 1, std::int64_t{2}, 3.5f, 4.25, "năm"), "1 2 3.5 4.25 năm");
    // On some platforms long long and std::int64_t are distinct types, so this call needs its own
    // check.
    EXPECT_EQ(Format("{0:0,0}", 1234567890123LL), "1,234,567,890,123");
    EXPECT_EQ(Format("{0}", std::string("x")), "x");
}

TEST(TextFormat, MalformedFormatsMissingArgumentsAndUnusablePatternsFail) {
    // Only one argument is passed, so {1} and {99999999} fail for want of an argument. The others
    // break the brace syntax, or carry a pattern the formatter refuses: a named or exponent form,
    // an open quote, a trailing backslash or a fourth section.
    for (const char* format : {"{", "}", "{0", "{a}", "{-1}", "{1}", "{0,}", "{0:0{}", "x } y", "{0:N0}", "{0:F2}",
                               "{0:0E0}", "{0:0.0e+00}", "{0:'abc}", "{0:0\\}", "{0:0;1;2;3}", "{99999999}"}) {
        EXPECT_THROW(core::Format(format, 5), core::FormatError) << format;
        EXPECT_EQ(core::TryFormat(format, 5), std::nullopt) << format;
    }
    EXPECT_EQ(core::TryFormat("{0:0,0}", 5), "05");
}

} // namespace
