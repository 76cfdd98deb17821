#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <concepts>

namespace engine {

// Shows or hides a widget that a layout may leave out: a null pointer or an empty or dead handle is left alone,
// so a screen that lacks the widget goes on without it.
inline void SetShown(Node* node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

// A component stands for the node it sits on.
template <class Widget>
requires requires(Widget* widget) {
    { widget->GetNode() } -> std::same_as<Node&>;
}
void SetShown(Widget* widget, bool shown) {
    if (widget) {
        widget->GetNode().SetActive(shown);
    }
}

template <class T> void SetShown(const Ref<T>& target, bool shown) {
    SetShown(target.Get(), shown);
}

} // namespace engine
