#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
class Node;
} // namespace engine

namespace shell {

// The flying coins of the card tables' game-over: copies of the overlay's coin template that fly as a burst
// ("volcano"), a ring ("fireWorks") or a stream from seat to seat ("line"). Every coin made since the last
// clearing is kept by id, so a table leaving or a notice can stop them all. The flights' sequences run on the
// overlay (the host). Main thread.
class CoinFlights {
public:
    explicit CoinFlights(engine::Component& host) : host_(host) {}

    // One coin as the template and every copy are made.
    static std::unique_ptr<engine::Node> BuildCoin();

    // The template of one coin; each flying coin is a copy under the template's parent.
    engine::Ref<engine::Node> coin;
    // Absent until the first flight.
    std::optional<std::map<std::string, engine::Ref<engine::Node>>> flyingCoins;

    // Starts one flight and returns. Positions are anchored positions in the coin layer (or, for "line", in the
    // parent's space once a coin moves there). Only "line" uses the parent, the end and the delay; any other
    // kind than the three does nothing.
    void flyCoins(const std::string& kind, int count, engine::Vec2 start, engine::Vec2 end, float unused, float delay,
                  engine::Node* parent);
    // Stops every flying coin where it is and destroys it 0.01 s later, moved under `parent` first when given.
    void delCoins(engine::Node* parent);

private:
    engine::Routine Volcano(int count, engine::Vec2 start);
    engine::Routine FireWorks(int count, engine::Vec2 start);
    engine::Routine Line(int count, engine::Vec2 start, engine::Vec2 end, float delay,
                         engine::Ref<engine::Node> parent);
    engine::Routine ClearCoinsLater();

    engine::Node& CopyCoin();
    // The table key for `prefix` + index: taken keys get a random suffix from 500 to 999 added to the index.
    std::string MakeId(const std::string& prefix, int index) const;
    void Keep(const std::string& id, engine::Node& copy);
    // Scales the coin down, then destroys it.
    static void Vanish(engine::Node& copy, float seconds);

    engine::Component& host_;
};

} // namespace shell
