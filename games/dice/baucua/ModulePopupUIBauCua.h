#pragma once

#include "games/dice/DiceChatBoard.h"
#include "games/mini/frame/FloatingMiniGamePopup.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace engine {
class Node;
}
namespace shell {
class DataIndex;
}

namespace games::dice {

class BauCuaController;
class BauCuaHistoryPanel;

// The floating Bầu Cua window (PopupType BauCua), opened from the lobby menu and the mini-game dock: the game
// board, whose round controller is the BauCuaController on the same object, the chip list that sets the bet per
// click, the guide, the personal history and the game chat beside the board. Only the first window made lives:
// a second one destroys itself.
class ModulePopupUIBauCua : public mini::FloatingMiniGamePopup {
public:
    // After the chat board has run back, and this much longer, the window hides.
    static constexpr float kHideAfterChatSeconds = 0.1f;
    // The chat panel kind of this window; the Tài Xỉu window has the other one.
    static constexpr int kChatPanelType = 1;

    // The one live window; the round controller shows no push while there is none.
    static inline engine::Ref<ModulePopupUIBauCua> instance;

    engine::Ref<BauCuaController> controller;
    // The chips: a DataIndex whose children are ItemChangeColor chips, each labelled with its value.
    engine::Ref<shell::DataIndex> betDataIndex;
    engine::Ref<BauCuaHistoryPanel> historyPanel;
    engine::Ref<engine::Node> guidePanel;
    DiceChatBoard chat;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;
    void OnClickChatBauCua();
    void OnClickGuide();
    void OnClickHistory();
    void OnChipChosen();

protected:
    void Awake() override;

private:
    void ChooseFirstChipWhenNone();
};

} // namespace games::dice
