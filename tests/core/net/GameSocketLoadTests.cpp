#include "core/net/GameSocket.h"
#include "core/net/Loom.h"
#include "tests/core/net/GameSocketFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using coretest::Header;
using testsupport::Frame;

class GameSocketLoadTests : public coretest::GameSocketFixture {};

// The server pushes as fast as it can while the client ticks: every push is handled, in order, and the queue
// between the network thread and the frame loop empties again.
TEST_F(GameSocketLoadTests, AHundredThousandPushesArriveWholeAndInOrder) {
    constexpr int kPushes = 100000;
    Make();
    ASSERT_TRUE(Connect());
    int handled = 0;
    int outOfOrder = 0;
    socket->AddHandler("TAIXIU.UPDATE_POT", screen, [&](core::IncomingMessage& push) {
        if (push.ReadInt() != handled) {
            ++outOfOrder;
        }
        ++handled;
    });

    std::atomic<bool> pushed{false};
    std::thread pusher([&] {
        for (int i = 0; i < kPushes; ++i) {
            server.Push(Frame(909).Int(i).Long(1000000 + i));
        }
        pushed = true;
    });
    size_t deepestQueue = 0;
    bool all = coretest::TickUntil(
        driver,
        [&] {
            deepestQueue = std::max(deepestQueue, core::Loom::QueuedCount());
            return handled == kPushes;
        },
        std::chrono::minutes(2));
    pusher.join();

    EXPECT_TRUE(all) << handled << " of " << kPushes << " handled";
    EXPECT_EQ(outOfOrder, 0);
    driver.Frames(1);
    EXPECT_EQ(core::Loom::QueuedCount(), 0u);
    EXPECT_EQ(handled, kPushes) << "nothing more arrives";
    RecordProperty("deepest_queue", static_cast<int>(deepestQueue));
}

} // namespace
