#pragma once

#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace engine {
class Node;
}

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

namespace shell {

class LoadingControl;

// What a tap on an occupied seat shows: the own-profile popup for the player's own seat, else a small panel with
// the other player's name, a status line, two money values and the avatar, whose friend and kick controls act
// on that player. Main thread.
class PlayerInfoPanel {
public:
    static constexpr std::size_t kFriendControl = 1;
    static constexpr std::size_t kKickControl = 3;

    explicit PlayerInfoPanel(LoadingControl& overlay) : overlay_(overlay) {}

    engine::Ref<engine::Node> smallInfoPanel;
    engine::Ref<engine::Node> blackPanel;
    // 0: shown by every call; 1: the friend control; 2: hidden by every call; 3: the kick control.
    std::vector<engine::Ref<ui::Button>> smallInfo_btnList;
    // 0 name, 1 status line, 2 chips, 3 the second money value, 4 the friend control's label.
    std::vector<engine::Ref<ui::Text>> smallInfoPanel_textList;
    // 0: the avatar.
    std::vector<engine::Ref<ui::Image>> smallInfo_imageList;

    // Mode "me" opens the own profile; "kick" also arms the kick control for this player; any other mode leaves
    // the kick control without an action.
    void showPlayerInfo(const std::string& nickname, std::int64_t chip, std::int64_t secondMoney, std::int64_t playerId,
                        bool isFriend, const std::string& avatar, const std::string& mode);
    void closeSmallInfo(bool closeBlackPanel);

private:
    void Kick(const std::string& nickname);
    void ToggleFriend(const std::string& nickname, std::int64_t playerId, bool isFriend);
    void HidePanel();

    LoadingControl& overlay_;
};

} // namespace shell
