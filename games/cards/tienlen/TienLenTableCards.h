#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace cards::tienlen {

class TienLenUIControl;

// The cards on the Tiến Lên table outside the own hand: the face-down deal to the other seats, the flight of
// another seat's played cards to the middle, the reveal of another seat's remaining cards, and the played-card
// area where the last set lies and earlier sets are pushed up. Every card object of a match is kept here so the
// next match can destroy them. Main thread.
class TienLenTableCards : public engine::Component {
public:
    // A set is spread 65 apart, centred on the landing point; earlier sets rise by 90.
    static constexpr float kSetStep = 65;
    static constexpr float kPushUp = 90;
    static constexpr float kRevealStep = 55;

    // The cards of the last set on the table and of the earlier sets.
    std::vector<engine::Ref<engine::Node>> currentPlayedCards;
    std::vector<engine::Ref<engine::Node>> olderPlayedCards;
    // Every card object made during the match.
    std::vector<engine::Ref<engine::Node>> matchCardObjects;
    // The face-down cards flying to the seats.
    std::vector<engine::Ref<engine::Node>> dealFlightObjects;

    // Where a card at index k of a set of n stands: `origin` + step × k − step × n / 2.
    static engine::Vec2 SpreadAt(engine::Vec2 origin, engine::Vec2 step, int k, int n);

    // Another seat's cards: "show" lays them out beside the seat; anything else flies them to the table.
    void moveCard(const std::vector<int>& ids, int slotId, std::string_view action);
    // The set lying on the table when the player comes into a running match.
    void LayTableSet(const std::vector<int>& ids);
    // Face-down cards to another seat, one every 0.125 s; with `isReconnect` the hand shows at once.
    void CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect);

    // A new set comes: the current set moves to the earlier sets, 90 higher.
    void PushUpCurrentSet();
    // The flash and the sound where the first card of a set lands, at x in the table's space.
    void LandingFlash(float x);
    // A landed card joins the current set.
    void JoinCurrentSet(engine::Node& card);
    // The landing point of a set (and the played-card template), and the layers of the two kinds of sets.
    engine::Node* LandingPoint() const;
    engine::Node* CurrentLayer() const;
    engine::Node* OlderLayer() const;

    // CLEAR_CARDS: the earlier sets, then the current set, are destroyed.
    void ClearTable();
    void DestroyDealFlights();
    // Destroys every card object of the match. With `logFailures` a card that cannot be destroyed is logged and
    // the rest go on.
    void DestroyMatchCards(bool logFailures);
    void Track(engine::Node& card) { matchCardObjects.emplace_back(card); }

    TienLenUIControl* Ui() const;

private:
    void FlyToTable(const std::vector<int>& ids, int slotId);
    void RevealBesideSeat(const std::vector<int>& ids, int slotId);
    engine::Node* HandObject(int slotId) const;
    engine::Routine CrDealFaceDown(int slotId, int cardCount);
    void ShowSeatHand(int slotId, int cardCount);
    void SetCardCount(int slotId, int cardCount, bool showBadge);

    // The flash's colour as the scene made it.
    std::optional<engine::Color> flashLook_;
};

} // namespace cards::tienlen
