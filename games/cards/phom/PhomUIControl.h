#pragma once

#include "games/cards/CardTableScreen.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {
class Node;
}

namespace ui {
class Image;
class Text;
} // namespace ui

namespace cards::phom {

// The widgets of the Phỏm table that the controller and the card views use, set by the scene; arrays per seat
// are indexed by view seat (0 the own seat).
class PhomUIControl : public CardTableScreen {
public:
    // The pre-match countdown.
    engine::Ref<ui::Text> countDownTxt;
    // A banner of the table, hidden when the results show.
    engine::Ref<ui::Text> attText;
    // Covers the table while two hand cards swap or a card enters or leaves the hand; the hand's click guard.
    engine::Ref<engine::Node> blockObject;
    engine::Ref<engine::Node> preventFromClickObj;
    // The deck in the middle.
    engine::Ref<ui::Image> backCard;
    // Per seat: the own hand card template (its parent is the hand), or another seat's face-down hand.
    std::vector<engine::Ref<engine::Node>> playerHandCardArr;
    // Per seat: the templates of the meld row and the discard row, each in its row.
    std::vector<engine::Ref<engine::Node>> eatenCardArr;
    std::vector<engine::Ref<engine::Node>> fireCardArr;

    // Another seat's face-down hand; null for the own seat or a seat outside the table.
    engine::Node* FaceDownHand(int viewSeat) const;

    // Shows or hides the countdown text.
    void TurnOnCountDownText(bool on);

    void OnClickBack() override;
};

} // namespace cards::phom
