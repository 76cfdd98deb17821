// Receive to callback on loopback: frames from the scripted server through the WebSocket, the receive path and
// Loom to their handlers on the frame loop. Frames per second under a burst, and how many frame ticks a reply or
// push takes from the moment it arrived (queued for the main thread) until its handler ran: 1 is the goal.
#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"
#include "core/net/IncomingMessage.h"
#include "core/net/Loom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"
#include "tests/support/ScriptedServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using testsupport::Frame;

constexpr std::uint16_t kLogin = 302;
constexpr std::uint16_t kUpdatePot = 909;

// A connected client on the frame loop of a headless engine.
class Loopback {
public:
    Loopback() {
        engine::Log::SetQuiet(true);
        core::Loom::DiscardQueued();
        socket.AddHandler("TAIXIU.UPDATE_POT", owner,
                          [this](core::IncomingMessage& push) { handled += push.ReadInt() >= 0 ? 1 : 0; });
        driver.GetEngine().Routines().Start(nullptr, socket.Connect());
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!socket.Connected()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("no connection to the scripted server");
            }
            driver.Frames(1);
        }
        server.Always(kLogin).Reply([](Frame& f) { f.Long(1000); });
    }

    // Ticks until the condition holds; returns the ticks it took.
    template <class Condition> int TickUntil(Condition condition) {
        int ticks = 0;
        while (!condition()) {
            driver.Frames(1);
            ++ticks;
        }
        return ticks;
    }

    engine::TestDriver driver;
    engine::Node& owner = driver.GetEngine().CreateRoot("Bench");
    testsupport::ScriptedServer server;
    core::GameSocket socket{server.Url("/websocket")};
    std::int64_t handled = 0;
};

void BM_PushBurstToHandlers(benchmark::State& state) {
    const int burst = static_cast<int>(state.range(0));
    Loopback loop;
    for (auto _ : state) {
        const std::int64_t target = loop.handled + burst;
        for (int i = 0; i < burst; ++i) {
            loop.server.Push(Frame(kUpdatePot).Int(i).Long(5000000));
        }
        loop.TickUntil([&] { return loop.handled >= target; });
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_PushBurstToHandlers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One frame at a time: wait (without ticking) until it has arrived and been queued, then tick until its
// handler ran.
template <class Send> void MeasureTicksAfterArrival(benchmark::State& state, Loopback& loop, Send send) {
    std::int64_t total = 0;
    int worst = 0;
    for (auto _ : state) {
        const std::int64_t target = loop.handled + 1;
        send();
        while (core::Loom::QueuedCount() == 0) {
        }
        int ticks = loop.TickUntil([&] { return loop.handled >= target; });
        total += ticks;
        worst = std::max(worst, ticks);
    }
    state.counters["ticks_mean"] = static_cast<double>(total) / static_cast<double>(state.iterations());
    state.counters["ticks_max"] = worst;
}

void BM_PushTicksAfterArrival(benchmark::State& state) {
    Loopback loop;
    MeasureTicksAfterArrival(state, loop, [&] { loop.server.Push(Frame(kUpdatePot).Int(1).Long(1)); });
}
BENCHMARK(BM_PushTicksAfterArrival)->Unit(benchmark::kMicrosecond);

void BM_ReplyTicksAfterArrival(benchmark::State& state) {
    Loopback loop;
    MeasureTicksAfterArrival(state, loop, [&] {
        core::CommandMessage login("LOGIN");
        login.WriteHeader();
        loop.socket.Send(
            std::move(login).ToBytes(), loop.owner,
            [&](core::IncomingMessage& reply) { loop.handled += reply.ReadLong() > 0; }, core::Reply::Awaited,
            core::Loading::Hidden);
    });
}
BENCHMARK(BM_ReplyTicksAfterArrival)->Unit(benchmark::kMicrosecond);

} // namespace
