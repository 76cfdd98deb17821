/*
 * Runs the layout pass: node changes and controller requests fill a queue, and Run works through
 * it at the layout step of the frame. A queued controller that is dirty, or whose inputs differ
 * from its last record, marks the root of its group chain for a rebuild. Rebuild measures from the
 * leaves up and places from the root down, first horizontally and then vertically, and records the
 * inputs of the controllers it ran. Changes made by a rebuild fill the queue again, so Run works
 * in rounds.
 */
#include "platform/ui/LayoutSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/Sprites.h"

#include <algorithm>

namespace ui {
namespace {

// Bounds the rounds so that layouts which keep changing each other cannot hold up the frame; what
// is still queued after the last round waits for the next pass.
constexpr int kMaxRoundsPerPass = 4;

// A disabled group does not count, so the walks below stop at its node and LayoutRootOf does not
// climb past it.
bool HasGroup(const engine::Node& node) {
    for (const LayoutController* controller : node.GetComponents<LayoutController>()) {
        if (controller->Enabled() && controller->ControlsChildren()) {
            return true;
        }
    }
    return false;
}

int Depth(const engine::Node& node) {
    int depth = 0;
    for (const engine::Node* at = node.Parent(); at; at = at->Parent()) {
        ++depth;
    }
    return depth;
}

// Asks the layout elements of the subtree for their sizes, children before their parents; only the children of
// groups matter to the sizes above them.
void CalculateInputs(engine::Node& node, int axis) {
    if (!node.IsLive()) {
        return;
    }
    // The children go first because a group on this node builds its own totals from their sizes.
    if (HasGroup(node)) {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            CalculateInputs(*node.Child(i), axis);
        }
    }
    for (const auto& component : node.Components()) {
        if (!component->IsAlive() || !component->Enabled()) {
            continue;
        }
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
            engine::Engine::Guard(component.get(), "layout", [&] {
                axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
            });
        }
    }
}

// Sets sizes and places from the top down: a node's own fitters first, then its groups, then its children.
void Control(engine::Node& node, int axis, std::vector<LayoutController*>& ran) {
    if (!node.IsLive()) {
        return;
    }
    std::vector<LayoutController*> controllers = node.GetComponents<LayoutController>();
    // A fitter changes the node's own size, which the groups on the same node then divide among
    // the children. The partition is stable, so controllers of the same kind keep their component
    // order.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const LayoutController* c) { return !c->ControlsChildren(); });
    for (LayoutController* controller : controllers) {
        if (!controller->Enabled()) {
            continue;
        }
        engine::Engine::Guard(controller, "layout",
                              [&] { axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical(); });
        // Control runs once for each axis with the same list, so a controller is usually met twice
        // but must be remembered once.
        if (std::find(ran.begin(), ran.end(), controller) == ran.end()) {
            ran.push_back(controller);
        }
    }
    if (HasGroup(node)) {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            Control(*node.Child(i), axis, ran);
        }
    }
}

} // namespace

LayoutSystem::LayoutSystem(engine::Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(engine::FrameStep::Layout, [this] { Run(); });
    engine_.AddNodeListener(*this);
}

LayoutSystem::~LayoutSystem() {
    engine_.RemoveNodeListener(*this);
}

LayoutSystem& LayoutSystem::Current() {
    return engine::Engine::Current().Service<LayoutSystem>();
}

void LayoutSystem::Register(LayoutController& controller) {
    for (const auto& ref : controllers_) {
        if (ref.Get() == &controller) {
            return;
        }
    }
    controllers_.emplace_back(controller);
}

void LayoutSystem::Unregister(LayoutController& controller) {
    // References whose controller is gone are dropped on the same sweep.
    std::erase_if(controllers_, [&](const auto& ref) { return !ref || ref.Get() == &controller; });
}

void LayoutSystem::Queue(LayoutController& controller) {
    // The flag keeps a controller to one queue entry however many changes reach it. Run clears it
    // on taking the entry up, even if the controller has been disabled by then, so that enabling
    // it can queue it again.
    if (!controller.queued_) {
        controller.queued_ = true;
        queued_.emplace_back(controller);
    }
}

void LayoutSystem::QueueControllersOf(engine::Node& node) {
    if (!node.IsAlive()) {
        return;
    }
    for (const auto& component : node.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get())) {
            if (controller->IsActiveAndEnabled()) {
                Queue(*controller);
            }
        }
    }
}

void LayoutSystem::Touch(engine::Node& node) {
    QueueControllersOf(node);
    if (engine::Node* parent = node.Parent()) {
        QueueControllersOf(*parent);
    }
}

