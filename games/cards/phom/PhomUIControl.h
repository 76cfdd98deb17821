#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

namespace cards::phom {

// The widgets of the Phỏm table that the controller and the card views use, set by the scene; arrays per seat
// are indexed by view seat (0 the own seat).
class PhomUIControl : public engine::Component {
public:
    engine::Ref<ui::Text> gameNameTxt;
    // The pre-match countdown.
    engine::Ref<ui::Text> countDownTxt;
    // Child 0 is its normal look, child 1 its look while a leave is registered.
    engine::Ref<ui::Button> backBtn;
    // A banner of the table, hidden when the results show.
    engine::Ref<ui::Text> attText;
    // Covers the table while two hand cards swap; the hand's own blocker while cards enter it.
    engine::Ref<engine::Node> blockObject;
    engine::Ref<engine::Node> preventFromClickObj;
    // The deck in the middle.
    engine::Ref<ui::Image> backCard;
    // Per seat: the own hand card template (its parent is the hand), or another seat's face-down hand.
    std::vector<engine::Ref<engine::Node>> playerHandCardArr;
    // Per seat: the templates of the meld row and the discard row, the first children of their rows.
    std::vector<engine::Ref<engine::Node>> eatenCardArr;
    std::vector<engine::Ref<engine::Node>> fireCardArr;

    // Another seat's face-down hand; null for the own seat or a seat outside the table.
    engine::Node* FaceDownHand(int viewSeat) const;

    // The title text.
    void SetGameNameText(const std::string& title);
    // Shows or hides the countdown text.
    void TurnOnCountDownText(bool on);
    // The back button's look: normal, or registered to leave.
    void ShowBackRegistered(bool registered);

    void OnClickBack();

protected:
    void Start() override;
};

} // namespace cards::phom
