#include "games/cards/phom/PhomMoveTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using cards::phom::DecideMove;
using cards::phom::DrawIndex;
using cards::phom::MoveKind;
using cards::phom::frames::Move;

struct Case {
    const char* name;
    Move move; // cards, from seat, from zone, to seat, to zone, hand index
    int me;
    MoveKind kind;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// One case per row of the decision, with the cases where an earlier row wins over a later one.
const Case kCases[] = {
    {"DiscardPassesBetweenRows", {{5}, 1, 4, 2, 4, 0}, 2, MoveKind::Transfer},
    {"DiscardToTheOwnRowIsATransferToo", {{5}, 1, 4, 0, 4, 0}, 0, MoveKind::Transfer},
    {"OwnDrawFromTheDeck", {{7}, -1, 0, 0, 1, 3}, 0, MoveKind::OwnDraw},
    {"OwnMeldsLaidDown", {{1, 2, 3}, 0, 1, 0, 2, 0}, 0, MoveKind::OwnLayDown},
    {"OwnDiscard", {{9}, 0, 1, 0, 4, 0}, 0, MoveKind::OwnDiscard},
    {"OwnEatOfThePreviousDiscard", {{9}, 3, 4, 0, 2, 0}, 0, MoveKind::OwnEat},
    {"OwnSendToAnotherMeld", {{9}, 0, 1, 2, 2, 0}, 0, MoveKind::OwnSend},
    {"AnotherPlayerDraws", {{}, -1, 0, 1, 1, 0}, 0, MoveKind::OtherMove},
    {"AnotherPlayerDiscards", {{9}, 1, 1, 1, 4, 0}, 0, MoveKind::OtherMove},
    {"AnotherPlayerEats", {{9}, 0, 4, 1, 2, 0}, 0, MoveKind::OtherMove},
    {"ACardSentToTheOwnMeldShowsAsAnEat", {{9}, 1, 1, 0, 2, 0}, 0, MoveKind::OwnEat},
    // Watching, -1 is only the deck: a move onto the deck is nobody's own.
    {"WatchingNothingIsOwn", {{9}, -1, 1, -1, 1, 0}, -1, MoveKind::OtherMove},
    {"WatchingADrawIsAnotherPlayers", {{}, -1, 0, 2, 1, 0}, -1, MoveKind::OtherMove},
};

class PhomMoveTableTests : public testing::TestWithParam<Case> {};

TEST_P(PhomMoveTableTests, TheFirstMatchingRowDecides) {
    const Case& c = GetParam();
    EXPECT_EQ(DecideMove(c.move, c.me), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhomMoveTableTests, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PhomDrawIndexTests, ADrawBeyondTheHandOrWithANegativeIndexGoesToTheEnd) {
    EXPECT_EQ(DrawIndex(3, 9), 3);
    EXPECT_EQ(DrawIndex(0, 9), 0);
    EXPECT_EQ(DrawIndex(9, 9), 9);
    EXPECT_EQ(DrawIndex(12, 9), 9);
    EXPECT_EQ(DrawIndex(-1, 9), 9);
    EXPECT_EQ(DrawIndex(-128, 0), 0);
}

} // namespace
