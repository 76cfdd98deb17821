/*
 * Runs a typewriter effect frame by frame and checks the text it shows, its typing rate and its
 * reaction to a reset or a skip. The fixture puts the script beside a text component on one node,
 * and each test then moves time on and reads the text back. While typing is on, a random character
 * follows the typed part, so the helper strips it before comparing.
 */
#include "shell/ui/TypeOutScript.h"

#include "platform/engine/Random.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using shell::TypeOutScript;

class TypeOutScriptTests : public testing::Test {
protected:
    // A fixed seed makes the random characters the same on every run. The members below are built
    // before this body runs, but no frame has passed by then.
    TypeOutScriptTests() { engine::Random::Seed(3); }

    engine::TestDriver driver;
    engine::Node& node = driver.GetEngine().CreateRoot("Intro");
    ui::Text& text = node.AddComponent<ui::Text>();
    // Declared last because Make adds the script to the node, which already has its text component
    // by then.
    TypeOutScript& typer = Make();

    TypeOutScript& Make() {
        auto& script = node.AddComponent<TypeOutScript>();
        script.FinalText = "Xin chào";
        script.TypeRate = 0.1f;
        return script;
    }

    // The typed part of each text shown, without the random character at its end, frame by frame.
    std::set<std::string> TypedPrefixes(double seconds) {
        std::set<std::string> prefixes;
        for (double t = 0; t < seconds; t += driver.FrameSeconds()) {
            driver.Frames(1);
            std::string shown = text.GetText();
            // The flag is read after the frame: once typing has ended there is no random
            // character, and removing a byte would cut off the last letter.
            if (typer.On && !shown.empty()) {
                shown.pop_back(); // the random character is one ASCII byte
            }
            prefixes.insert(shown);
        }
        return prefixes;
    }
};

TEST_F(TypeOutScriptTests, TypesCharacterByCharacterSkippingSpacesAndEndsWithTheTextAlone) {
    std::set<std::string> prefixes = TypedPrefixes(1.5);
    // "Xin" is absent because a space is typed together with the letter before it. The set folds
    // repeated frames into one entry each.
    EXPECT_EQ(prefixes, (std::set<std::string>{"", "X", "Xi", "Xin ", "Xin c", "Xin ch", "Xin chà", "Xin chào"}));
    EXPECT_FALSE(typer.On);
    EXPECT_EQ(text.GetText(), "Xin chào");
    EXPECT_EQ(TypeOutScript::instance.Get(), &typer);
}

TEST_F(TypeOutScriptTests, TheRandomCharacterIsPrintableAsciiAndFlickers) {
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        driver.Frames(1);
        if (!typer.RandomCharactor().empty()) {
            char c = typer.RandomCharactor().front();
            EXPECT_TRUE((c >= 41 && c <= 127) || c == '?') << static_cast<int>(c);
            seen.insert(typer.RandomCharactor());
        }
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(TypeOutScriptTests, AResetWhileTypingStartsOverAndAfterTheEndOnlyClears) {
    driver.Advance(0.35);
    ASSERT_GE(typer.TypedCount(), 3);
    // The flag is acted on in the next frame, which clears the text and the count; typing resumes
    // in the frame after that.
    typer.reset = true;
    driver.Frames(1);
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(typer.TypedCount(), 0);
    driver.Frames(1);
    // One typed letter plus the random character makes two bytes at most.
    EXPECT_LE(text.GetText().size(), 2u); // from the first character again
    driver.Advance(2);
    EXPECT_EQ(text.GetText(), "Xin chào");

    typer.reset = true;
    driver.Advance(1);
    EXPECT_EQ(text.GetText(), "");
    EXPECT_FALSE(typer.On);
}

TEST_F(TypeOutScriptTests, ATotalTypingTimeSetsTheRateFromTheTextOnEveryFrame) {
    typer.TotalTypeTime = 1;
    driver.Frames(1);
    // The rate is the total time divided by the number of characters, not bytes: 8 here, so 0.125
    // seconds each, in place of the 0.1 set in Make.
    EXPECT_FLOAT_EQ(typer.TypeRate, 1.0f / 8);
    typer.FinalText = "Chúc mừng bạn";
    driver.Frames(1);
    EXPECT_FLOAT_EQ(typer.TypeRate, 1.0f / 13);
}

TEST_F(TypeOutScriptTests, SkipShowsTheWholeTextAtOnce) {
    driver.Advance(0.2);
    typer.Skip();
    driver.Advance(1);
    EXPECT_EQ(text.GetText(), "Xin chào");
    EXPECT_FALSE(typer.On);
}

} // namespace
