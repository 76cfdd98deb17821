/*
 * Offers the tween calls that need no manager at hand. Most take a snapshot of the matching cores
 * first and then test it, wrap it in handles or pass it to ForEach, so callbacks can add or end
 * tweens without disturbing the walk. Lookups and counts go through Manager and come back empty or
 * zero without an engine, while Init and SetDefaultEase go straight to CurrentManager.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenCore.h"

namespace tween {
namespace {

using Cores = std::vector<TweenManager::CorePtr>;

// Without an engine there are no tweens: lookups find nothing rather than fail.
TweenManager* Manager() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? &engine->Service<TweenManager>() : nullptr;
}

Cores ById(std::string_view id) {
    TweenManager* manager = Manager();
    return manager ? manager->WithId(id) : Cores{};
}

Cores ByTarget(const engine::Object& target) {
    TweenManager* manager = Manager();
    return manager ? manager->Of(target) : Cores{};
}

Cores Everything() {
    TweenManager* manager = Manager();
    return manager ? manager->All() : Cores{};
}

// Acts on each tween that is still active when its turn comes: an earlier one's callbacks may end it.
template <class F> int ForEach(const Cores& cores, F&& act) {
    int count = 0;
    for (const auto& core : cores) {
        // The snapshot shares ownership, so asking a core that has ended in the meantime is still
        // valid. If three are found and the first one's callback kills the third, the result is 2.
        if (core->IsActive()) {
            act(*core);
            ++count;
        }
    }
    return count;
}

bool AnyPlaying(const Cores& cores, bool alsoCheckIfPlaying) {
    for (const auto& core : cores) {
        // Without the flag the first core is enough, so the answer is simply whether the list has
        // entries, paused ones included.
        if (!alsoCheckIfPlaying || core->IsPlaying()) {
            return true;
        }
    }
    return false;
}

std::vector<Tween> Handles(const Cores& cores, bool playingOnly) {
    std::vector<Tween> handles;
    for (const auto& core : cores) {
        if (!playingOnly || core->IsPlaying()) {
            handles.emplace_back(core);
        }
    }
    return handles;
}

} // namespace

void Tweens::Init(const TweenOptions& options) {
    CurrentManager().Init(options);
}

void Tweens::SetDefaultEase(Ease ease) {
    CurrentManager().SetDefaultEase(ease);
}

Ease Tweens::DefaultEase() {
    TweenManager* manager = Manager();
    // The fallback repeats the initial value of the manager's defaultEase_; change the two
    // together.
    return manager ? manager->DefaultEase() : Ease::OutQuad;
}

bool Tweens::IsTweening(std::string_view id, bool alsoCheckIfPlaying) {
    return AnyPlaying(ById(id), alsoCheckIfPlaying);
}

bool Tweens::IsTweening(const engine::Object& target, bool alsoCheckIfPlaying) {
    return AnyPlaying(ByTarget(target), alsoCheckIfPlaying);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach(ById(id), [&](detail::TweenCore& core) { core.Kill(complete); });
}

int Tweens::Kill(const engine::Object& target, bool complete) {
    // The lookup is complete before the first kill, so target is not read again once callbacks
    // start running.
    return ForEach(ByTarget(target), [&](detail::TweenCore& core) { core.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    // Tweens that callbacks create during this call are not in the snapshot and keep running.
    return ForEach(Everything(), [&](detail::TweenCore& core) { core.Kill(complete); });
}

int Tweens::Complete(std::string_view id, bool withCallbacks) {
    // The result counts the cores that were asked, whatever Complete did with each of them.
    return ForEach(ById(id), [&](detail::TweenCore& core) { core.Complete(withCallbacks); });
}

int Tweens::Complete(const engine::Object& target, bool withCallbacks) {
    return ForEach(ByTarget(target), [&](detail::TweenCore& core) { core.Complete(withCallbacks); });
}

int Tweens::Pause(std::string_view id) {
    // An already paused tween is counted as well, since ForEach only asks whether it is active.
    return ForEach(ById(id), [](detail::TweenCore& core) { core.Pause(); });
}

int Tweens::Pause(const engine::Object& target) {
    return ForEach(ByTarget(target), [](detail::TweenCore& core) { core.Pause(); });
}

int Tweens::Play(std::string_view id) {
    return ForEach(ById(id), [](detail::TweenCore& core) { core.Play(); });
}

int Tweens::Play(const engine::Object& target) {
    return ForEach(ByTarget(target), [](detail::TweenCore& core) { core.Play(); });
}

int Tweens::PauseAll() {
    return ForEach(Everything(), [](detail::TweenCore& core) { core.Pause(); });
}

int Tweens::PlayAll() {
    return ForEach(Everything(), [](detail::TweenCore& core) { core.Play(); });
}

int Tweens::PauseWithin(const engine::Node& root) {
    // A target may be a node or a component, and a component is judged by the node it sits on. A
    // target of another kind belongs to no screen and does not match.
    const auto within = [&root](const engine::Object& target) {
        if (const auto* node = dynamic_cast<const engine::Node*>(&target)) {
            return node->IsChildOf(root);
        }
        const auto* component = dynamic_cast<const engine::Component*>(&target);
        return component && component->GetNode().IsChildOf(root);
    };
    Cores mine;
    for (const auto& core : Everything()) {
        // Paused tweens are left out here, so unlike Pause the result does not count those that
        // were paused before. MovesAny is asked rather than the core's own target, because a
        // sequence has to answer for the tweens inside it.
        if (core->IsPlaying() && core->MovesAny(within)) {
            mine.push_back(core);
        }
    }
    // Pausing starts only after the whole selection is made, so it cannot influence which tweens
    // are chosen.
    return ForEach(mine, [](detail::TweenCore& core) { core.Pause(); });
}

int Tweens::TotalPlayingTweens() {
    TweenManager* manager = Manager();
    return manager ? manager->PlayingCount() : 0;
}

int Tweens::TotalActiveTweens() {
    TweenManager* manager = Manager();
    return manager ? manager->ActiveCount() : 0;
}

std::vector<Tween> Tweens::TweensOf(const engine::Object& target, bool playingOnly) {
    return Handles(ByTarget(target), playingOnly);
}

std::vector<Tween> Tweens::TweensById(std::string_view id, bool playingOnly) {
    return Handles(ById(id), playingOnly);
}

} // namespace tween
