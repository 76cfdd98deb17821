#pragma once

#include <cstdint>

namespace engine {

// Static view of the current engine's clock.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime(); // scaled time since start
    static double RealTime(); // real time since start, not affected by the time scale
    static uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale); // 0 holds everything scaled; negative values count as 0
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace engine
