/*
 * Each category button sets all three lists through Show, so no earlier choice has to be undone.
 */
#include "shell/ui/Page.h"

namespace shell {
namespace {

void SetAll(const std::vector<engine::Ref<engine::Node>>& nodes, bool active) {
    for (const auto& ref : nodes) {
        if (engine::Node* node = ref.Get()) {
            node->SetActive(active);
        }
    }
}

} // namespace

void Page::Show(bool slots, bool mini, bool cards) {
    // A node that stands in several lists keeps the state of the last call, so gameBai outranks
    // the other two.
    SetAll(gameSlots, slots);
    SetAll(miniGames, mini);
    SetAll(gameBai, cards);
}

void Page::_ClickAllGame() {
    Show(true, true, true);
}

void Page::_ClickGameSlots() {
    Show(true, false, false);
}

void Page::_ClickGameBai() {
    Show(false, false, true);
}

void Page::_ClickMiniGame() {
    Show(false, true, false);
}

} // namespace shell
