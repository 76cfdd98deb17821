#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <string>

namespace cards {

// A card taking part in a press or a drag of the own hand, as it stood when it was recorded.
struct PreparedCard {
    // 0: the pressed (dragged) card; 1: the card under the pointer during the drag.
    int id = 0;
    engine::Ref<engine::Node> rtf;
    engine::Ref<engine::Node> parrentRtf;
    int slib = 0;
    engine::Vec2 pos;
    engine::Ref<engine::Node> border;
    // The card number as text, the name of its face.
    std::string name;
    bool isClicked = false;
};

} // namespace cards
