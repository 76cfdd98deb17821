#pragma once

#include "games/cards/HandCardCtrl.h"

namespace cards::phom {

// A card of the own Phỏm hand: every click flips it between raised and lowered by 65, as its own raised flag
// says; a dragged card hangs the grab offset below and left of the pointer.
class PhomCardCtrl final : public HandCardCtrl {
protected:
    void ClickMove() override;
    engine::Vec2 DragOffset() const override { return grabOffset; }
};

} // namespace cards::phom