void LayoutSystem::TouchShape(engine::Node& node) {
    Touch(node);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node& child = *node.Child(i);
        const engine::RectTransform& rect = child.Rect();
        // Anchors that differ on an axis, such as 0 and 1, stretch the child with its parent, so
        // its own shape changed too. The descent stops at a child whose anchors coincide, because
        // its size does not depend on the parent's.
        if (rect.AnchorMin().x != rect.AnchorMax().x || rect.AnchorMin().y != rect.AnchorMax().y) {
            TouchShape(child);
        }
    }
}

void LayoutSystem::NodeChanged(engine::Node& node, engine::NodeChange change) {
    switch (change) {
    case engine::NodeChange::Shape:
        TouchShape(node);
        break;
    case engine::NodeChange::Children:
        // The parent is not queued here: a changed child list reaches it only if this node's own
        // asked sizes change as a result.
        QueueControllersOf(node);
        break;
    case engine::NodeChange::Content:
        Touch(node);
        break;
    }
}

void LayoutSystem::QueueAllOnSharedChanges() {
    uint64_t fonts = engine_.Service<Fonts>().Generation();
    uint64_t sprites = engine_.Service<Sprites>().Generation();
    engine::Vec2 canvas = engine_.CanvasSize();
    // Nothing shared has moved since the last pass, so only the controllers queued one by one are
    // looked at.
    if (fonts == fontsGeneration_ && sprites == spritesGeneration_ && canvas == canvasSize_) {
        return;
    }
    fontsGeneration_ = fonts;
    spritesGeneration_ = sprites;
    canvasSize_ = canvas;
    for (const auto& ref : controllers_) {
        if (LayoutController* controller = ref.Get()) {
            Queue(*controller);
        }
    }
}

engine::Node& LayoutSystem::LayoutRootOf(engine::Node& node) {
    engine::Node* root = &node;
    // If A, B and C are nested and A and B carry enabled groups, C leads to A, provided A's parent
    // has no group. A node outside any group is its own root.
    while (root->Parent() && HasGroup(*root->Parent())) {
        root = root->Parent();
    }
    return *root;
}

void LayoutSystem::Remember(const std::vector<LayoutController*>& ran) {
    // The inputs are read after the layout ran, so they include the sizes and places it wrote
    // itself. Recorded earlier, the group's own writes would look like a change in the next round
    // and cause a needless rebuild.
    for (LayoutController* controller : ran) {
        controller->lastInputs_.Clear();
        controller->AppendInputs(controller->lastInputs_);
        controller->dirty_ = false;
    }
}

void LayoutSystem::Rebuild(engine::Node& root) {
    std::vector<LayoutController*> ran;
    // The horizontal axis is finished before the vertical one is measured, because an asked height
    // may depend on the width just set, as with wrapped text.
    CalculateInputs(root, 0);
    Control(root, 0, ran);
    CalculateInputs(root, 1);
    Control(root, 1, ran);
    Remember(ran);
}

void LayoutSystem::Run() {
    std::erase_if(controllers_, [](const auto& ref) { return !ref; });
    QueueAllOnSharedChanges();
    LayoutInputs now;
    std::vector<engine::Ref<LayoutController>> looking;
    for (int round = 0; round < kMaxRoundsPerPass && !queued_.empty(); ++round) {
        // What the rebuilds below change is queued afresh, for the next round (or the next frame, past the last).
        looking.swap(queued_);
        queued_.clear();
        std::vector<engine::Node*> roots;
        for (const auto& ref : looking) {
            LayoutController* controller = ref.Get();
            if (!controller) {
                continue;
            }
            // Cleared before any rebuild of this round, so that a change made by one can queue the
            // controller again for the next.
            controller->queued_ = false;
            if (!controller->IsActiveAndEnabled()) {
                continue;
            }
            now.Clear();
            controller->AppendInputs(now);
            if (controller->dirty_ || !(now == controller->lastInputs_)) {
                engine::Node* root = &LayoutRootOf(controller->GetNode());
                // Several changed controllers under one root cost a single rebuild.
                if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
                    roots.push_back(root);
                }
            }
        }
        looking.clear();
        // Outer layouts first: inner ones then read their final sizes.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const engine::Node* a, const engine::Node* b) { return Depth(*a) < Depth(*b); });
        for (engine::Node* root : roots) {
            if (root->IsAlive()) {
                Rebuild(*root);
            }
        }
    }
}

} // namespace ui
