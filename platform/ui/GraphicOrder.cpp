/*
 * Flattens the canvas trees into one list of graphics, carrying alpha, ray blocking and the clip
 * rectangle down from parent to child. Hit testing builds the same list and searches it from the
 * back, so what is drawn last is found first. Nothing is kept between calls, and the entries hold
 * raw pointers, so a list should not outlive the nodes it was made from.
 */
#include "platform/ui/GraphicOrder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"

#include <algorithm>

namespace ui {
namespace {

// What a node hands down. Visit takes it by value, so a change made for one subtree does not reach
// its siblings.
struct Inherited {
    float alpha = 1;
    bool raycasts = true;
    std::optional<engine::Rect> clip;
};

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet get size 0, not a negative one: spans 0..10 and 20..30 give x 20
    // and width max(0, 10 - 20) = 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T> bool HasEnabled(const engine::Node& node) {
    const T* component = node.GetComponent<T>();
    return component && component->Enabled();
}

// The enabled components of type T on the node, in order. The walk runs for every node at each draw and
// hit test, so it visits them in place instead of gathering them into a list.
template <class T, class F> void ForEachEnabled(const engine::Node& node, F&& visit) {
    for (const auto& component : node.Components()) {
        if (component->IsAlive() && component->Enabled()) {
            if (T* typed = dynamic_cast<T*>(component.get())) {
                visit(*typed);
            }
        }
    }
}

void Visit(engine::Node& node, Inherited inherited, std::vector<GraphicEntry>& out) {
    // Returning here leaves out the whole subtree, not just this node.
    if (!node.IsAlive() || !node.IsLive()) {
        return;
    }
    ForEachEnabled<const CanvasGroup>(node, [&](const CanvasGroup& group) {
        // A group that ignores its parents replaces the inherited values: under an alpha of 0.5, a
        // group of 0.4 gives 0.4 here but 0.2 in the other branch. This runs before the graphics
        // are gathered, so a group also affects those on its own node.
        if (group.IgnoreParentGroups()) {
            inherited.alpha = group.Alpha();
            inherited.raycasts = group.BlocksRaycasts();
        } else {
            inherited.alpha *= group.Alpha();
            inherited.raycasts = inherited.raycasts && group.BlocksRaycasts();
        }
    });
    const Mask* mask = node.GetComponent<Mask>();
    bool masks = (mask && mask->Enabled()) || HasEnabled<RectMask2D>(node);
    if (masks) {
        engine::Rect own = node.Rect().WorldRect();
        // A mask clips the graphics of its own node too, and a nested mask can only shrink the
        // clip.
        inherited.clip = inherited.clip ? Intersect(*inherited.clip, own) : own;
    }
    ForEachEnabled<Graphic>(node, [&](Graphic& graphic) {
        GraphicEntry entry;
        entry.graphic = &graphic;
        engine::Color tinted = graphic.TintedColor();
        entry.color = tinted.WithAlpha(tinted.a * inherited.alpha);
        // Only Mask can hide the graphics on its node; RectMask2D just clips. A hidden graphic
        // stays in the list and can still catch rays, since RaycastAt does not look at this flag.
        entry.visible = !(mask && mask->Enabled() && !mask->ShowMaskGraphic());
        entry.raycastsAllowed = inherited.raycasts;
        entry.clip = inherited.clip;
        out.push_back(entry);
    });
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Visit(*node.Child(i), inherited, out);
    }
}

} // namespace

std::vector<GraphicEntry> CollectGraphics(const engine::Engine& engine) {
    std::vector<GraphicEntry> entries;
    for (engine::Node* root : Canvas::RootsBackToFront(engine)) {
        Visit(*root, {}, entries);
    }
    return entries;
}

Graphic* RaycastAt(const engine::Engine& engine, engine::Vec2 canvasPoint) {
    std::vector<GraphicEntry> entries = CollectGraphics(engine);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->graphic->RaycastTarget() || !it->raycastsAllowed) {
            continue;
        }
        if (it->clip && !it->clip->Contains(canvasPoint)) {
            continue;
        }
        if (it->graphic->ContainsPoint(canvasPoint)) {
            return it->graphic;
        }
    }
    return nullptr;
}

} // namespace ui
