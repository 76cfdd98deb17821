/*
 * Works out what a node asks of the layout by combining the answers of the enabled layout elements
 * among its components. The three size queries differ only in the value they select, and Property
 * settles which element's answer counts. Nothing is cached, so each call walks the components
 * again.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/Node.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace ui::LayoutUtility {
namespace {

// The highest priority with a non-negative value wins, and equal priorities give the larger value.
// With 80 at priority 0 and 50 at priority 1 the result is 50; with both at priority 1 it is 80. A
// negative value is skipped before its priority counts, so a lower priority can still answer.
template <class F> float Property(const engine::Node& node, F&& select, float fallback) {
    float best = fallback;
    int bestPriority = -1 << 30;
    for (const auto& component : node.Components()) {
        if (!component->IsAlive() || !component->Enabled()) {
            continue;
        }
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element) {
            continue;
        }
        int priority = element->LayoutPriority();
        float value = select(*element);
        if (priority < bestPriority || value < 0) {
            continue;
        }
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float GetMinSize(const engine::Node& node, int axis) {
    if (axis == 0) {
        return Property(
            node, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
    }
    return Property(
        node, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const engine::Node& node, int axis) {
    float preferred = axis == 0 ? Property(
                                      node, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : Property(
                                      node, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // A minimum of 120 with a preferred size of 80 gives 120, so callers never see a preferred
    // size below the minimum.
    return std::max(GetMinSize(node, axis), preferred);
}

float GetFlexibleSize(const engine::Node& node, int axis) {
    if (axis == 0) {
        return Property(
            node, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
    }
    return Property(
        node, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool IgnoresLayout(const engine::Node& node) {
    for (const LayoutElement* element : node.GetComponents<LayoutElement>()) {
        // One enabled element that asks for it is enough, whatever its priority.
        if (element->Enabled() && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace ui::LayoutUtility
