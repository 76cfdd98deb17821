/*
 * Draws integers and floats from one generator shared by the whole process, so a seed fixes the
 * order of both kinds together.
 */
#include "platform/engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
} // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Drawn from 64 bits by rejection, so the result is the same on every standard library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The largest multiple of `span` that fits. For a span of 10 the six highest draws are
    // rejected; keeping them would favour the remainders 0 to 5.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // Keeps the top 53 bits and divides by 2^53 - 1, so both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(Generator()() >> 11) / 9007199254740991.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace engine
