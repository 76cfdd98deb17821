/*
 * Runs render::ComposeVietnamese over a table of UTF-8 strings and compares each result with the
 * expected precomposed text. The cases cover marks in either order, letters that are already
 * composed, and input that has to come through without composing.
 */
#include "platform/render/VietnameseNfc.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* input;
    const char* composed;
};

class VietnameseNfcTests : public testing::TestWithParam<Case> {};

TEST_P(VietnameseNfcTests, ComposesToThePrecomposedLetter) {
    EXPECT_EQ(render::ComposeVietnamese(GetParam().input), GetParam().composed);
}

// The ill-formed case splits its literal after \xFF because a hex escape runs on through hex
// digits and would swallow the "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, VietnameseNfcTests,
    testing::Values(
        Case{"AlreadyComposed", "Xin chào! Đang tải…", "Xin chào! Đang tải…"},
        Case{"ToneOnPlainVowel", "cha\u0300o", "chào"}, Case{"HookAbove", "ta\u0309i", "tải"},
        Case{"VowelMarkThenTone", "Vie\u0302\u0323t", "Việt"},
        // dot below (class 220) sorts before the circumflex (230) whatever order it came in
        Case{"ToneBeforeVowelMark", "Vie\u0323\u0302t", "Việt"}, Case{"ToneOnComposedVowel", "Vi\u00EA\u0323t", "Việt"},
        Case{"HornAndDotBelowEitherOrder", "o\u0323\u031B o\u031B\u0323", "ợ ợ"},
        Case{"BreveAndHookOnCapital", "A\u0306\u0309", "Ẳ"}, Case{"UCaseHornWithTilde", "U\u031B\u0303", "Ữ"},
        Case{"ForeignMarkPassesThrough", "a\u0308", "a\u0308"}, Case{"MarkWithoutBase", "\u0301a", "\u0301a"},
        Case{"TwoTonesOnOneVowel", "a\u0301\u0300", "á\u0300"},
        Case{"IllFormedByteNextToMark",
             "\xFF"
             "a\u0301",
             "\uFFFDá"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
