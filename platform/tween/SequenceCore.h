#pragma once

#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace tween::detail {

// A timeline of other tweens and callbacks at set positions. The sequence owns its tweens and moves them: going
// forwards it brings each item up to the sequence's time in order of position, so a tween that follows
// another on the same property starts from where the first one ended (start values are captured when a tween
// is first reached); going backwards it rewinds them in the reverse order. Callbacks fire when the time passes
// their position going forwards. A nested tween's own delay adds to its position.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // False (and logged) when the tween cannot go in: empty, ended, started, already in a sequence, or this
    // sequence itself or one that holds it.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    // Where Append and Join put the next item.
    double End() const { return duration_; }
    double LastPosition() const { return lastPosition_; }
    void ExtendBy(double seconds);
    void ShiftBy(double seconds);

    bool MovesAny(const std::function<bool(const engine::Object&)>& accepts) const override;

protected:
    bool Capture() override;
    void Render(float eased, bool callbacks) override;
    void OnEnd() override;

private:
    struct Item {
        double at = 0;
        double span = 0;
        std::shared_ptr<TweenCore> tween; // null for a callback
        std::function<void()> callback;
        double shown = -1; // the item's own time last shown; -1 before it was reached
    };

    bool Open(const char* what) const;
    void RenderForward(double time, bool callbacks, uint64_t generation);
    void RenderBackward(double time, bool callbacks, uint64_t generation);

    std::vector<Item> items_; // sorted by position, stable for equal positions
    double lastPosition_ = 0;
    double cursor_ = -1; // the sequence time last shown; -1 before the start, so callbacks at 0 fire
};

} // namespace tween::detail
