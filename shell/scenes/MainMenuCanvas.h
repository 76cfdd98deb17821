#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "shell/ui/BoxedValues.h"
#include "shell/ui/WindowType.h"

#include <string>

namespace shell {

class PanelUGUIControl;

// The lobby menu canvas: the handler of the lobby's buttons, on the canvas the lobby's panels stand on. Each
// button plays the click sound, then opens a popup, shows a coming-soon notice or takes the player into a card
// game's table list. The shell reaches it through SceneMain for the lobby's panel stack.
class MainMenuCanvas : public engine::Component {
public:
    engine::Ref<PanelUGUIControl> screenControl;
    // Shown or hidden by the lobby once the player's profile and the special-day event are known.
    engine::Ref<engine::Node> newbieGiftButton;
    engine::Ref<engine::Node> specialEventButton;

    void OnClickDaoMo();
    void OnClickTaiXiu();
    void OnClickBauCua();
    void OnClickHaiTac();
    void OnClickMiniPoker();
    void OnClickSetting();
    void OnClickNoti();
    void OnClickMailBox();
    void OnClickQuestion();
    void OnClickDailyBonus();
    void OnClickSpecialEvent();
    void OnClickGC();
    void OnClickShop();
    void OnClickBanCa();
    void OnClickComingSoon();
    void OnClickPhom();
    void OnClickTLMN();
    void OnClickMauBinh();

    // Writes the game into the session, closes the Tài Xỉu and Bầu Cua windows and loads the table list through
    // the loading screen.
    void EnterCardGameLobby(const std::string& code, const std::string& title);
    // Opens a panel of the lobby's panel stack over the current one; the flag is not used.
    void OpenPopupWithTopBar(WindowType windowType, bool flag, const BoxedValues& args = {});
};

} // namespace shell
