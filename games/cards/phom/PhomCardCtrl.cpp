/*
 * Moves a clicked card by CardHand::kRaise and flips isRaised, so a second click brings it back to
 * its old height.
 */
#include "games/cards/phom/PhomCardCtrl.h"

#include "games/cards/CardHand.h"
#include "platform/engine/Node.h"

namespace cards::phom {

void PhomCardCtrl::ClickMove() {
    engine::RectTransform& rect = GetNode().Rect();
    const engine::Vec2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition({at.x, at.y + (isRaised ? -CardHand::kRaise : CardHand::kRaise)});
    isRaised = !isRaised;
}

} // namespace cards::phom
