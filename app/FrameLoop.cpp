/*
 * Runs the client frame by frame on a steady clock, so changes to the system time affect neither
 * the tick lengths nor the time limit.
 */
#include "app/FrameLoop.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

#include <chrono>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFallbackFrameRate = 60;

// Whichever limit is met first ends the run; a limit that is not set never does.
bool Reached(const FrameLimits& limits, int frames, Clock::duration elapsed) {
    if (limits.frames && frames >= *limits.frames) {
        return true;
    }
    return limits.seconds && std::chrono::duration<double>(elapsed).count() >= *limits.seconds;
}

// The deadline counts from the frame's start: at 60 frames a second, 5 ms of work leaves about
// 11.7 ms of sleep, and a late frame does not sleep.
void SleepRestOfFrame(Clock::time_point frameStart, int targetFrameRate) {
    int rate = targetFrameRate > 0 ? targetFrameRate : kFallbackFrameRate;
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(frameStart + frame);
}

} // namespace

int RunFrameLoop(engine::Engine& engine, render::Renderer& renderer, const FrameLimits& limits) {
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    int frames = 0;
    while (renderer.PollEvents()) {
        Clock::time_point frameStart = Clock::now();
        engine.Tick(std::chrono::duration<double>(frameStart - last).count());
        last = frameStart;
        renderer.Present();
        ++frames;
        // Tested after Present(), so a limit of one frame still shows that frame.
        if (engine.QuitRequested() || Reached(limits, frames, Clock::now() - start)) {
            break;
        }
        SleepRestOfFrame(frameStart, engine.GetClock().targetFrameRate);
    }
    return frames;
}

} // namespace app
