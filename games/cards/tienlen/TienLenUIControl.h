#pragma once

#include "games/cards/CardTableScreen.h"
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

namespace cards::tienlen {

// The widgets of the Tiến Lên table that the controller and the card views use, set by the scene; arrays per
// seat are indexed by view seat (0 the own seat).
class TienLenUIControl : public CardTableScreen {
public:
    // The banner of special hands.
    engine::Ref<ui::Text> attText;
    // Entry 0: the central pre-match countdown; entries 1 to 3: the card counts of the other seats, each in its
    // badge (the text's parent).
    std::vector<engine::Ref<ui::Text>> countDownTextArr;
    // The instant-win label of each seat.
    std::vector<engine::Ref<ui::Text>> whiteWinTextArr;
    // The deck of the deal and the flash where a set lands.
    engine::Ref<ui::Image> backCardImg;
    engine::Ref<ui::Image> fxImg;
    // Covers the table while cards enter or leave the own hand.
    engine::Ref<engine::Node> blockObject;
    // Per seat: the own hand card template (its parent is the hand), or another seat's face-down hand.
    std::vector<engine::Ref<engine::Node>> playerHandCardArr;
    // Per seat: where a hand is revealed.
    std::vector<engine::Ref<engine::Node>> showCardPosArr;
    // [0] the landing point and played-card template, [1] its parent is the layer of the current set, [2] its
    // parent is the layer of the earlier sets.
    std::vector<engine::Ref<engine::Node>> fireCardArr;

    // Shows or hides the central countdown text.
    void TurnOnCountDownText(bool on);

    void OnClickBack() override;
};

} // namespace cards::tienlen
