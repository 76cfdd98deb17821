#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

namespace tween {

namespace detail {
template <class T>
Tween MakeValueTween(engine::Object& owner, std::function<T()> getter, std::function<void(T)> setter, T end,
                     float duration);

template <class T>
inline constexpr bool kDirectlyTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, engine::Vec2> ||
    std::is_same_v<T, engine::Vec3> || std::is_same_v<T, engine::Color> || std::is_same_v<T, int64_t>;
} // namespace detail

// A tween of any value reached through a getter and a setter: float, double, Vec2, Vec3, Color, or a signed
// whole number (counted in int64 through double, so money count-ups stay exact far above 2^24). `owner` is its
// target: the object the getter and setter reach into. Once the owner is destroyed the tween ends quietly and
// neither is called again, so they may capture `this`:
//
//     tween::To(*this, [this] { return shown_; }, [this](int64_t v) { ShowGold(v); }, balance, 1.0f);
template <class Getter, class Setter>
Tween To(engine::Object& owner, Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end,
         float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    if constexpr (detail::kDirectlyTweenable<T>) {
        return detail::MakeValueTween<T>(owner, std::function<T()>(std::move(getter)),
                                         std::function<void(T)>(std::move(setter)), end, duration);
    } else {
        static_assert(std::is_integral_v<T> && std::is_signed_v<T>,
                      "To() tweens float, double, Vec2, Vec3, Color and signed whole numbers");
        return detail::MakeValueTween<int64_t>(
            owner, [getter]() mutable { return static_cast<int64_t>(getter()); },
            [setter](int64_t value) mutable {
                constexpr int64_t low = std::numeric_limits<T>::min();
                constexpr int64_t high = std::numeric_limits<T>::max();
                setter(static_cast<T>(value < low ? low : (value > high ? high : value)));
            },
            static_cast<int64_t>(end), duration);
    }
}

// A tween of a value it keeps itself, from `from` to `to`, handing each value to `onValue` while `owner` lives.
Tween Virtual(engine::Object& owner, float from, float to, float duration, std::function<void(float)> onValue);

// Calls `callback` after `seconds`, unless `owner` has been destroyed by then. It follows real time by default,
// so a time scale of 0 does not hold it (a pause screen's countdown still runs); pass false to follow game time.
Tween DelayedCall(engine::Object& owner, float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

} // namespace tween
