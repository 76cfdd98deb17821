#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace ui {

// Marks a root of the world as a canvas with a sorting order: roots are drawn (and hit) by ascending order, roots
// of equal order in their order in the world, later ones on top. A root without a canvas counts as order 0. A
// canvas below a root has no effect of its own.
class Canvas : public engine::Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    static int SortingOrderOf(const engine::Node& root);
    // The live roots from the back to the front.
    static std::vector<engine::Node*> RootsBackToFront(const engine::Engine& engine);

private:
    int sortingOrder_ = 0;
};

} // namespace ui
