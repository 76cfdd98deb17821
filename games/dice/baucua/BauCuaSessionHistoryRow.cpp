/*
 * Sets the background sprite of a result row and finds its animal icons by their place among the
 * row's images.
 */
#include "games/dice/baucua/BauCuaSessionHistoryRow.h"

#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

namespace games::dice {

void BauCuaSessionHistoryRow::SetBGImage(const std::string& sprite) {
    for (const engine::Ref<ui::Image>& background : bgArr) {
        if (background) {
            background->SetSprite(sprite);
        }
    }
}

ui::Image* BauCuaSessionHistoryRow::Icon(int index) const {
    if (index < 0 || index >= static_cast<int>(kIconPositions.size())) {
        return nullptr;
    }
    // The list is gathered afresh on every call; index 1 reads position 3, so it needs at least
    // four images.
    std::vector<ui::Image*> images = GetNode().GetComponentsInChildren<ui::Image>(true);
    const auto position = static_cast<std::size_t>(kIconPositions[static_cast<std::size_t>(index)]);
    return position < images.size() ? images[position] : nullptr;
}

} // namespace games::dice
