/*
 * Hands the subtree to the current LayoutSystem without queueing or comparing inputs.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/LayoutSystem.h"

namespace ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(engine::Node& root) {
    LayoutSystem::Current().Rebuild(root);
}

} // namespace ui
