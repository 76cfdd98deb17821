// One frame tick, headless. A busy screen: 5,000 nodes (every other one with an image, every tenth with a text),
// 1,000 running tweens and 500 routines waiting on seconds or on the next frame; the frame budget on one core is
// 1 ms. A lobby eight levels deep with layout groups, masks, a scroll view and counters that change every frame.
#include "bench/BenchScreens.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPanels = 50;
constexpr int kNodesPerPanel = 100; // 50 × 100 = 5,000 nodes under the canvas
constexpr int kTweens = 1000;
constexpr int kRoutines = 500;

// Waits the way screens do: half on timers, half every frame, forever.
class Waiter : public engine::Component {
public:
    void Begin(int count) {
        for (int i = 0; i < count; ++i) {
            StartRoutine(i % 2 == 0 ? Timer(0.25f + 0.01f * static_cast<float>(i % 50)) : EveryFrame());
        }
    }

private:
    engine::Routine Timer(float seconds) {
        for (;;) {
            co_await engine::Seconds{seconds};
        }
    }
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
        }
    }
};

std::vector<engine::Node*> BuildScreen(engine::Engine& engine) {
    std::vector<engine::Node*> nodes;
    engine::Node& canvas = engine.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    for (int p = 0; p < kPanels; ++p) {
        engine::Node& panel = canvas.CreateChild("Panel" + std::to_string(p));
        for (int i = 0; i < kNodesPerPanel - 1; ++i) {
            engine::Node& node = panel.CreateChild(std::to_string(i));
            node.Rect().SetSizeDelta({40, 40});
            node.Rect().SetAnchoredPosition({static_cast<float>(i % 10) * 45, static_cast<float>(i / 10) * 45});
            if (i % 10 == 0) {
                node.AddComponent<ui::Text>("1,234,567");
            } else if (i % 2 == 0) {
                node.AddComponent<ui::Image>();
            }
            nodes.push_back(&node);
        }
        nodes.push_back(&panel);
    }
    return nodes;
}

void StartTweens(const std::vector<engine::Node*>& nodes) {
    for (int i = 0; i < kTweens; ++i) {
        engine::Node& node = *nodes[static_cast<size_t>(i) * nodes.size() / kTweens];
        tween::Tween motion;
        switch (i % 4) {
        case 0:
            motion = tween::DOAnchorPosY(node, 300, 0.5f);
            break;
        case 1:
            motion = tween::DOScale(node, 1.2f, 0.125f);
            break;
        case 2:
            motion = tween::DORotateZ(node, 360, 1.0f);
            break;
        default:
            if (auto* image = node.GetComponent<ui::Image>()) {
                motion = tween::DOFade(*image, 0, 0.75f);
            } else {
                motion = tween::DOLocalMoveX(node, 100, 0.75f);
            }
            break;
        }
        motion.SetLoops(-1, tween::LoopType::Yoyo).SetId("bench" + std::to_string(i % 10));
    }
}

void BM_FrameTick(benchmark::State& state) {
    engine::TestDriver driver;
    engine::Engine& engine = driver.GetEngine();
    std::vector<engine::Node*> nodes = BuildScreen(engine);
    tween::Tweens::Init();
    StartTweens(nodes);
    engine.CreateRoot("Routines").AddComponent<Waiter>().Begin(kRoutines);
    driver.Frames(2); // the first frames start every component and tween

    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["tweens"] = tween::Tweens::TotalPlayingTweens();
    state.counters["routines"] = static_cast<double>(engine.Routines().Count());
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

void BM_DeepLobbyTick(benchmark::State& state) {
    engine::TestDriver driver;
    engine::Engine& engine = driver.GetEngine();
    engine::Node& canvas = engine.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    benchscreens::BuildDeepLobby(canvas);
    driver.Frames(2);

    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
    }
}
BENCHMARK(BM_DeepLobbyTick)->Unit(benchmark::kMicrosecond);

} // namespace
