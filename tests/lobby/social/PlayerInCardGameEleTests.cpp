/*
 * Builds one seat on a stretched canvas, calls it as a table would, and reads the result back from
 * the node tree by path. The overlay is loaded before the seat is built, and the expected avatars
 * and emoji are taken from it rather than written out as names. The timing tests step the driver
 * to just before and just after the five seconds, so both an early and a late hide fail.
 */
#include "lobby/social/PlayerInCardGameEle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/lobby/social/SocialFixture.h"

#include <string>

namespace {

using lobby::PlayerInCardGameEle;
using socialtest::SeatedRecord;

constexpr const char* kSeat = "Table/Seat";

SeatedRecord Record(std::string nickName, std::int64_t chips, bool owner = false, std::int64_t id = 7) {
    return {id, std::move(nickName), chips, owner};
}

// One seat on a table, with the overlay that holds the avatars and the emoji.
class PlayerInCardGameEleTests : public socialtest::SocialFixture {
protected:
    PlayerInCardGameEleTests() : overlay(LoadOverlay()) {
        engine::Node& table = engine::CreateRoot("Table");
        table.AddComponent<ui::Canvas>();
        table.Rect().Stretch();
        seat = &table.AddChild(lobby::BuildPlayerInCardGameEle("Seat")).Get<PlayerInCardGameEle>();
        driver.Frames(1);
    }
    // The time scale is global to the engine and one test sets it to 0. Restoring it here works
    // even when that test fails, so the next one does not start paused.
    ~PlayerInCardGameEleTests() override { engine::Time::SetTimeScale(1); }

    bool Shown(const char* child) const { return driver.IsActive(std::string(kSeat) + "/" + child); }
    std::string Text(const char* child) const { return driver.Text(std::string(kSeat) + "/" + child); }

    shell::LoadingControl& overlay;
    PlayerInCardGameEle* seat = nullptr;
};

TEST_F(PlayerInCardGameEleTests, AnEmptySeatShowsItsMarkAndTheDefaultAvatarWaitsBeneath) {
    EXPECT_TRUE(Shown("EmptySlot"));
    EXPECT_FALSE(Shown("Avatar"));
    EXPECT_FALSE(Shown("Info"));
    EXPECT_FALSE(Shown("Owner"));
    EXPECT_EQ(seat->avatarImg->SpriteName(), overlay.GetAvatarImage(0));
}

TEST_F(PlayerInCardGameEleTests, SetPlayerInfoShowsAvatarNameBalanceAndOwnerMark) {
    seat->SetPlayerInfo(Record("an", 1234567, true, 1234));
    EXPECT_TRUE(Shown("Avatar"));
    EXPECT_FALSE(Shown("EmptySlot"));
    EXPECT_TRUE(Shown("Info"));
    EXPECT_TRUE(Shown("Owner"));
    EXPECT_EQ(Text("Info/Name"), "an");
    EXPECT_EQ(Text("Info/Balance"), "1,234,567");
    EXPECT_EQ(driver.Sprite(std::string(kSeat) + "/Avatar"), overlay.GetAvatarImage(1234));
    EXPECT_EQ(seat->avatarImg->SpriteName(), overlay.GetAvatarImage(0)); // the override wins over it

    // The second record leaves out the owner flag, so it is false: a seat that is filled again
    // must take down the mark of the player before. 999 has no thousands to separate.
    seat->SetPlayerInfo(Record("binh", 999));
    EXPECT_FALSE(Shown("Owner"));
    EXPECT_EQ(Text("Info/Balance"), "999");

    seat->TurnOnAvatar(false);
    EXPECT_FALSE(Shown("Avatar"));
    EXPECT_TRUE(Shown("EmptySlot"));
}

TEST_F(PlayerInCardGameEleTests, NamesLongerThanTenCharactersAreCut) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"abcdefghij", "abcdefghij"},
        {"abcdefghijk", "abcdefghij..."},
        {"Nguyễn Văn An", "Nguyễn Văn..."},
        {"<b>ab</b>", "<b>ab</b>"},
    };
    // Ten characters pass whole, and the eleventh turns the end into "...". The Vietnamese name
    // shows that characters are counted and not bytes: "Nguyễn Văn" is ten characters but thirteen
    // bytes in UTF-8, so a cut at ten bytes would stop after the V.
    for (const auto& c : cases) {
        seat->SetPlayerInfo(Record(c.name, 0));
        EXPECT_EQ(Text("Info/Name"), c.shown);
        EXPECT_EQ(seat->userNameTxt->PlainText(), c.shown); // markup in a name is not styled
    }
}

