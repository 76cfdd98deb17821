/*
 * Puts the scene's own card views on the Tiến Lên table and gives tests ways to deal, play and
 * read back where the cards stand. The usual path is Dealt(): enter, push the deal, let it play
 * out, then push the turn and the state. Card ids count from 0, while node names and handNumbers
 * hold the id plus one, and the helpers here convert between the two.
 */
#pragma once

#include "games/cards/tienlen/TienLenHand.h"
#include "games/cards/tienlen/TienLenTableCards.h"
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tienlentest {

using cards::tienlen::TienLenHand;
using cards::tienlen::TienLenTableCards;
using engine::Vec2;

inline constexpr const char* kHand = "TLMN/Hands/Hand0";
inline constexpr const char* kBlocker = "TLMN/Blocker";

// The own hand and the table's cards on the Tiến Lên table, with the scene's own card views.
class TienLenHandFixture : public TienLenFixture {
protected:
    static std::vector<int> Thirteen() { return {0, 13, 26, 39, 1, 14, 27, 40, 2, 15, 28, 41, 5}; }

    cards::tienlen::TienLenController& EnterWithCards(const cardtable::TableData& table) {
        return TienLenFixture::Enter(table, false);
    }

    TienLenHand& Hand() { return driver.Component<TienLenHand>("TLMN/CardViews"); }
    TienLenTableCards& Table() { return driver.Component<TienLenTableCards>("TLMN/CardViews"); }

    void StartMatch(const std::vector<int>& own, int othersCount = 13) { PushDeal(own, othersCount); }
    // A match dealt to the end, with the own turn on.
    void Dealt(const std::vector<int>& own = Thirteen()) {
        Enter();
        StartMatch(own);
        // Thirteen cards 0.15 s apart, plus 0.15 s for the last one to fly and turn, take about
        // 1.95 s.
        driver.Advance(2.5);
        PushTurn(0, 20);
        PushState(2);
    }
    // This hides the inherited Enter, so EnterWithCards has to name the base class in its call.
    void Enter() { EnterWithCards(FourPlayers(0)); }

    // Card 27 is the node "TLMN/Hands/Hand0/28". A card being dragged hangs under another parent
    // and is not found by this path.
    static std::string Card(int id) { return std::string(kHand) + "/" + std::to_string(id + 1); }
    Vec2 PosOf(const std::string& path) { return driver.Get(path).Rect().AnchoredPosition(); }
    Vec2 CentreOf(int id) { return driver.Get(Card(id)).Rect().WorldRect().Center(); }
    // The hand's cards in drawing order, by card id.
    std::vector<int> DrawingOrder() {
        std::vector<int> ids;
        engine::Node& hand = driver.Get(kHand);
        for (std::size_t i = 0; i < hand.ChildCount(); ++i) {
            const std::string& name = hand.Child(i)->Name();
            // The template among the children has no number for a name, and std::stoi would throw
            // on it.
            if (name != "Card") {
                ids.push_back(std::stoi(name) - 1);
            }
        }
        return ids;
    }
    std::vector<int> HandIds() {
        std::vector<int> ids;
        for (int number : Hand().handNumbers) {
            ids.push_back(number - 1);
        }
        return ids;
    }
    std::vector<float> XsOf(const std::vector<engine::Ref<engine::Node>>& cards) {
        std::vector<float> xs;
        for (const auto& card : cards) {
            xs.push_back(card->Rect().AnchoredPosition().x);
        }
        // Left to right, whatever order the cards are listed in.
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    void Move(int seat, const std::vector<int>& ids) {
        Push("MOVE", [&](Frame& f) { cardtable::WriteMove(f, ids, seat); });
    }
};

} // namespace tienlentest
