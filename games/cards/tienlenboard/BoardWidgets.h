#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <vector>

// Reaching the board's widget arrays, in which the scene may leave an entry out.
namespace cards::tienlenboard::widgets {

// The entry at `index`, or null outside the array or for an entry that is gone.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

inline void SetShown(engine::Node* node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

template <class Widget> void SetShown(Widget* widget, bool shown) {
    if (widget) {
        widget->GetNode().SetActive(shown);
    }
}

} // namespace cards::tienlenboard::widgets
