/*
 * Runs strings a player might type through EscapeMarkup, places them in a coloured chat line and
 * parses that line as rich text, to prove that they show literally and style nothing.
 */
#include "core/util/MarkupEscape.h"

#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Shown(const std::string& markup) {
    std::string text;
    for (const auto& run : ui::ParseRichText(markup)) {
        text += run.text;
    }
    return text;
}

TEST(MarkupEscapeTests, TypedMarkupShowsAsTypedAndStylesNothing) {
    for (const char* typed : {"<color=red>admin</color>", "<b>x", "a</color>b", "</noparse><b>bold</b>",
                              "x</NOPARSE>y<noparse>z", "<3 <size=90>", "<", "plain"}) {
        const std::string line = "<color=#00FF00>" + core::EscapeMarkup(typed) + "</color>: hi";
        EXPECT_EQ(Shown(line), std::string(typed) + ": hi") << typed;
        for (const auto& run : ui::ParseRichText(line)) {
            EXPECT_FALSE(run.bold) << typed;
            EXPECT_FALSE(run.size) << typed;
            // The run after the closing tag lies outside the colour. A typed </color> that took
            // effect would end the green early, leaving a run before it in another colour.
            if (run.text != ": hi") {
                EXPECT_EQ(run.color, engine::Color::Rgba8(0, 255, 0)) << typed; // the system's colour holds
            }
        }
    }
}

TEST(MarkupEscapeTests, ATextWithoutMarkupStaysAsItIs) {
    EXPECT_EQ(core::EscapeMarkup("Nguyễn Văn An > 3"), "Nguyễn Văn An > 3");
    EXPECT_EQ(core::EscapeMarkup(""), "");
}

} // namespace
