#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class ScrollRect;
}

namespace core {

// Brings a scroll view to an edge after the current frame has been laid out. Each returns a routine that the
// caller starts on one of its own components; nothing happens before that. At the end of the frame: when any
// tween on the view is alive (running or paused), those tweens jump to their end values without their
// completion callbacks and nothing else happens, so a second request finishes the first; otherwise the
// normalized position tweens to the edge over `duration` seconds with the tween library's default ease.
// A view destroyed before then is left alone.
class ScrollHelper {
public:
    ScrollHelper() = delete;

    static engine::Routine ScrollToTop(engine::Ref<ui::ScrollRect> scrollView, float duration);
    static engine::Routine ScrollToBottom(engine::Ref<ui::ScrollRect> scrollView, float duration);
    static engine::Routine ScrollToLeft(engine::Ref<ui::ScrollRect> scrollView, float duration);
};

} // namespace core
