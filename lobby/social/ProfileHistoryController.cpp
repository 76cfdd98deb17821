/*
 * Shows the match history one day and one page at a time, filtered by game. Init, buttonSearch and
 * ChangePage set Page and then call RequestHistory, which clears the rows and sends the query;
 * OnHistory fills the rows, settles the next-page button and refreshes the game filter. Page,
 * GameKey and SelectedDate are the state shared between these steps, while the dropdown and the
 * date field merely change what the next request asks for.
 */
#include "lobby/social/ProfileHistoryController.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "core/util/ScrollHelper.h"
#include "lobby/social/HistoryGameRow.h"
#include "lobby/social/MatchHistoryMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace lobby {
namespace {

constexpr float kScrollSeconds = 1;

void SetInteractable(const engine::Ref<ui::Button>& button, bool on) {
    if (button) {
        button->SetInteractable(on);
    }
}

} // namespace

// The lists pair up by index, so their order must match: entry 2 is shown as "Tài Xỉu" and
// requested as "taixiu".
void ProfileHistoryController::RestoreBuiltInGames() {
    GameNames = {"Tất cả", "Bầu Cua", "Tài Xỉu"};
    GameKeys = {"all", "baucua", "taixiu"};
}

void ProfileHistoryController::Awake() {
    FillFilter();
}

void ProfileHistoryController::OnEnable() {
    if (!engine::Pools::Exists(std::string(kPoolName))) {
        engine::Pools::Create(std::string(kPoolName), true); // the popup outlives every scene
    }
}

void ProfileHistoryController::OnDisable() {
    DespawnRows();
}

void ProfileHistoryController::DespawnRows() {
    if (engine::Pools::Exists(std::string(kPoolName))) {
        engine::Pools::DespawnAll(std::string(kPoolName));
    }
}

void ProfileHistoryController::Init() {
    // Reset here so that a popup opened again during a search cooldown can search at once.
    SearchAllowed = true;
    Page = 1;
    const std::string today = ui::DatePicker::Format(ui::DatePicker::Today());
    if (datetime) {
        datetime->SelectToday();
    }
    // The same day as first and last limits the query to today. GameKey is not reset, so the game
    // chosen earlier still applies.
    RequestHistory(GameKey, 1, today, today);
    SetInteractable(buttonPrePage, false);
    if (inputDate) {
        // Init may run more than once on the same field; removing the old listeners first keeps a
        // single one connected.
        inputDate->onValueChanged.RemoveAllListeners();
        inputDate->onValueChanged.Connect(*this, [this](const std::string& day) { SelectedDate = day; });
    }
}

void ProfileHistoryController::RequestHistory(const std::string& game, std::int32_t page, const std::string& firstDay,
                                              const std::string& lastDay) {
    DespawnRows();
    // The arguments may be references to GameKey and SelectedDate themselves, as ChangePage passes
    // them; assigning a string to itself leaves it unchanged, so the request below still gets the
    // right values.
    GameKey = game;
    SelectedDate = firstDay;
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            history::HistoryRequest(game, page, firstDay, lastDay), *this,
            [this](core::IncomingMessage& reply) { OnHistory(reply); }, core::Reply::Awaited, core::Loading::Shown);
    }
    if (txtPageValue) {
        // The label shows the member Page, not the page argument, so callers must set Page before
        // the call.
        txtPageValue->SetText(std::to_string(Page));
    }
    // The scroll runs as a routine of this component, so it is started only while the node is
    // active.
    if (scrollRect && GetNode().ActiveInHierarchy()) {
        StartRoutine(core::ScrollHelper::ScrollToTop(scrollRect, kScrollSeconds));
    }
}

void ProfileHistoryController::buttonSearch() {
    if (!SearchAllowed) {
        return;
    }
    // Closed before the request goes out, so further clicks are ignored until SearchCooldown opens
    // it again. Paging does not look at this flag.
    SearchAllowed = false;
    StartRoutine(SearchCooldown());
    Page = 1;
    RequestHistory(GameKey, 1, SelectedDate, SelectedDate);
}

engine::Routine ProfileHistoryController::SearchCooldown() {
    co_await engine::Seconds{static_cast<float>(SearchCooldownSeconds)};
    SearchAllowed = true;
}

