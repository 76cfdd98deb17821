/*
 * Keeps a sorted list of tweens and callbacks and moves them to match the sequence's own time.
 * While it is being built, Insert, InsertCallback, ExtendBy and ShiftBy place items and maintain
 * duration_ and lastPosition_; Open refuses them once the sequence has started, ended or been
 * nested. Render then turns eased progress into a time and compares it with cursor_ to walk the
 * items forwards or backwards. Each item's `shown` records how far it has been played, so finished
 * items are left alone.
 */
#include "platform/tween/SequenceCore.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tween::detail {
namespace {
void Refuse(const char* what, const std::string& why) {
    engine::Log::Error(std::string("tween: Sequence.") + what + " refused: " + why);
}
} // namespace

SequenceCore::SequenceCore() {
    UseEaseByDefault(Ease::Linear);
}

SequenceCore::~SequenceCore() {
    // Handles elsewhere may keep a nested tween alive after the sequence, so each one is told that
    // its parent is going.
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->Orphan();
        }
    }
}

bool SequenceCore::Open(const char* what) const {
    if (!IsActive()) {
        Refuse(what, "the sequence has ended");
        return false;
    }
    if (IsStarted() || IsNested()) {
        Refuse(what, "a sequence is built before it starts and before it goes into another sequence");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Open("Insert")) {
        return false;
    }
    if (!tween || !tween->IsActive()) {
        Refuse("Insert", "the tween is empty or has ended");
        return false;
    }
    if (tween->IsNested()) {
        Refuse("Insert", "the tween is in a sequence already");
        return false;
    }
    if (tween->IsStarted()) {
        Refuse("Insert", "the tween has started");
        return false;
    }
    if (tween.get() == this || IsInside(*tween)) {
        Refuse("Insert", "a sequence cannot hold itself");
        return false;
    }
    double span = tween->TotalDuration();
    // An infinite span would make duration_ infinite, and Render's product with it would be
    // infinity, or NaN at progress 0.
    if (std::isinf(span)) {
        Refuse("Insert", "a tween with endless loops has no end in a sequence");
        return false;
    }
    at = std::max(0.0, at);
    Item item;
    // A tween put at 1.0 with a delay of 0.5 and a span of 2 plays from 1.5 to 3.5.
    item.at = at + tween->Delay();
    item.span = span;
    item.tween = tween;
    // The delay is now part of item.at, so leaving it on the tween would count it twice.
    tween->ClearDelay();
    tween->NestIn(*this);
    // upper_bound places the item after others at the same position, so equal positions play in
    // the order they were added. RenderForward stops at the first later item and depends on this
    // sorting.
    auto place = std::upper_bound(items_.begin(), items_.end(), item.at,
                                  [](double position, const Item& other) { return position < other.at; });
    duration_ = std::max(duration_, item.at + span);
    items_.insert(place, std::move(item));
    // This is the position without the delay, so in the example above a joined tween starts at
    // 1.0, not 1.5.
    lastPosition_ = at;
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!Open("InsertCallback")) {
        return false;
    }
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(callback);
    auto place = std::upper_bound(items_.begin(), items_.end(), item.at,
                                  [](double position, const Item& other) { return position < other.at; });
    duration_ = std::max(duration_, item.at);
    lastPosition_ = item.at;
    items_.insert(place, std::move(item));
    return true;
}

void SequenceCore::ExtendBy(double seconds) {
    if (Open("AppendInterval")) {
        // A Join straight after an interval starts where the interval begins: with a duration of 2
        // and an interval of 1, lastPosition_ is 2 and duration_ becomes 3.
        lastPosition_ = duration_;
        duration_ += std::max(0.0, seconds);
    }
}

void SequenceCore::ShiftBy(double seconds) {
    if (!Open("PrependInterval")) {
        return;
    }
    seconds = std::max(0.0, seconds);
    // All items move by the same amount, so the order holds without sorting again.
    for (Item& item : items_) {
        item.at += seconds;
    }
    duration_ += seconds;
    lastPosition_ += seconds;
}

bool SequenceCore::MovesAny(const std::function<bool(const engine::Object&)>& accepts) const {
    if (TweenCore::MovesAny(accepts)) {
        return true;
    }
    for (const Item& item : items_) {
        if (item.tween && item.tween->MovesAny(accepts)) {
            return true;
        }
    }
    return false;
}

bool SequenceCore::Capture() {
    return true; // each nested tween captures its own start when the sequence first reaches it
}

void SequenceCore::Render(float eased, bool callbacks) {
    // An ease that overshoots is cut off at the ends: with a duration of 4, progress 1.1 gives
    // time 4.
    double time = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration_;
    // Callbacks run during the walk and may act on this sequence. The loops compare this
    // generation after each item and return without touching cursor_ if it is out of date.
    uint64_t generation = Generation();
    if (time >= cursor_) {
        RenderForward(time, callbacks, generation);
    } else {
        RenderBackward(time, callbacks, generation);
    }
}

void SequenceCore::RenderForward(double time, bool callbacks, uint64_t generation) {
    const double before = cursor_;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.at > time) {
            break;
        }
        if (item.tween) {
            if (item.shown < item.span) {
                // The cap gives a tween its final value even when a long frame jumps past its end:
                // at 1 with span 0.5, time 2 shows 0.5. A zero-length tween still renders once,
                // since `shown` starts at -1.
                item.shown = std::min(time - item.at, item.span);
                item.tween->RenderNested(item.shown, callbacks);
            }
        } else if (callbacks && before < item.at) {
            // The strict comparison with the previous time keeps a callback at the cursor from
            // firing twice. With `callbacks` false it is passed over, and cursor_ still moves
            // beyond it.
            Fire(item.callback, "sequence callback");
        }
        if (!StillCurrent(generation)) {
            return;
        }
    }
    cursor_ = time;
}

void SequenceCore::RenderBackward(double time, bool callbacks, uint64_t generation) {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        // Skips callbacks, tweens not reached or already rewound, and tweens whose shown part lies
        // before the new time. An item at 1 with 0.5 shown is untouched at time 1.6 and goes back
        // to 0.2 at time 1.2.
        if (!item.tween || item.shown <= 0 || time >= item.at + item.shown) {
            continue;
        }
        item.shown = std::max(0.0, time - item.at);
        item.tween->RenderNested(item.shown, callbacks);
        if (!StillCurrent(generation)) {
            return;
        }
    }
    // Back at the start, callbacks at position 0 fire again on the next pass forwards.
    cursor_ = time <= 0 ? -1 : time;
}

void SequenceCore::OnEnd() {
    // Nested tweens play only through the sequence, so they end along with it.
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->EndQuietly();
        }
    }
}

} // namespace tween::detail
