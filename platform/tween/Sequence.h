#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace tween {

namespace detail {
class SequenceCore;
}

// A tween made of other tweens, intervals and callbacks at positions on its own timeline. The sequence owns the
// tweens put into it: they play only through it, and the lookups by id and target find the sequence, not them.
// It is built before it starts (in the frame it is made); loops, yoyo, ids, kill and the other controls work on
// the sequence as on any tween. Its ease is linear unless set.
//
//     auto flight = tween::Sequence::Create();
//     flight.Append(tween::DOAnchorPos(chip, target, 0.5f)).Join(tween::DOScale(chip, 0.8f, 0.5f));
//     flight.AppendInterval(0.1f).AppendCallback([&] { Land(chip); });
class Sequence : public Tween {
public:
    // An empty sequence of the current engine, playing.
    static Sequence Create();
    // The same, bound to `owner`: once the owner is destroyed the sequence ends quietly and its callbacks that
    // have not run never do, so they may capture `this`.
    static Sequence Create(engine::Object& owner);

    // At the end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the position of the item added last (it plays together with it).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    template <class F> Sequence& Build(F&& step);
};

} // namespace tween
