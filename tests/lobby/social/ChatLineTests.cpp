/*
 * Checks how LineMarkup turns a sender and a text into rich text, and which strings
 * ParseEmojiIndex accepts. Some tests compare the markup itself; others pass it through
 * ParseRichText and compare the resulting runs, which shows whether typed tags took effect. The
 * fixture sets the user name in the shared session state, on which the sender's colour depends,
 * and clears it afterwards.
 */
#include "lobby/social/ChatLine.h"

#include "core/session/SessionState.h"
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using lobby::chat::LineMarkup;
using lobby::chat::ParseEmojiIndex;

class ChatLineTests : public testing::Test {
protected:
    ChatLineTests() { core::SessionState::UserName = "an"; }
    ~ChatLineTests() override { core::SessionState::Clear(); }
};

using ShownRun = std::pair<std::string, std::optional<engine::Color>>;

// What a line shows, run by run: the text of each run and its colour.
std::vector<ShownRun> Shown(const std::string& markup) {
    std::vector<ShownRun> runs;
    for (const ui::TextRun& run : ui::ParseRichText(markup)) {
        runs.emplace_back(run.text, run.color);
    }
    return runs;
}

std::optional<engine::Color> Hex(const char* color) {
    return ui::ParseMarkupColor(color);
}

TEST_F(ChatLineTests, SendersAreColouredByWhoTheyAre) {
    // The admin's name is matched with its case: "Admin" gets the cyan of another player. Green
    // marks the name held in the session.
    const struct {
        std::string sender;
        std::string markup;
    } cases[] = {
        {"admin", "<color=#FFFF00>[ADMIN]: hi"},
        {"Admin", "<color=#00FFFF>Admin: <color=#FFFFFF>hi"},
        {"an", "<color=#00FF00>an: <color=#FFFFFF>hi"},
        {"binh", "<color=#00FFFF>binh: <color=#FFFFFF>hi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineMarkup(c.sender, "hi"), c.markup) << c.sender;
    }
}

TEST_F(ChatLineTests, APlayerCannotForgeTheAdminsLineOrAColour) {
    auto name = Shown(LineMarkup("<color=#FFFF00>[ADMIN]", "x"));
    ASSERT_EQ(name.size(), 2u);
    // The typed tag comes out as plain letters, in one run with the other players' colour.
    EXPECT_EQ(name[0], ShownRun("<color=#FFFF00>[ADMIN]: ", Hex("#00FFFF")));

    auto text = Shown(LineMarkup("binh", "</color><color=#FFFF00>[ADMIN]: free gold</noparse><b>x"));
    ASSERT_FALSE(text.empty());
    std::string all;
    for (const auto& [run, color] : text) {
        EXPECT_NE(color, Hex("#FFFF00")) << run;
        all += run;
    }
    EXPECT_EQ(all, "binh: </color><color=#FFFF00>[ADMIN]: free gold</noparse><b>x");
}

TEST_F(ChatLineTests, TheAdminsTextKeepsItsMarkup) {
    // The colour tag splits the line, so run 1 is "22h" alone, with both tags consumed.
    auto runs = Shown(LineMarkup("admin", "bảo trì <color=#FF0000>22h</color>"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], ShownRun("22h", Hex("#FF0000")));
}

TEST_F(ChatLineTests, OnlyAWholeDecimalIsAnEmojiIndex) {
    // A minus sign is accepted, a plus sign is not. 99999999999 does not fit a 32-bit int and
    // gives no index instead of a wrapped one.
    const struct {
        const char* text;
        std::optional<int> index;
    } cases[] = {
        {"3", 3},
        {"0", 0},
        {"-1", -1},
        {"23", 23},
        {"", std::nullopt},
        {"a", std::nullopt},
        {"3a", std::nullopt},
        {" 3", std::nullopt},
        {"+3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseEmojiIndex(c.text), c.index) << '"' << c.text << '"';
    }
}

} // namespace
