#pragma once

#include "platform/engine/Component.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace lobbytest {

// A card table's controller as far as the session's balance pushes see it: its hook is its own
// balanceChanged, which records what it was handed.
class TestTableController : public engine::Component {
public:
    using Change = std::tuple<std::int32_t, std::int64_t, std::int64_t>;
    std::vector<Change> changes;
    void balanceChanged(std::int32_t seatSlot, std::int64_t chips, std::int64_t second) {
        changes.emplace_back(seatSlot, chips, second);
    }
};

} // namespace lobbytest
