#include "platform/render/PlaceholderColor.h"

#include <cmath>
#include <cstdint>

namespace render {
namespace {

// FNV-1a: stable across runs and platforms, unlike std::hash.
uint32_t HashOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

engine::Color FromHsv(float hueDegrees, float saturation, float value) {
    float c = value * saturation;
    float h = hueDegrees / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    float m = value - c;
    return {r + m, g + m, b + m, 1};
}

} // namespace

engine::Color PlaceholderColor(std::string_view spriteName) {
    uint32_t hash = HashOf(spriteName);
    float hue = static_cast<float>(hash % 360);
    // Two more bits of the hash vary the shade, so names of a similar hue still differ.
    float value = 0.62f + 0.1f * static_cast<float>((hash >> 9) % 3);
    return FromHsv(hue, 0.5f, value);
}

} // namespace render
