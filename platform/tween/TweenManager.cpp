/*
 * Keeps the engine's tweens in one list, advances them once per frame and finds them by id or
 * target. The list shares ownership of the cores, while the two maps hold raw pointers to the same
 * cores, so a core has to leave the maps before the list lets it go. Add brings a core in, the
 * core then reports changes of id or target, and Forget takes it out of the maps and counts it as
 * dead. Its place in the list is cleared later by Compact, never in the middle of a tick.
 */
#include "platform/tween/TweenManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>

namespace tween {
namespace {
// An unknown key is ignored, which lets callers pass an id or target that was never indexed. The
// key goes together with its last core, so the maps do not fill up with ids and addresses no
// longer in use.
template <class Map, class Key> void Unindex(Map& map, const Key& key, const detail::TweenCore* core) {
    if (auto it = map.find(key); it != map.end()) {
        std::erase(it->second, core);
        if (it->second.empty()) {
            map.erase(it);
        }
    }
}
} // namespace

TweenManager::TweenManager(engine::Engine& engine) : engine_(engine) {
    // The callback holds this, so the manager must stay at one address for as long as the hook
    // lives.
    hook_ = engine_.AddFrameHook(engine::FrameStep::Tweens, [this] { Tick(); });
}

TweenManager::~TweenManager() {
    // Handles may outlive the engine; their tweens end here, quietly, and know no manager any more.
    for (const CorePtr& core : tweens_) {
        // Unregister has to come before EndQuietly: a core that still reported to Forget could set
        // off Compact and change tweens_ under this loop.
        core->Unregister();
        core->EndQuietly();
    }
}

void TweenManager::Init(const TweenOptions& options) {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    options_ = options;
    // options_ is already stored, so Warn follows the new log setting: under ErrorsOnly nothing is
    // written.
    if (options_.recycleAllByDefault) {
        // Reusing a killed tween's state would make old handles drive a stranger's tween.
        Warn("recycling is not supported: tweens are never reused");
    }
}

TweenManager& CurrentManager() {
    return engine::Engine::Current().Service<TweenManager>();
}

void TweenManager::Add(const CorePtr& core) {
    core->Register(*this, defaultEase_, options_.logBehaviour);
    tweens_.push_back(core);
    // There is no earlier id or target to remove. An empty id and a null target are never used as
    // keys, so these two calls only insert.
    IdChanged(*core, std::string());
    TargetChanged(*core, nullptr);
}

void TweenManager::Tick() {
    const engine::Clock& clock = engine_.GetClock();
    ticking_ = true;
    // Tweens made by callbacks during this step wait for the next frame. Nothing leaves the list until it is
    // compacted below, so each tween stays owned by it while it moves.
    const size_t count = tweens_.size();
    // Callbacks may call Add and make the vector reallocate, so the loop goes by index and by the
    // count taken beforehand. With 5 tweens at the start and 2 added on the way, it stops after
    // the fifth.
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore& core = *tweens_[i];
        // A tween can be ended by an earlier one's callback, or be nested in a sequence, and still
        // have its place in the list.
        if (!core.IsActive() || core.IsNested()) {
            continue;
        }
        // This test must come before Advance, so that no value is written to a destroyed target.
        // Safe mode only decides about the warning; the tween ends either way.
        if (core.TargetLost()) {
            if (!options_.useSafeMode) {
                Warn("a tween's target was destroyed while it ran");
            }
            core.EndQuietly();
            continue;
        }
        core.Advance(core.IndependentUpdate() ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    ticking_ = false;
    Compact();
}

void TweenManager::Compact() {
    if (deadCount_ == 0) {
        return;
    }
    // deadCount_ only tells whether a pass is worth making; the state of each core decides what
    // goes. Erasing moves the later entries down, so this must not run while Tick is walking by
    // index.
    std::erase_if(tweens_, [](const CorePtr& core) { return !core->IsActive() || core->IsNested(); });
    deadCount_ = 0;
}

void TweenManager::IdChanged(detail::TweenCore& core, const std::string& oldId) {
    Unindex(byId_, oldId, &core);
    if (!core.Id().empty()) {
        byId_[core.Id()].push_back(&core);
    }
}

void TweenManager::TargetChanged(detail::TweenCore& core, const engine::Object* oldTarget) {
    Unindex(byTarget_, oldTarget, &core);
    if (const engine::Object* target = core.TargetKey()) {
        byTarget_[target].push_back(&core);
    }
}

// The id and target key must still be the ones the core was indexed under, otherwise its raw
// pointer would stay behind in a map.
void TweenManager::Forget(detail::TweenCore& core) {
    Unindex(byId_, core.Id(), &core);
    Unindex(byTarget_, core.TargetKey(), &core);
    ++deadCount_;
    // Outside a tick, dead entries pile up until the 65th triggers a pass, which spreads the cost
    // of erasing. During a tick the count just grows, and Tick compacts at its end.
    if (!ticking_ && deadCount_ > 64) {
        Compact();
    }
}

std::vector<TweenManager::CorePtr> TweenManager::WithId(std::string_view id) const {
    std::vector<CorePtr> found;
    if (auto it = byId_.find(id); it != byId_.end()) {
        for (detail::TweenCore* core : it->second) {
            if (core->IsActive() && !core->TargetLost()) {
                // Shared pointers keep the results alive while the caller kills tweens and so
                // changes the maps.
                found.push_back(core->shared_from_this());
            }
        }
    }
    return found;
}

std::vector<TweenManager::CorePtr> TweenManager::Of(const engine::Object& target) const {
    std::vector<CorePtr> found;
    if (auto it = byTarget_.find(&target); it != byTarget_.end()) {
        for (detail::TweenCore* core : it->second) {
            // A new object may sit where a destroyed one was; only a live target of the same address counts.
            if (core->IsActive() && core->Target() == &target) {
                found.push_back(core->shared_from_this());
            }
        }
    }
    return found;
}

std::vector<TweenManager::CorePtr> TweenManager::All() const {
    std::vector<CorePtr> found;
    for (const CorePtr& core : tweens_) {
        if (core->IsActive() && !core->IsNested()) {
            found.push_back(core);
        }
    }
    return found;
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const CorePtr& core) {
        // A tween whose target is gone stays active until the next Tick ends it, so it is left out
        // of the count here.
        return core->IsPlaying() && !core->IsNested() && !core->TargetLost();
    }));
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const CorePtr& core) {
        return core->IsActive() && !core->IsNested() && !core->TargetLost();
    }));
}

void TweenManager::Warn(const std::string& text) const {
    if (options_.logBehaviour != LogBehaviour::ErrorsOnly) {
        engine::Log::Warning("tween: " + text);
    }
}

} // namespace tween
