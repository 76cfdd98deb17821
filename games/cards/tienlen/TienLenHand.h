#pragma once

#include "games/cards/CardHand.h"
#include "games/cards/tienlen/TienLenCardView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace cards::tienlen {

class TienLenTableCards;
class TienLenUIControl;

// The own hand on the Tiến Lên table and the card views the controller calls: it deals the own hand, flies
// the own played cards to the table, reveals the remaining ones, and hands the rest to the table's cards
// (TienLenTableCards, on the same object). Main thread.
class TienLenHand final : public OwnHand<TienLenCardView> {
public:
    // Where a dealt card appears before it flies to its place: this far from the lower left corner of the hand's
    // parent.
    static constexpr engine::Vec2 kDealFrom{700, 550};
    static constexpr float kDealFlySeconds = 0.05f;
    static constexpr float kDealTurnSeconds = 0.05f;
    static constexpr float kDealGapSeconds = 0.15f;
    static constexpr float kReconnectShowSeconds = 0.5f;

    void ClearForNewMatch() override;
    void ClearTable() override;
    void DestroyDealFlights() override;
    void ClearAfterGameOver() override;
    void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) override;
    void CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect) override;
    void LayTableSet(const std::vector<int>& ids) override;
    void myCard(const std::vector<int>& ids, std::string_view action) override;
    void moveCard(const std::vector<int>& ids, int slotId, std::string_view action) override;
    void LowerChosenCards() override;
    std::size_t PreparedCount() const override { return preparedCards.size(); }
    bool HandHasCards() const override { return !handNumbers.empty(); }

protected:
    engine::Node* Blocker() override;
    HandCardCtrl& MakeCardCtrl(engine::Node& card) override;
    void OnFirstCardPrepared() override { handCardPressed.Raise(); }
    void OnNoDragTarget() override { dragTargetMissing.Raise(); }

private:
    TienLenUIControl* Ui() const;
    TienLenTableCards& Table();
    engine::Node* CardTemplate() const;
    engine::Node& NewHandCard(engine::Node& parent, int id);
    void ShowDeck(bool shown);

    engine::Routine CrDealMe(std::vector<int> ids, bool isReconnect);
    void FlyPlayedToTable(const std::vector<int>& ids);
    void LandPlayed(engine::Node& card, int k, float x);
    void CloseUpHand();
    void RevealRemaining(const std::vector<int>& ids);
    // Takes the first card of id `id` out of the hand lists; null when the hand holds none.
    engine::Node* TakeOutCard(int id);
    void LeaveHand(engine::Node& card);

    engine::RoutineHandle deal_;
};

// Puts the card views on the Tiến Lên table: the own hand and the table's cards, on a node of their own under
// the table's root.
void AddTienLenCardViews(engine::Node& root);

} // namespace cards::tienlen
