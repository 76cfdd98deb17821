#include "shell/scenes/MainMenuCanvas.h"

#include "core/session/SessionState.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PanelUGUIControl.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <any>
#include <cstdint>

namespace shell {
namespace {

// The shop's first tab, scratch-card recharge.
constexpr std::int32_t kShopTabRecharge = 0;

void Click() {
    PlayUiSound(SoundType::ClickButton);
}

void Show(PopupType type, const BoxedValues& args = {}) {
    Click();
    if (auto popups = PopupManager::Instance()) {
        popups->ShowPopup(type, args);
    }
}

void ComingSoon() {
    Click();
    if (auto popups = PopupManager::Instance()) {
        popups->OpenNotification("Game sắp ra mắt");
    }
}

} // namespace

void MainMenuCanvas::OnClickDaoMo() {
    Show(PopupType::DaoMo);
}
void MainMenuCanvas::OnClickTaiXiu() {
    Show(PopupType::TaiXiu);
}
void MainMenuCanvas::OnClickBauCua() {
    Show(PopupType::BauCua);
}
void MainMenuCanvas::OnClickHaiTac() {
    Show(PopupType::HaiTac);
}
void MainMenuCanvas::OnClickMiniPoker() {
    Show(PopupType::MiniPoker);
}
void MainMenuCanvas::OnClickSetting() {
    Show(PopupType::Setting);
}
void MainMenuCanvas::OnClickNoti() {
    Show(PopupType::Event);
}
void MainMenuCanvas::OnClickMailBox() {
    Show(PopupType::MailBox);
}
void MainMenuCanvas::OnClickQuestion() {
    Show(PopupType::FeedBack);
}
void MainMenuCanvas::OnClickDailyBonus() {
    Show(PopupType::Attendance);
}
void MainMenuCanvas::OnClickSpecialEvent() {
    Show(PopupType::SpecialEvent);
}
void MainMenuCanvas::OnClickGC() {
    Show(PopupType::NewbieReward);
}
void MainMenuCanvas::OnClickShop() {
    Show(PopupType::ShopPopup, {std::any(kShopTabRecharge)});
}
void MainMenuCanvas::OnClickBanCa() {
    ComingSoon();
}
void MainMenuCanvas::OnClickComingSoon() {
    ComingSoon();
}

void MainMenuCanvas::OnClickPhom() {
    Click();
    EnterCardGameLobby("0", "PHỎM");
}

void MainMenuCanvas::OnClickTLMN() {
    Click();
    EnterCardGameLobby("1", "TIẾN LÊN MIỀN NAM");
}

void MainMenuCanvas::OnClickMauBinh() {
    Click();
    EnterCardGameLobby("maubinh", "MẬU BINH");
}

void MainMenuCanvas::EnterCardGameLobby(const std::string& code, const std::string& title) {
    core::SessionState::CurrentGameCode = code;
    core::SessionState::CurrentGameTitle = title;
    core::SessionState::InCardGame = true;
    core::SessionState::CurrentPlace = std::string(SceneName(SceneId::Lobby));
    if (auto popups = PopupManager::Instance()) {
        popups->HidePopup(PopupType::TaiXiu);
        popups->HidePopup(PopupType::BauCua);
    }
    if (auto loader = QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(SceneId::TableList, true);
    }
}

void MainMenuCanvas::OpenPopupWithTopBar(WindowType windowType, bool /*flag*/, const BoxedValues& args) {
    if (PanelUGUIControl* panels = screenControl.Get()) {
        panels->OpenPopupAndCloseParent(windowType, {}, args);
    }
}

} // namespace shell
