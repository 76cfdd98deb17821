#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace cards {

// One card of an own hand: its rectangle, its face image and its first child (the highlight border).
struct HandCardView {
    engine::Ref<engine::Node> rtf;
    engine::Ref<ui::Image> img;
    engine::Ref<engine::Node> trans;

    engine::Node* Rtf() const { return rtf.Get(); }
};

} // namespace cards