// Any nonzero value goes forward and stops at kLastPage; zero goes back. From page 3, back gives 2
// and leaves the previous button alone; from 2 it gives 1 and disables the button; from 1 the
// counter drops to 0 and is put back to 1. A request is sent even when the page did not change.
void ProfileHistoryController::ChangePage(int next) {
    if (next != 0) {
        Page = std::min(Page + 1, kLastPage);
        SetInteractable(buttonPrePage, true);
    } else if (--Page <= 1) {
        Page = 1;
        SetInteractable(buttonPrePage, false);
    }
    RequestHistory(GameKey, Page, SelectedDate, SelectedDate);
}

// Stores the key without sending anything. An index outside ShownKeys keeps the earlier key.
void ProfileHistoryController::OnValueChanged() {
    const int index = dropdownGame ? dropdownGame->Value() : 0;
    if (index >= 0 && static_cast<std::size_t>(index) < ShownKeys.size()) {
        GameKey = ShownKeys[static_cast<std::size_t>(index)];
    }
}

void ProfileHistoryController::OnHistory(core::IncomingMessage& reply) {
    const history::HistoryPage page = history::ReadHistory(reply);
    // An empty page is taken as the end of the history, so it disables the next button just as
    // kLastPage does.
    SetInteractable(buttonNextPage, page.count != 0 && Page < kLastPage);
    ShowRows(page);
    // The selection is read before FillFilter, which clears and rebuilds the options, and then put
    // back without a notification, so restoring it does not count as a choice by the player.
    const int selected = dropdownGame ? dropdownGame->Value() : 0;
    TakeLongerGameList(page);
    FillFilter();
    if (dropdownGame) {
        dropdownGame->SetValueWithoutNotify(selected);
    }
}

void ProfileHistoryController::ShowRows(const history::HistoryPage& page) {
    engine::Node* content = rowContentPos.Get();
    if (!content || !rowTemplate) {
        return;
    }
    for (const history::HistoryRow& row : page.rows) {
        engine::Node* spawned = engine::Pools::Spawn(std::string(kPoolName), rowTemplate, content);
        if (!spawned) {
            return;
        }
        spawned->Rect().SetLocalScale({1, 1, 1});
        spawned->Rect().SetLocalPosition({0, 0, 0});
        // Reused rows may sit anywhere among their siblings; moving each to the end keeps the
        // reply's order.
        spawned->SetAsLastSibling();
        spawned->Get<HistoryGameRow>().LoadData(std::to_string(row.transactionCode), row.time, row.gameName,
                                                row.description, row.amount);
    }
}

// A name without a key, or a key without a name, is left out: the two lists pair up to the shorter one, and only
// a longer paired list than the one held replaces it.
void ProfileHistoryController::TakeLongerGameList(const history::HistoryPage& page) {
    // Five names and four keys make four pairs: they replace a held list of three, while a held
    // list of four stays.
    const std::size_t paired = std::min(page.gameNames.size(), page.gameKeys.size());
    if (GameKeys.size() >= paired) {
        return;
    }
    GameNames.assign(page.gameNames.begin(), page.gameNames.begin() + static_cast<std::ptrdiff_t>(paired));
    GameKeys.assign(page.gameKeys.begin(), page.gameKeys.begin() + static_cast<std::ptrdiff_t>(paired));
}

// Both shown lists are rebuilt in one loop, so option i of the dropdown has its key at
// ShownKeys[i], which OnValueChanged relies on.
void ProfileHistoryController::FillFilter() {
    ShownNames.clear();
    ShownKeys.clear();
    for (std::size_t i = 0; i < GameNames.size() && i < GameKeys.size(); ++i) {
        ShownNames.push_back(GameNames[i]);
        ShownKeys.push_back(GameKeys[i]);
    }
    if (dropdownGame) {
        dropdownGame->ClearOptions();
        dropdownGame->SetOptions(ShownNames);
    }
}

// The date listener is dropped here and connected again only by Init, so a reopened popup has to
// go through Init for date changes to register.
void ProfileHistoryController::ProcessClose() {
    if (datetime) {
        datetime->SelectToday();
    }
    if (inputDate) {
        inputDate->onValueChanged.RemoveAllListeners();
    }
    DespawnRows();
}

} // namespace lobby
