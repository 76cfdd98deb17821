/*
 * Reads the sorting orders of the world's roots and lists the live ones in drawing order.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

#include <algorithm>

namespace ui {

int Canvas::SortingOrderOf(const engine::Node& root) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    // A disabled canvas counts as none at all, whatever order it holds.
    return canvas && canvas->Enabled() ? canvas->sortingOrder_ : 0;
}

std::vector<engine::Node*> Canvas::RootsBackToFront(const engine::Engine& engine) {
    std::vector<engine::Node*> roots;
    for (const auto& root : engine.Roots()) {
        if (root->IsAlive() && root->IsLive()) {
            roots.push_back(root.get());
        }
    }
    // The sort must be stable to keep world order among equals: orders 0, 5, 0 give first, third,
    // second.
    std::stable_sort(roots.begin(), roots.end(), [](const engine::Node* a, const engine::Node* b) {
        return SortingOrderOf(*a) < SortingOrderOf(*b);
    });
    return roots;
}

} // namespace ui
