#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <string_view>
#include <vector>

namespace engine {
class Node;
class Object;
} // namespace engine

namespace tween {

// The library-wide calls of the current engine's tweens. Lookups see top-level tweens and sequences (not the
// tweens inside a sequence), running or paused, and skip tweens whose target has been destroyed. The calls
// that act on several tweens return how many they acted on.
class Tweens {
public:
    // Starts the library with the screens' options (recycling off, safe mode on, errors-only logging by
    // default). The first call on an engine sets them; later calls change nothing.
    static void Init(const TweenOptions& options = {});

    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    static bool IsTweening(std::string_view id, bool alsoCheckIfPlaying = false);
    static bool IsTweening(const engine::Object& target, bool alsoCheckIfPlaying = false);

    // Kills without completing unless asked; a completed kill runs the completion callbacks.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const engine::Object& target, bool complete = false);
    static int KillAll(bool complete = false);

    // Sends them to their end values (endless loops excepted), running their callbacks or not.
    static int Complete(std::string_view id, bool withCallbacks = true);
    static int Complete(const engine::Object& target, bool withCallbacks = true);

    static int Pause(std::string_view id);
    static int Pause(const engine::Object& target);
    static int Play(std::string_view id);
    static int Play(const engine::Object& target);
    static int PauseAll();
    static int PlayAll();
    // Only the tweens of one screen: those that move the node, a node below it or a component on one of them
    // (a sequence counts when any of its tweens does). The tweens of other roots (the overlay, floating
    // windows) run on.
    static int PauseWithin(const engine::Node& root);

    static int TotalPlayingTweens();
    static int TotalActiveTweens();
    static std::vector<Tween> TweensOf(const engine::Object& target, bool playingOnly = false);
    static std::vector<Tween> TweensById(std::string_view id, bool playingOnly = false);
};

} // namespace tween
