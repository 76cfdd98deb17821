#pragma once

#include <cstdint>

namespace engine {

// Time as the screens read it: the frame delta scaled by the time scale, the unscaled delta, the scaled game
// time and the real time since start, and the frame count. One per engine; `Time` reads the current one.
struct Clock {
    uint64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f; // a stall does not make a single frame jump further than this
    int targetFrameRate = 60;
    int vSyncCount = 0; // 0 = do not wait for the display; the renderer's present follows it
};

} // namespace engine
