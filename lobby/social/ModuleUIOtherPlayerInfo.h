#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

#include <cstdint>
#include <string>

namespace core {
class IncomingMessage;
}
namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
} // namespace ui

namespace lobby {

class ReportPlayerUIControl;

// The profile popup of another player (PopupType AnotherPlayerInfo), opened from a table's seat with the player's
// id: the player's name, balance and avatar, and the kick and report actions. The session is not touched. Main
// thread.
class ModuleUIOtherPlayerInfo : public shell::BoardPopup {
public:
    engine::Ref<ui::Text> playerNameTxt;
    engine::Ref<ui::Text> balanceTxt;
    engine::Ref<ui::Image> avatarImg;
    // The report form; may be absent.
    engine::Ref<ReportPlayerUIControl> reportPlayerPanel;

    // Kept from the last open and its reply until the next open.
    std::int64_t PlayerId = 0;
    std::string PlayerName;

    ModuleUIOtherPlayerInfo() { coversMiniGameButton = true; }

    // Element 0: the player's id, an int64.
    void Open(const shell::BoxedValues& args) override;
    void RequestProfile(std::int64_t playerId);
    void OnProfile(core::IncomingMessage& reply);
    void OnClickReportPlayer();
    void OnClickKickPlayer();
    void OnKickReply();

protected:
    // Clears the name and the balance before the popup hides.
    void AfterClose() override;
};

} // namespace lobby
