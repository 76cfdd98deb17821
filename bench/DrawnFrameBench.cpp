// Drawn frames offscreen: the engine ticks and the SDL renderer draws into its software surface, as `casino` does
// without a display. Each screen is measured twice: rasterised (the whole frame), and with every drawing call made
// but clipped away before it reaches a pixel, which is the CPU of our own code (and SDL's bookkeeping) without the
// rasteriser's. The frame budget at 60 Hz is 16.7 ms.
#include "bench/BenchScreens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/SdlRenderer.h"
#include "platform/testing/TestDriver.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

void DrawnFrames(benchmark::State& state, const std::function<void(engine::Node&)>& build) {
    engine::Log::SetQuiet(true);
    engine::TestDriver driver;
    engine::Engine& engine = driver.GetEngine();
    render::SdlRendererOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    options.rasterise = state.range(0) != 0;
    render::SdlRenderer renderer(engine, options);
    engine::Node& canvas = engine.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    build(canvas);
    driver.Frames(3); // starts, lays out and draws once, so every text has its textures

    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
        renderer.Present();
    }
}

void BM_DrawnLabelScreen(benchmark::State& state) {
    DrawnFrames(state, benchscreens::BuildLabelScreen);
}
BENCHMARK(BM_DrawnLabelScreen)->ArgName("rasterised")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawnDeepLobby(benchmark::State& state) {
    DrawnFrames(state, benchscreens::BuildDeepLobby);
}
BENCHMARK(BM_DrawnDeepLobby)->ArgName("rasterised")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
