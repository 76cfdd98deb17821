#pragma once

#include "platform/engine/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lobby {

// The report form that the other player's profile carries: the profile hands it the player on show. The form
// registers its prefab under kReportPlayerPanelPath; a profile built without one offers no report.
class ReportPlayerForm : public engine::Component {
public:
    static constexpr std::string_view kReportPlayerPanelPath = "Social/ReportPlayerPanel";

    virtual void Show(std::int64_t playerId, const std::string& playerName) = 0;
};

} // namespace lobby
