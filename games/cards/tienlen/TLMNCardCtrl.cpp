/*
 * Toggles a hand card between the line, y = 0, and a raise of CardHand::kRaise;
 * CardHand::IsSelected decides the direction, and isRaised merely records the outcome.
 */
#include "games/cards/tienlen/TLMNCardCtrl.h"

#include "games/cards/CardHand.h"
#include "platform/engine/Node.h"

namespace cards::tienlen {

void TLMNCardCtrl::ClickMove() {
    engine::RectTransform& rect = GetNode().Rect();
    const engine::Vec2 at = rect.AnchoredPosition();
    if (CardHand::IsSelected(GetNode())) {
        rect.SetAnchoredPosition({at.x, 0});
        isRaised = false;
    } else {
        rect.SetAnchoredPosition({at.x, at.y + CardHand::kRaise});
        isRaised = true;
    }
}

} // namespace cards::tienlen
