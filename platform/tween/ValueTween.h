#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace tween::detail {

// How each kind of tweened value is blended and added (for relative tweens).
template <class T> struct ValueMath;

template <> struct ValueMath<float> {
    static float Blend(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
};

template <> struct ValueMath<double> {
    static double Blend(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
};

template <> struct ValueMath<engine::Vec2> {
    static engine::Vec2 Blend(engine::Vec2 a, engine::Vec2 b, float t) { return engine::Lerp(a, b, t); }
    static engine::Vec2 Add(engine::Vec2 a, engine::Vec2 b) { return a + b; }
};

template <> struct ValueMath<engine::Vec3> {
    static engine::Vec3 Blend(engine::Vec3 a, engine::Vec3 b, float t) { return engine::Lerp(a, b, t); }
    static engine::Vec3 Add(engine::Vec3 a, engine::Vec3 b) { return a + b; }
};

template <> struct ValueMath<engine::Color> {
    static engine::Color Blend(engine::Color a, engine::Color b, float t) { return engine::Lerp(a, b, t); }
    static engine::Color Add(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

// Counters (money count-ups) go through double: exact up to 2^53, where float loses whole units above 2^24.
// An overshooting ease may go past either end; the result is held inside the range of int64.
template <> struct ValueMath<int64_t> {
    static int64_t Blend(int64_t a, int64_t b, float t) {
        double value = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
        return Clamped(std::round(value));
    }
    static int64_t Add(int64_t a, int64_t b) {
        int64_t sum = 0;
        if (__builtin_add_overflow(a, b, &sum)) {
            return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        }
        return sum;
    }
    static int64_t Clamped(double value) {
        constexpr double kHighest = 9223372036854774784.0; // the largest double below 2^63
        if (!(value < kHighest)) {
            return std::isnan(value) ? 0 : std::numeric_limits<int64_t>::max();
        }
        if (value <= -9223372036854775808.0) {
            return std::numeric_limits<int64_t>::min();
        }
        return static_cast<int64_t>(value);
    }
};

// A tween of one value reached through a getter and a setter. The start is read when the tween starts (or at
// once for a "from" tween); the end lands exactly on the end value.
template <class T> class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Chooses the end once the start is known (the short way round for rotations).
    using EndRule = std::function<T(T start, T end)>;

    ValueTween(Getter getter, Setter setter, T end, float duration, EndRule endRule = nullptr)
        : getter_(std::move(getter)), setter_(std::move(setter)), value_(end), endRule_(std::move(endRule)) {
        duration_ = std::max(0.0f, duration);
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    bool Capture() override {
        if (!captured_) {
            start_ = getter_();
            end_ = Relative() ? ValueMath<T>::Add(start_, value_) : value_;
            if (endRule_) {
                end_ = endRule_(start_, end_);
            }
            captured_ = true;
        }
        return true;
    }

    void Render(float eased, bool) override {
        if (eased == 1) {
            setter_(end_);
        } else if (eased == 0) {
            setter_(start_);
        } else {
            setter_(ValueMath<T>::Blend(start_, end_, eased));
        }
    }

    bool SwapToFrom(bool relative) override {
        T current = getter_();
        end_ = current;
        start_ = relative ? ValueMath<T>::Add(current, value_) : value_;
        captured_ = true;
        setter_(start_);
        return true;
    }

private:
    Getter getter_;
    Setter setter_;
    T value_;
    EndRule endRule_;
    T start_{};
    T end_{};
    bool captured_ = false;
};

} // namespace tween::detail
