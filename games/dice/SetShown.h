#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace games::dice {

// Shows or hides a widget of a dice window that the layout may leave out.
inline void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace games::dice