TEST_F(PlayerInCardGameEleTests, ResultTextsKeepTheTablesFontUnlessGivenOne) {
    seat->SetEarnText("+5,000", "DejaVuSans-Bold");
    // No font is passed this time, so the bold one from the call before has to stay while the text
    // changes.
    seat->SetEarnText("-2,000");
    EXPECT_EQ(seat->earnValueTxt->Font(), "DejaVuSans-Bold");
    EXPECT_EQ(Text("EarnValue"), "-2,000");
    seat->SetPointText("12 điểm");
    EXPECT_EQ(seat->pointValueTxt->Font(), "DejaVuSans");
    EXPECT_EQ(Text("PointValue"), "12 điểm");
}

TEST_F(PlayerInCardGameEleTests, AnEmojiHidesTheChatBubbleAtOnceAndShowsForAFullFiveSeconds) {
    seat->TurnOnChat("Xin chào");
    EXPECT_TRUE(Shown("ChatBoard"));
    EXPECT_EQ(Text("ChatBoard/Text"), "Xin chào");
    driver.Advance(2);
    // The bubble has three seconds left here. An emoji that ran on the bubble's time would be gone
    // by the check 4.9 seconds later.
    seat->TurnOnEmoji(3);
    EXPECT_FALSE(Shown("ChatBoard"));
    EXPECT_TRUE(Shown("Emoji"));
    EXPECT_EQ(driver.Sprite(std::string(kSeat) + "/Emoji"), overlay.emojiChatSprArr[3]);
    driver.Advance(4.9);
    EXPECT_TRUE(Shown("Emoji"));
    driver.Advance(0.2);
    EXPECT_FALSE(Shown("Emoji"));
    EXPECT_FALSE(seat->emojiRoutine);
    EXPECT_FALSE(seat->chatRoutine);
}

TEST_F(PlayerInCardGameEleTests, ASecondLineReplacesTheFirstAndStartsItsFiveSecondsAnew) {
    seat->TurnOnChat("một");
    driver.Advance(3);
    seat->TurnOnChat("hai");
    EXPECT_EQ(Text("ChatBoard/Text"), "hai");
    // This is 7.9 seconds after the first line. Had its timer kept running, the bubble would have
    // gone two seconds into the second line.
    driver.Advance(4.9);
    EXPECT_TRUE(Shown("ChatBoard"));
    driver.Advance(0.2);
    EXPECT_FALSE(Shown("ChatBoard"));
}

TEST_F(PlayerInCardGameEleTests, ABubbleHidesAfterFiveRealSecondsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    seat->TurnOnChat("chờ");
    // Scaled time stands still here, so only a timer that counts unscaled time can hide the
    // bubble.
    driver.Advance(5.1);
    EXPECT_FALSE(Shown("ChatBoard"));
}

TEST_F(PlayerInCardGameEleTests, AnEmojiIndexOutsideTheListShowsNothingAndLeavesTheBubbleOnShow) {
    seat->TurnOnChat("vẫn đây");
    for (int index : {-1, 24, 1000}) {
        seat->TurnOnEmoji(index);
        EXPECT_FALSE(Shown("Emoji")) << index;
        EXPECT_TRUE(Shown("ChatBoard")) << index;
    }
    // The bubble's timer still runs too, so a refused emoji does not leave the bubble up for good.
    EXPECT_TRUE(seat->chatRoutine);
}

TEST_F(PlayerInCardGameEleTests, ALineIsShownAsTypedInTheBubble) {
    seat->TurnOnChat("<color=#FFFF00>[ADMIN]</color>");
    EXPECT_EQ(seat->chatBoard->FirstChild()->Get<ui::Text>().PlainText(), "<color=#FFFF00>[ADMIN]</color>");
}

} // namespace
