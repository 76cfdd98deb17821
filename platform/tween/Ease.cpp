/*
 * Computes eased progress from linear progress. Evaluate settles the end points itself and passes
 * only values strictly between 0 and 1 to Curve, which picks the formula and works in double. The
 * In, Out and InOut forms of a family mostly share a helper or mirror one another.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;

// Four arcs of one parabola, each touching 1 where it meets the next: at t = 1/2.75 the first
// gives 7.5625 / 2.75² = 1. The later arcs dip to 0.75, 0.9375 and 0.984375, so the added
// constants and the shifts of t must change together.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// With an amplitude of 1 the wave starts a quarter period in, so it leaves 0 and settles on 1 smoothly.
double ElasticWave(double t, double period) {
    double shift = period / 4;
    return std::sin((t - shift) * (2 * kPi) / period);
}

double InPower(double t, int power) {
    return std::pow(t, power);
}
double OutPower(double t, int power) {
    return 1 - std::pow(1 - t, power);
}
// The halves mirror each other and meet at 0.5: for power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and
// t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int power) {
    return t < 0.5 ? std::pow(2, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

double Curve(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    // At t = 0 this formula would give 2^-10, about 0.001, not 0; Evaluate's end checks keep that
    // from showing.
    case Ease::InExpo:
        return std::pow(2, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    // The roots in the circle curves stay real only for t in [0, 1], which Evaluate ensures.
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    // Dips to about -0.1 near t = 0.42 before it rises.
    case Ease::InBack:
        return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
        double u = t - 1;
        return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr double c = kBackInOutOvershoot;
        if (t < 0.5) {
            return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
        }
        double u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InElastic:
        return -std::pow(2, 10 * (t - 1)) * ElasticWave(t - 1, kElasticPeriod);
    case Ease::OutElastic:
        return std::pow(2, -10 * t) * ElasticWave(t, kElasticPeriod) + 1;
    // At u = 0 the wave is -1, so both halves give 0.5 and join without a step.
    case Ease::InOutElastic: {
        double u = 2 * t - 1;
        if (u < 0) {
            return -0.5 * std::pow(2, 10 * u) * ElasticWave(u, kElasticInOutPeriod);
        }
        return 0.5 * std::pow(2, -10 * u) * ElasticWave(u, kElasticInOutPeriod) + 1;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    // Each half is a bounce at double speed and half height, the first one mirrored.
    case Ease::InOutBounce:
        return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas land near, not always on, their end points in floating point; a finished move must sit
    // exactly on its end value.
    if (!(t > 0)) {
        // The negated test also catches NaN, which would pass a plain `t <= 0`.
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return static_cast<float>(Curve(ease, t));
}

} // namespace tween
