#include "core/net/GameSocket.h"
#include "core/net/Loom.h"
#include "tests/core/net/GameSocketFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using coretest::Header;
using testsupport::Frame;

class GameSocketLoadTests : public coretest::GameSocketFixture {
protected:
    // Counts the pushes of "TAIXIU.UPDATE_POT", each carrying its index first, and those out of order.
    void CountPushesInOrder() {
        socket->AddHandler("TAIXIU.UPDATE_POT", screen, [this](core::IncomingMessage& push) {
            if (push.ReadInt() != handled) {
                ++outOfOrder;
            }
            ++handled;
        });
    }

    int handled = 0;
    int outOfOrder = 0;
};

// The server pushes as fast as it can while the client ticks: every push is handled, in order, and the queue
// between the network thread and the frame loop empties again.
TEST_F(GameSocketLoadTests, AHundredThousandPushesArriveWholeAndInOrder) {
    constexpr int kPushes = 100000;
    Make();
    ASSERT_TRUE(Connect());
    CountPushesInOrder();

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

// The server floods while the main thread stalls: the connection stops reading at its bound, so the server gets
// out no more than the bound and what TCP buffers hold, and the client holds no more than that. Once the frame
// loop runs again every push is handled, in order.
TEST_F(GameSocketLoadTests, AFloodAgainstAStalledMainThreadIsHeldBackAndLosesNothing) {
    constexpr int kPushes = 8000;
    constexpr size_t kPayload = 6 * 1024;
    constexpr size_t kBound = 1 << 20;
    core::GameSocketOptions options;
    options.receiveBound = kBound;
    Make(server.Url("/websocket"), std::move(options));
    ASSERT_TRUE(Connect());
    CountPushesInOrder();

    const std::vector<std::uint8_t> payload(kPayload, 0x5A);
    for (int i = 0; i < kPushes; ++i) {
        server.Push(Frame(909).Int(i).Raw(payload));
    }
    // Stalled: no frame runs until the server's sending has come to rest.
    size_t sent = 0;
    for (int quiet = 0; quiet < 3;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        size_t now = server.MessagesSent();
        quiet = now == sent && now > 0 ? quiet + 1 : 0;
        sent = now;
    }
    size_t queued = core::Loom::QueuedCount();
    EXPECT_LT(sent, static_cast<size_t>(kPushes) / 2) << "the server was held back";
    EXPECT_LE(queued * kPayload, kBound + kPayload) << "the client holds no more than its bound";
    RecordProperty("sent_while_stalled", static_cast<int>(sent));

    bool all = coretest::TickUntil(
        driver, [&] { return handled == kPushes; }, std::chrono::minutes(2));
    EXPECT_TRUE(all) << handled << " of " << kPushes << " handled";
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_TRUE(socket->Connected());
}

} // namespace
