/*
 * Checks who ends a signal's listener and what a raise calls when listeners change while it runs.
 * A listener connected with an owner node lives until that node is destroyed or it is
 * disconnected; one connected without an owner lives as long as its Connection. Signals and
 * connections may be destroyed in either order. The last part is a table: each row gives one thing
 * the first listener does during a raise, with the calls expected from that raise and from the
 * next.
 */
#include "platform/engine/Signal.h"

#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using engine::Connection;
using engine::Node;
using engine::Signal;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class SignalTests : public testing::Test {
protected:
    engine::TestDriver driver;
    Node& screen = driver.GetEngine().CreateRoot("Screen");
    Signal<const std::string&> signal;
    std::vector<std::string> heard;
};

TEST_F(SignalTests, AListenerWhoseOwnerIsDestroyedIsNeverCalledAndIsDropped) {
    Node& popup = driver.GetEngine().CreateRoot("Popup");
    signal.Connect(popup, [this](const std::string& name) { heard.push_back("popup " + name); });
    signal.Connect(screen, [this](const std::string& name) { heard.push_back("screen " + name); });
    engine::Destroy(popup);
    signal.Raise("chip"); // a deferred destroy has not happened yet: the popup still hears this one
    driver.Frames(1);
    signal.Raise("man");
    EXPECT_THAT(heard, ElementsAre("popup chip", "screen chip", "screen man"));
    // The dead listener was removed and not just skipped, so signals that live long do not collect
    // them.
    EXPECT_EQ(signal.Count(), 1u);

    Node& gone = driver.GetEngine().CreateRoot("Gone");
    engine::DestroyImmediate(gone);
    Connection late = signal.Connect(gone, [this](const std::string&) { heard.push_back("gone"); });
    EXPECT_FALSE(late.Connected());
    signal.Raise("chip");
    EXPECT_EQ(heard.back(), "screen chip");
}

TEST_F(SignalTests, AnOwnedConnectionEndsOnlyWhenAskedAndAnOwnerlessOneIsItsOwner) {
    Connection bound = signal.Connect(screen, [this](const std::string& n) { heard.push_back("bound " + n); });
    {
        // Leaving the block destroys this Connection, but the listener stays because screen owns
        // it. The scoped one below has no owner and ends with its block.
        Connection dropped = signal.Connect(screen, [this](const std::string& n) { heard.push_back("kept " + n); });
    }
    Connection service = signal.Connect([this](const std::string& n) { heard.push_back("service " + n); });
    {
        Connection scoped = signal.Connect([this](const std::string& n) { heard.push_back("scoped " + n); });
    }
    signal.Raise("1");
    EXPECT_THAT(heard, ElementsAre("bound 1", "kept 1", "service 1"));

    bound.Disconnect();
    // Moving hands over the duty to end the listener: service is left unconnected, and its
    // destruction no longer matters.
    Connection moved = std::move(service);
    EXPECT_FALSE(service.Connected());
    EXPECT_TRUE(moved.Connected());
    heard.clear();
    signal.Raise("2");
    EXPECT_THAT(heard, ElementsAre("kept 2", "service 2"));

    moved = Connection(); // assigning over an owning connection ends its listener
    heard.clear();
    signal.Raise("3");
    EXPECT_THAT(heard, ElementsAre("kept 3"));
}

TEST_F(SignalTests, AConnectionOutlivesItsSignalAndThenDoesNothing) {
    Connection survivor;
    {
        Signal<> shortLived;
        survivor = shortLived.Connect([] {});
        EXPECT_TRUE(survivor.Connected());
    }
    // The connection notices that its signal is gone, so asking it to disconnect is allowed and
    // changes nothing.
    EXPECT_FALSE(survivor.Connected());
    survivor.Disconnect();
}

TEST_F(SignalTests, DisconnectThroughTheSignalTakesOnlyItsOwnConnections) {
    Signal<const std::string&> other;
    Connection mine = signal.Connect(screen, [](const std::string&) {});
    Connection theirs = other.Connect(screen, [](const std::string&) {});
    // Refused because the connection belongs to other, which must keep it. The second call for
    // mine is refused as well, since it has already ended.
    EXPECT_FALSE(signal.Disconnect(theirs));
    EXPECT_TRUE(theirs.Connected());
    EXPECT_TRUE(signal.Disconnect(mine));
    EXPECT_FALSE(signal.Disconnect(mine));
    EXPECT_TRUE(signal.Empty());
}

