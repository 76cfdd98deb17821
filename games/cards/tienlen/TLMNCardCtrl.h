#pragma once

#include "games/cards/HandCardCtrl.h"

namespace cards::tienlen {

// A card of the own Tiến Lên hand: a click lowers a chosen card to the line and raises any other by 65; a
// dragged card hangs twice the grab offset below and left of the pointer.
class TLMNCardCtrl final : public HandCardCtrl {
protected:
    void ClickMove() override;
    engine::Vec2 DragOffset() const override { return grabOffset * 2; }
};

} // namespace cards::tienlen
