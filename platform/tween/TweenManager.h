#pragma once

#include "platform/engine/Connection.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace tween {

namespace detail {
class TweenCore;
}

// The options the tweening library is started with, as the screens set them.
struct TweenOptions {
    bool recycleAllByDefault = false; // tweens are never reused: a handle always means the tween it was made for
    bool useSafeMode = true;          // a tween whose target is destroyed ends quietly
    LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly;
};

// Every top-level tween and sequence of one engine (`engine.Service<TweenManager>()`), advanced at the frame's
// tween step: scaled tweens by the frame's delta time, independent ones by the unscaled delta. Tweens made
// during that step first move on the next frame. Tweens are found by id and by target through maps, so the
// lookups that screens make every frame stay cheap.
class TweenManager {
public:
    using CorePtr = std::shared_ptr<detail::TweenCore>;

    explicit TweenManager(engine::Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The first call sets the options; later ones change nothing.
    void Init(const TweenOptions& options);
    bool Initialised() const { return initialised_; }
    const TweenOptions& Options() const { return options_; }

    // The ease of every tween that sets none (sequences and shakes excepted: they run linear).
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }

    // Takes a new tween; it first moves at the next tween step.
    void Add(const CorePtr& core);

    // Active top-level tweens, in the order they were made.
    std::vector<CorePtr> WithId(std::string_view id) const;
    std::vector<CorePtr> Of(const engine::Object& target) const;
    std::vector<CorePtr> All() const;
    int PlayingCount() const;
    int ActiveCount() const;

    // Kept up to date by the tweens themselves.
    void IdChanged(detail::TweenCore& core, const std::string& oldId);
    void TargetChanged(detail::TweenCore& core, const engine::Object* oldTarget);
    void Forget(detail::TweenCore& core);

    void Warn(const std::string& text) const;

private:
    void Tick();
    void Compact();

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    engine::Engine& engine_;
    engine::Connection hook_;
    TweenOptions options_;
    bool initialised_ = false;
    Ease defaultEase_ = Ease::OutQuad;
    std::vector<CorePtr> tweens_;
    std::unordered_map<std::string, std::vector<detail::TweenCore*>, StringHash, std::equal_to<>> byId_;
    std::unordered_map<const engine::Object*, std::vector<detail::TweenCore*>> byTarget_;
    bool ticking_ = false;
    size_t deadCount_ = 0;
};

// The manager of the current engine.
TweenManager& CurrentManager();

} // namespace tween
