/*
 * Builds one paused tween from a recipe and lets the component or its screen play it. Build puts
 * the target on the recipe's start values, has Make pick the shortcut for the property, then
 * applies the remaining settings. EnsureTween builds again once the current tween is no longer
 * active, and Restart and PlayForward go through it. PlayBackwards and Pause act only on the tween
 * already held.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tween {
namespace {

using engine::Vec2;
using engine::Vec3;

// Works by writing the start into the target itself: a tween reads its start values when it
// starts, after its delay, so the target already shows them while the delay runs. Color takes its
// start from `fromColor` alone and ignores `from`.
void PlaceAtStart(engine::Node& node, const TweenRecipe& recipe) {
    engine::RectTransform& rect = node.Rect();
    if (recipe.fromColor && recipe.property == TweenProperty::Color) {
        if (auto* graphic = node.GetComponent<ui::Graphic>()) {
            graphic->SetColor(*recipe.fromColor);
        }
    }
    if (!recipe.from) {
        return;
    }
    Vec3 from = *recipe.from;
    switch (recipe.property) {
    case TweenProperty::AnchorPos:
        rect.SetAnchoredPosition(from.XY());
        break;
    case TweenProperty::LocalMove:
        rect.SetLocalPosition(from);
        break;
    case TweenProperty::Move:
        rect.SetWorldPosition(from);
        break;
    case TweenProperty::Scale:
        rect.SetLocalScale(from);
        break;
    case TweenProperty::Rotation:
        rect.SetRotationY(from.y);
        rect.SetRotationZ(from.z);
        break;
    case TweenProperty::SizeDelta:
        rect.SetSizeDelta(from.XY());
        break;
    case TweenProperty::Fade:
        // Same order of choice as in Make, so the component set here is the one the tween then
        // fades.
        if (auto* group = node.GetComponent<ui::CanvasGroup>()) {
            group->SetAlpha(from.x);
        } else if (auto* graphic = node.GetComponent<ui::Graphic>()) {
            graphic->SetColor(graphic->Color().WithAlpha(from.x));
        }
        break;
    case TweenProperty::Color:
        break;
    }
}

Tween Make(engine::Node& node, const TweenRecipe& recipe) {
    const Vec3 to = recipe.to;
    const float duration = recipe.duration;
    switch (recipe.property) {
    case TweenProperty::AnchorPos:
        return DOAnchorPos(node, to.XY(), duration);
    case TweenProperty::LocalMove:
        return DOLocalMove(node, to, duration);
    case TweenProperty::Move:
        return DOMove(node, to, duration);
    case TweenProperty::Scale:
        return DOScale(node, to, duration);
    case TweenProperty::Rotation:
        return DORotate(node, to, duration);
    case TweenProperty::SizeDelta:
        return DOSizeDelta(node, to.XY(), duration);
    case TweenProperty::Fade:
        if (auto* group = node.GetComponent<ui::CanvasGroup>()) {
            return DOFade(*group, to.x, duration);
        }
        if (auto* graphic = node.GetComponent<ui::Graphic>()) {
            return DOFade(*graphic, to.x, duration);
        }
        break;
    case TweenProperty::Color:
        if (auto* graphic = node.GetComponent<ui::Graphic>()) {
            return DOColor(*graphic, recipe.toColor, duration);
        }
        break;
    }
    // Reached when Fade or Color finds no component to act on. The empty handle makes Build stop
    // before it replaces `tween_`.
    engine::Log::Error("TweenAnimation on " + node.Path() + ": nothing on the node can be faded or coloured");
    return Tween();
}

} // namespace

TweenAnimation::TweenAnimation(TweenRecipe recipe) : recipe_(std::move(recipe)) {}

engine::Node& TweenAnimation::TargetNode() const {
    if (engine::Node* target = recipe_.target.Get()) {
        return *target;
    }
    return GetNode();
}

void TweenAnimation::Build() {
    engine::Node& node = TargetNode();
    PlaceAtStart(node, recipe_);
    Tween made = Make(node, recipe_);
    if (!made) {
        return;
    }
    // Delay, loops and relative are refused once a tween has started, so they are set here, before
    // its first step. With `relative`, a `from` of 10 and a `to` of 5 end at 15.
    made.SetDelay(recipe_.delay)
        .SetLoops(recipe_.loops, recipe_.loopType)
        .SetAutoKill(recipe_.autoKill)
        .SetIndependentUpdate(recipe_.independentUpdate)
        .SetRelative(recipe_.relative);
    if (recipe_.ease) {
        made.SetEase(*recipe_.ease);
    }
    if (!recipe_.id.empty()) {
        made.SetId(recipe_.id);
    }
    made.Pause(); // played by OnEnable (auto-play) or by the screen
    tween_ = made;
}

// A completed tween kept by `autoKill` = false is still active, so it is reused with the start
// values it captured first. Only an ended one is rebuilt, which also puts the target back on
// `from` if the recipe has one.
void TweenAnimation::EnsureTween() {
    if (!tween_.IsActive()) {
        Build();
    }
}

void TweenAnimation::Awake() {
    // A screen may restart the tween before the node is first shown; that tween is the one to keep.
    EnsureTween();
}

void TweenAnimation::OnEnable() {
    if (recipe_.autoPlay) {
        Restart();
    }
}

// The recipe may move another node that outlives this component, so the tween is ended here and
// not left to the loss of its target.
void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

void TweenAnimation::Restart() {
    EnsureTween();
    tween_.Restart();
}

void TweenAnimation::PlayForward() {
    EnsureTween();
    tween_.PlayForward();
}

void TweenAnimation::PlayBackwards() {
    tween_.PlayBackwards(); // a killed tween has nothing to play back
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

// Looks only at the node's own list of components. Several may share an id: each of them restarts
// and is counted, and 0 means none matched.
int RestartById(engine::Node& node, std::string_view id) {
    int count = 0;
    for (TweenAnimation* animation : node.GetComponents<TweenAnimation>()) {
        if (animation->Id() == id) {
            animation->Restart();
            ++count;
        }
    }
    return count;
}

} // namespace tween
