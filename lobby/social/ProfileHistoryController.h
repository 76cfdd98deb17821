#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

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
class DatePicker;
class Dropdown;
class InputField;
class ScrollRect;
class Text;
} // namespace ui

namespace lobby {

namespace history {
struct HistoryPage;
}

// The list of the match-history popup: the player's plays of one day, one page at a time, filtered by game. The
// filter's games come with every reply; a longer list than the one held replaces it for the rest of the run.
// A search waits 2 s before the next one; paging does not. Main thread.
class ProfileHistoryController : public engine::Component {
public:
    static constexpr std::string_view kPoolName = "ProfileHistoryPanel";
    static constexpr std::int32_t SearchCooldownSeconds = 2;
    // The page goes out as one signed byte, so no page beyond this one is asked for.
    static constexpr std::int32_t kLastPage = 127;

    // Names offered in the game filter and the key sent for each, by index; shared by every list.
    static inline std::vector<std::string> GameNames = {"Tất cả", "Bầu Cua", "Tài Xỉu"};
    static inline std::vector<std::string> GameKeys = {"all", "baucua", "taixiu"};
    // Puts the built-in games back (a new run).
    static void RestoreBuiltInGames();

    std::vector<std::string> ShownNames;
    std::vector<std::string> ShownKeys;
    std::string GameKey = "all";
    std::int32_t Page = 1;
    std::string SelectedDate;
    bool SearchAllowed = true;

    engine::Ref<ui::Button> buttonNextPage;
    engine::Ref<ui::Button> buttonPrePage;
    engine::Ref<ui::Text> txtPageValue;
    engine::Ref<ui::Dropdown> dropdownGame;
    engine::Ref<ui::DatePicker> datetime;
    engine::Ref<ui::InputField> inputDate;
    engine::Ref<ui::ScrollRect> scrollRect;
    engine::Ref<engine::Node> rowContentPos;
    // A HistoryGameRow.
    engine::Prefab rowTemplate;

    // Each time the popup opens: page 1 of today for the game last asked for.
    void Init();
    void RequestHistory(const std::string& game, std::int32_t page, const std::string& firstDay,
                        const std::string& lastDay);
    // The search button: page 1 of the picked day, then 2 s before the next search.
    void buttonSearch();
    // Non-zero: the next page; zero: the previous one, never before page 1.
    void ChangePage(int next);
    // The filter's choice is asked for by the next search or page.
    void OnValueChanged();
    void OnHistory(core::IncomingMessage& reply);
    void ProcessClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SearchCooldown();
    void ShowRows(const history::HistoryPage& page);
    void TakeLongerGameList(const history::HistoryPage& page);
    void FillFilter();
    void DespawnRows();
};

} // namespace lobby
