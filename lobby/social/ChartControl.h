#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventHandlers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}
namespace engine {
class Node;
}
namespace ui {
class Button;
class Text;
} // namespace ui

namespace lobby {

// The lobby's top-player chart of the mini games and slots, on the overlay's chart panel: the lobby slides its own
// panels away and shows it. It asks the server for the top players of one game over one of three chart types and
// lists them with rank, avatar, nick name and amount; ten game labels choose the game, three tabs the chart type.
// Showing the panel starts it at chart type 2 of Mini Poker; closing slides it out and brings the lobby back.
// Main thread.
class ChartControl : public engine::Component {
public:
    static constexpr std::array<std::string_view, 10> gameCodes = {
        "slotmachine2", "slotmachine", "slotmachine4", "slotmachine3", "daptrung",
        "minipoker",    "caothap",     "xengfull",     "iquay",        "vongquay",
    };
    static constexpr int kLabelFontSize = 30;
    static constexpr float kSlideSeconds = 0.35f;

    // The chart-type tabs, by type.
    std::array<engine::Ref<ui::Button>, 3> btns;
    // 0: the picture of the chosen tab, 1: of the others.
    std::array<std::string, 2> sprts;
    // The game labels, in the order of gameCodes.
    std::array<engine::Ref<ui::Text>, 10> txts;
    // 0: the font of the chosen game's label, 1: of the others.
    std::array<std::string, 2> fonts;
    // 0: the template row, hidden: three texts (rank, nick name, amount) and an avatar image below it. Rows are
    // copies of it under the same parent, built from `rowTemplate`, the prefab it was built from.
    std::vector<engine::Ref<engine::Node>> gojs;
    engine::Prefab rowTemplate;
    // The four parts that slide in and out.
    std::array<engine::Ref<engine::Node>, 4> rtfs;

    int chartType = 0;
    std::string currentGame;

    // Reloads the chart of the game at the current chart type; always asks, also for the game on show.
    void LoadData(std::string_view gameCode);
    // The tab of the type on show does nothing.
    void ChangeChartType(int type);
    void Close();
    void OnTopPlayers(core::IncomingMessage& reply);

protected:
    void OnEnable() override;

private:
    void RemoveRows();
    void AddRow(int rank, std::int64_t avatarNumber, const std::string& nickName, std::int64_t amount);
    void Slide(std::size_t part, float x, float y) const;
};

// Makes a control take presses and releases, and does nothing with them.
class BtnHoldEvent : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    void OnPointerDown(ui::PointerEventData& /*data*/) override {}
    void OnPointerUp(ui::PointerEventData& /*data*/) override {}
};

} // namespace lobby
