#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Image;
}

namespace games::dice {

// One row of the Bầu Cua strip of recent results: its background and the three animals of one match. Among all
// images of a row, in hierarchy order with the row's own images first, those at positions 1, 3 and 5 are the
// three animal icons.
class BauCuaSessionHistoryRow : public engine::Component {
public:
    static constexpr std::array<int, 3> kIconPositions = {1, 3, 5};

    std::vector<engine::Ref<ui::Image>> bgArr;

    void SetBGImage(const std::string& sprite);
    // The image of the row's icon 0, 1 or 2; null when the row has no such image.
    ui::Image* Icon(int index) const;
};

} // namespace games::dice
