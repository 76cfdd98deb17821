#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime() {
    return Engine::Current().GetClock().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().GetClock().unscaledDeltaTime;
}
double Time::GameTime() {
    return Engine::Current().GetClock().gameTime;
}
double Time::RealTime() {
    return Engine::Current().GetClock().realTime;
}
uint64_t Time::FrameCount() {
    return Engine::Current().GetClock().frame;
}
float Time::TimeScale() {
    return Engine::Current().GetClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().GetClock().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return Engine::Current().GetClock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) {
        Engine::Current().GetClock().fixedDeltaTime = seconds;
    }
}
int Time::TargetFrameRate() {
    return Engine::Current().GetClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    Engine::Current().GetClock().targetFrameRate = framesPerSecond;
}

} // namespace engine
