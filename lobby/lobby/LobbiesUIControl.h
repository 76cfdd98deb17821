#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}

namespace shell {
class DataIndex;
}

namespace lobby {

// The lobby's game list under its header tab bar: tab 1 shows the slot games, 2 the card games, 3 the mini
// games, and any other selection every group.
class LobbiesUIControl : public engine::Component {
public:
    // Its children are the game groups.
    engine::Ref<engine::Node> contentPos;
    engine::Ref<shell::DataIndex> headerGroupDataIndex;
    engine::Ref<engine::Node> slotGameGroup;
    engine::Ref<engine::Node> cardGameGroup;
    engine::Ref<engine::Node> miniGameGroup;

    void ShowGroupOfTab();
    void SetAllContentActive(bool on);

protected:
    void Awake() override;
};

} // namespace lobby
