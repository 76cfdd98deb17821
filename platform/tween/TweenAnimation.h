#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace tween {

// What a TweenAnimation moves.
enum class TweenProperty {
    AnchorPos, // anchored position: to.x, to.y
    LocalMove, // local position: to
    Move,      // world position in canvas pixels: to
    Scale,     // local scale: to
    Rotation,  // rotations about the vertical axis and the screen's axis, in degrees: to.y, to.z
    SizeDelta, // size delta: to.x, to.y
    Fade,      // alpha in to.x: the node's canvas group if it has one, else its first graphic
    Color,     // colour of the node's first graphic: toColor
};

// A tween authored with a prefab: what it moves, where from and to, and how it runs.
struct TweenRecipe {
    TweenProperty property = TweenProperty::Scale;
    engine::Vec3 to{1, 1, 1};
    std::optional<engine::Vec3> from; // set on the target when the tween is made; otherwise it starts from where
                                      // the target is when the tween starts
    engine::Color toColor = engine::Color::White();
    std::optional<engine::Color> fromColor;
    bool relative = false; // the end is the start plus `to`
    float duration = 1;
    float delay = 0;
    std::optional<Ease> ease; // the library's default when unset
    int loops = 1;            // -1: endless
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoPlay = true;  // plays from the start each time the component is enabled
    bool autoKill = false; // kept after completion by default, so it can be played backwards and restarted
    bool independentUpdate = false;
    engine::Ref<engine::Node> target; // the node it moves; this component's node when unset
};

// The "board tween" of popups and panels: a tween made from a recipe when the component wakes, played on
// enable or by the screen (Restart when showing, PlayBackwards when hiding, then waiting Duration()).
// Playing backwards after completion plays it back to its start.
class TweenAnimation : public engine::Component {
public:
    explicit TweenAnimation(TweenRecipe recipe = {});

    const TweenRecipe& Recipe() const { return recipe_; }
    const std::string& Id() const { return recipe_.id; }
    // One run, without the delay: how long playing it backwards takes.
    float Duration() const { return recipe_.duration; }
    float Delay() const { return recipe_.delay; }

    // From the start, delay included. A tween that was killed (by auto-kill or a lookup) is made again from the
    // recipe, starting from where the target is now.
    void Restart();
    void PlayForward();
    void PlayBackwards();
    void Pause();

    // The current tween; empty before the component wakes.
    const Tween& GetTween() const { return tween_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EnsureTween();
    void Build();
    engine::Node& TargetNode() const;

    TweenRecipe recipe_;
    Tween tween_;
};

// Restarts the TweenAnimation components of `node` whose id is `id`; returns how many.
int RestartById(engine::Node& node, std::string_view id);

} // namespace tween
