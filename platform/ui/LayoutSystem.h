#pragma once

#include "platform/engine/Connection.h"
#include "platform/engine/Math.h"
#include "platform/engine/NodeChange.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace ui {

class LayoutController;

// The layout pass, at the layout step of each frame. Each enabled layout controller records what it read when it
// last ran (its own size, its children, their activity and asked sizes). The pass looks only at the controllers
// that a change may have reached since (a rectangle reshaped, a child added, moved or shown, a widget's asked size
// changed; the font metrics, the sprite sizes or the canvas for all of them), compares what they read with the
// present and rebuilds only the layouts where something changed, from the top of their chain of nested groups.
// Layouts moved by a rebuild are looked at again in the same pass, so nested ones settle within one frame.
class LayoutSystem final : public engine::NodeListener {
public:
    explicit LayoutSystem(engine::Engine& engine);
    ~LayoutSystem() override;
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    void Register(LayoutController& controller);
    void Unregister(LayoutController& controller);
    // Has the pass look at a controller: something it reads may have changed.
    void Queue(LayoutController& controller);

    void NodeChanged(engine::Node& node, engine::NodeChange change) override;

    void Run();
    // Lays out the subtree at `root` now, as a rebuild of the pass would.
    void Rebuild(engine::Node& root);

    // The topmost node of the chain of layout groups that places `node`.
    static engine::Node& LayoutRootOf(engine::Node& node);
    static LayoutSystem& Current();

private:
    void Remember(const std::vector<LayoutController*>& ran);
    void QueueControllersOf(engine::Node& node);
    // A node's asked sizes or place in its parent's layout changed: its own controllers and its parent's.
    void Touch(engine::Node& node);
    // A node's rectangle changed: the same, and for every descendant whose size follows it.
    void TouchShape(engine::Node& node);
    // The font metrics, the sprite sizes or the canvas: every controller reads them.
    void QueueAllOnSharedChanges();

    engine::Engine& engine_;
    engine::Connection hook_;
    std::vector<engine::Ref<LayoutController>> controllers_;
    std::vector<engine::Ref<LayoutController>> queued_;
    uint64_t fontsGeneration_ = 0;
    uint64_t spritesGeneration_ = 0;
    engine::Vec2 canvasSize_;
};

} // namespace ui
