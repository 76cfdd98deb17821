#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace shell {

// The lobby's category buttons: which of the three game lists are shown.
class Page : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> gameSlots;
    std::vector<engine::Ref<engine::Node>> miniGames;
    std::vector<engine::Ref<engine::Node>> gameBai;

    void _ClickAllGame();
    void _ClickGameSlots();
    void _ClickGameBai();
    void _ClickMiniGame();

private:
    void Show(bool slots, bool mini, bool cards);
};

} // namespace shell
