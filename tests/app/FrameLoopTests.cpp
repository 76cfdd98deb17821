/*
 * Tests the conditions that end the frame loop: a frame count, a span of seconds, a closed window
 * and a quit request from game code. A fake renderer stands for the window and counts polls and
 * presents. Comparing its counts with the loop's return value shows that each counted frame was
 * also presented.
 */
#include "app/FrameLoop.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

// A renderer whose window closes after a number of polls, counting what the loop asked of it.
class CountingRenderer final : public render::Renderer {
public:
    explicit CountingRenderer(int openPolls) : openPolls_(openPolls) {}
    // The count is compared before it is raised. With openPolls_ at 4, polls 0 to 3 return true
    // and the fifth call returns false, which leaves four frames.
    bool PollEvents() override { return polls++ < openPolls_; }
    void Present() override { ++presents; }
    bool Screenshot(const std::string&) override { return false; }
    bool HasWindow() const override { return false; }

    int polls = 0;
    int presents = 0;

private:
    int openPolls_;
};

TEST(FrameLoopTests, StopsAfterTheFramesAskedFor) {
    engine::Engine engine;
    // Far more polls than frames asked for: a loop that ignored its limit would still end, with a
    // wrong count, instead of hanging.
    CountingRenderer renderer(1000);
    EXPECT_EQ(app::RunFrameLoop(engine, renderer, {3, std::nullopt}), 3);
    EXPECT_EQ(engine.GetClock().frame, 3u);
    EXPECT_EQ(renderer.presents, 3);
}

TEST(FrameLoopTests, StopsWhenTheWindowClosesAndTimeMovesOn) {
    engine::Engine engine;
    CountingRenderer renderer(4);
    EXPECT_EQ(app::RunFrameLoop(engine, renderer, {}), 4);
    EXPECT_EQ(renderer.presents, 4);
    // the loop sleeps out each frame, so four frames take real time
    EXPECT_GT(engine.GetClock().realTime, 0);
}

TEST(FrameLoopTests, StopsOnceTheSecondsHavePassed) {
    engine::Engine engine;
    CountingRenderer renderer(1000000);
    // How many frames fit into 0.05 seconds depends on the machine, so only bounds are checked.
    // Staying below the poll limit shows that time ended the loop, not the window.
    int frames = app::RunFrameLoop(engine, renderer, {std::nullopt, 0.05});
    EXPECT_GE(frames, 1);
    EXPECT_LT(frames, 1000000);
    EXPECT_EQ(renderer.presents, frames);
}

// Asks the application to quit at its third frame.
class QuitAtThirdFrame final : public engine::Component {
public:
    void Update(float) override {
        if (++updates == 3) {
            engine::QuitApplication();
        }
    }
    int updates = 0;
};

TEST(FrameLoopTests, StopsAfterTheFrameInWhichGameCodeAskedToQuit) {
    engine::Engine engine;
    engine::CreateRoot("Quitter").AddComponent<QuitAtThirdFrame>();
    CountingRenderer renderer(1000);
    // No limit is given, so the quit request has to end the loop, and the frame that made it is
    // still presented.
    EXPECT_EQ(app::RunFrameLoop(engine, renderer, {}), 3);
    EXPECT_EQ(renderer.presents, 3);
}

} // namespace
