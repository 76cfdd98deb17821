#pragma once

#include <cstdint>

namespace engine {

// The one random source of all game code; seedable so tests can repeat a sequence.
class Random {
public:
    static void Seed(uint64_t seed);
    // minInclusive ≤ result < maxExclusive; returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // min ≤ result ≤ max.
    static float Range(float min, float max);
    // 0 ≤ result ≤ 1.
    static float Value();
};

} // namespace engine