TEST_F(SignalTests, AListenerMayDestroyTheSignalItRunsIn) {
    auto owned = std::make_unique<Signal<>>();
    owned->Connect(screen, [&] {
        heard.push_back("first");
        // The raise is still running when its signal goes away; it must then stop without touching
        // the signal, so second is not called.
        owned.reset();
    });
    owned->Connect(screen, [&] { heard.push_back("second"); });
    owned->Raise();
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(SignalTests, RaiseEachDropsTheListenersItsCallRefuses) {
    signal.Connect(screen, [this](const std::string& n) { heard.push_back("a " + n); });
    signal.Connect(screen, [this](const std::string& n) { heard.push_back("b " + n); });
    int calls = 0;
    signal.RaiseEach([&](const auto& listener) {
        listener("1");
        // Returning false drops the listener just called. The count is 1 for a, which gives false,
        // and 2 for b, which gives true, so only b hears the next raise.
        return ++calls != 1; // the first one "fails"
    });
    signal.Raise("2");
    EXPECT_THAT(heard, ElementsAre("a 1", "b 1", "b 2"));
}

// The raise rule: what the first listener does while a raise runs, and what that raise and the next one call.
struct World {
    engine::TestDriver driver;
    Node& owner = driver.GetEngine().CreateRoot("Owner");
    // B has an owner of its own so that a case can destroy it without ending A as well.
    Node& ownerOfB = driver.GetEngine().CreateRoot("OwnerOfB");
    Signal<> signal;
    std::vector<std::string> calls;
    Connection a, b, c;
};

struct RaiseRuleCase {
    const char* name;
    // A plain function pointer, so the cases cannot capture anything and reach what they change
    // through the World passed in.
    void (*during)(World&);
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// GoogleTest finds this by its name and argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const RaiseRuleCase& c, std::ostream* out) {
    *out << c.name;
}

void ConnectC(World& w) {
    w.c = w.signal.Connect(w.owner, [&w] { w.calls.push_back("C"); });
}

// The rule in short: a listener disconnected during a raise is not called any more, and one
// connected during it waits for the next. In the row that raises again, A runs, the inner raise
// calls A and B, and then the outer one goes on to B, giving A, A, B, B.
const RaiseRuleCase kRaiseRule[] = {
    {"nothing", [](World&) {}, {"A", "B"}, {"A", "B"}},
    {"disconnects B", [](World& w) { w.b.Disconnect(); }, {"A"}, {"A"}},
    {"disconnects itself", [](World& w) { w.a.Disconnect(); }, {"A", "B"}, {"B"}},
    {"connects C", ConnectC, {"A", "B"}, {"A", "B", "C"}},
    {"connects C and disconnects it",
     [](World& w) {
         ConnectC(w);
         w.c.Disconnect();
     },
     {"A", "B"},
     {"A", "B"}},
    {"destroys B's owner", [](World& w) { engine::DestroyImmediate(w.ownerOfB); }, {"A"}, {"A"}},
    {"clears the signal", [](World& w) { w.signal.Clear(); }, {"A"}, {}},
    {"raises again", [](World& w) { w.signal.Raise(); }, {"A", "A", "B", "B"}, {"A", "B"}},
};

class RaiseRuleTests : public testing::TestWithParam<RaiseRuleCase> {};

TEST_P(RaiseRuleTests, DisconnectedDuringARaiseIsSkippedAndConnectedDuringItWaits) {
    const RaiseRuleCase& rule = GetParam();
    World w;
    bool acted = false;
    w.a = w.signal.Connect(w.owner, [&] {
        w.calls.push_back("A");
        // A acts only on its first call. Without the flag the row that raises again would never
        // stop, and the second raise would repeat the change instead of showing its result.
        if (!acted) {
            acted = true;
            rule.during(w);
        }
    });
    w.b = w.signal.Connect(w.ownerOfB, [&] { w.calls.push_back("B"); });
    w.signal.Raise();
    EXPECT_THAT(w.calls, ElementsAreArray(rule.first));
    w.calls.clear();
    w.signal.Raise();
    EXPECT_THAT(w.calls, ElementsAreArray(rule.second));
}

// Makes a separate test of each row, each with a fresh World.
INSTANTIATE_TEST_SUITE_P(Signal, RaiseRuleTests, testing::ValuesIn(kRaiseRule));

} // namespace
