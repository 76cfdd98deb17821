#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "shell/ui/BoardPopup.h"

#include <array>
#include <string>
#include <string_view>

namespace core {
class IncomingMessage;
}
namespace engine {
class Node;
}
namespace ui {
class InputField;
}

namespace lobby {

// The player search popup (PopupType SearchPlayer): finds players by name with "FRIEND.LIST", one row each, and
// hands the chosen player's name to whoever listens for PlayerNameSearched (the coin transfer's receiver).
// Rows come from the pool "SearchPlayerPanel". Main thread.
class ModuleUISearchPlayer : public shell::BoardPopup {
public:
    static constexpr std::string_view kPoolName = "SearchPlayerPanel";
    static constexpr std::string_view kEmptyNameKey = "player_name_not_empty";
    static constexpr std::string_view kNoPlayer = "Không tồn tại tài khoản ";
    static constexpr float kToastSeconds = 2.5f;

    // A row (an AvaSearchUIControl) and the list its copies go into.
    engine::Prefab rowTemplate;
    engine::Ref<engine::Node> avaContain;
    engine::Ref<ui::InputField> playerNameIp;
    // 0 online; 1 offline.
    std::array<std::string, 2> onlineStatusSprList;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;
    void OnClickSearch();
    void OnSearchResult(core::IncomingMessage& reply);

protected:
    void OnEnable() override;

private:
    void SearchPlayers(const std::string& name);
    void FinishClose();
    void DespawnRows();
    void ClearInput();
    std::string InputText() const;
};

} // namespace lobby
