#pragma once

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace ui {

class LayoutController;

// The layout pass, at the layout step of each frame. Each enabled layout controller records what it read when it
// last ran (its own size, its children, their activity and asked sizes); a pass compares that with the present
// and rebuilds only the layouts where something changed, from the top of their chain of nested groups. Layouts
// moved by a rebuild are looked at again in the same pass, so nested ones settle within one frame.
class LayoutSystem {
public:
    explicit LayoutSystem(engine::Engine& engine);
    ~LayoutSystem();
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    void Register(LayoutController& controller);
    void Unregister(LayoutController& controller);

    void Run();
    // Lays out the subtree at `root` now, as a rebuild of the pass would.
    void Rebuild(engine::Node& root);

    // The topmost node of the chain of layout groups that places `node`.
    static engine::Node& LayoutRootOf(engine::Node& node);
    static LayoutSystem& Current();

private:
    void Remember(const std::vector<LayoutController*>& ran);

    engine::Engine& engine_;
    engine::Connection hook_;
    std::vector<engine::Ref<LayoutController>> controllers_;
};

} // namespace ui
