#pragma once

#include "platform/engine/Math.h"

#include <array>
#include <cstdint>

namespace shell {

// The colours of a Tài Xỉu phase count, shared by the dock's small count and the game's own window: white,
// yellow, red.
inline constexpr std::array<engine::Color, 3> kTaiXiuTimeColors = {engine::Color::Rgba8(255, 255, 255, 255),
                                                                   engine::Color::Rgba8(255, 255, 0, 255),
                                                                   engine::Color::Rgba8(255, 0, 0, 255)};

// How the ring behind a betting count turns and the count is coloured as the seconds run out.
struct TaiXiuRingStep {
    std::int32_t spinSpeed; // degrees per second
    engine::Color color;
};

// 21 seconds or more: 1000 and white; 11 to 20: 2000 and yellow; 10 or less: 4000 and red.
constexpr TaiXiuRingStep TaiXiuRingStepFor(std::int32_t secondsLeft) {
    if (secondsLeft >= 21) {
        return {1000, kTaiXiuTimeColors[0]};
    }
    if (secondsLeft >= 11) {
        return {2000, kTaiXiuTimeColors[1]};
    }
    return {4000, kTaiXiuTimeColors[2]};
}

} // namespace shell
