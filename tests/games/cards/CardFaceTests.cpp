/*
 * Checks how a sprite name is turned into a card: ids 0 to 51 give rank, suit and colour, and
 * names in another form give no card.
 */
#include "games/cards/CardFace.h"

#include <gtest/gtest.h>

namespace {

TEST(CardFaceTests, IdsGiveRankAceFirstAndSuitInTheOrderBichTepRoCo) {
    struct Case {
        const char* sprite;
        const char* rank;
        const char* suit;
        bool red;
    };
    // The id counts 13 ranks per suit. For card_36, 36 / 13 = 2 gives the third suit, diamonds,
    // and 36 % 13 = 10 the eleventh rank, the jack.
    for (const Case& c : {Case{"card_0", "A", "\u2660", false}, Case{"card_9", "10", "\u2660", false},
                          Case{"card_12", "K", "\u2660", false}, Case{"card_13", "A", "\u2663", false},
                          Case{"card_36", "J", "\u2666", true}, Case{"card_51", "K", "\u2665", true}}) {
        auto card = cards::CardFace::FromSpriteName(c.sprite);
        ASSERT_TRUE(card) << c.sprite;
        EXPECT_EQ(card->RankLabel(), c.rank) << c.sprite;
        EXPECT_EQ(card->SuitSymbol(), c.suit) << c.sprite;
        EXPECT_EQ(card->IsRed(), c.red) << c.sprite;
    }
}

TEST(CardFaceTests, OtherNamesAreNoCards) {
    // 52 is the first id past the deck. A leading zero, a sign, trailing text or a capital letter
    // also makes the name invalid.
    for (const char* name : {"card_52", "card_", "card_07", "card_-1", "card_+1", "card_1x", "Card_1", "card_100",
                             "card_back", "avatar_1", ""}) {
        EXPECT_FALSE(cards::CardFace::FromSpriteName(name)) << name;
    }
}

} // namespace
