/*
 * Each public call only picks an axis and an edge, 1 for the top and 0 for the bottom or left, and
 * hands them to one shared coroutine that waits out the frame before it touches the view.
 */
#include "core/util/ScrollHelper.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/ScrollRect.h"

#include <utility>

namespace core {
namespace {

enum class Axis { Horizontal, Vertical };

// Parameters are taken by value so that the coroutine frame owns them across the wait.
engine::Routine ScrollAfterLayout(engine::Ref<ui::ScrollRect> scrollView, Axis axis, float target, float duration) {
    co_await engine::EndOfFrame{};
    // Resolved only after the wait, because a pointer fetched earlier could dangle if the view is
    // destroyed meanwhile.
    ui::ScrollRect* view = scrollView.Get();
    if (!view) {
        co_return;
    }
    if (tween::Tweens::IsTweening(*view)) {
        tween::Tweens::Complete(*view, false);
        co_return;
    }
    if (axis == Axis::Vertical) {
        tween::DOVerticalNormalizedPos(*view, target, duration);
    } else {
        tween::DOHorizontalNormalizedPos(*view, target, duration);
    }
}

} // namespace

engine::Routine ScrollHelper::ScrollToTop(engine::Ref<ui::ScrollRect> scrollView, float duration) {
    return ScrollAfterLayout(std::move(scrollView), Axis::Vertical, 1, duration);
}

engine::Routine ScrollHelper::ScrollToBottom(engine::Ref<ui::ScrollRect> scrollView, float duration) {
    return ScrollAfterLayout(std::move(scrollView), Axis::Vertical, 0, duration);
}

engine::Routine ScrollHelper::ScrollToLeft(engine::Ref<ui::ScrollRect> scrollView, float duration) {
    return ScrollAfterLayout(std::move(scrollView), Axis::Horizontal, 0, duration);
}

} // namespace core
