#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

namespace core {
class IncomingMessage;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

namespace lobby {

// The own-profile popup (PopupType PlayerProfile): fetches the player's own profile each time it opens, keeps the
// session's copy of it, and leads to the password change, the phone activation and the match history. While it
// is open its Gold follows the balance the coin displays count towards. Main thread.
class ModuleUIPlayerInfo : public shell::BoardPopup {
public:
    static constexpr const char* kNoPhone = "Chưa xác thực";

    engine::Ref<ui::Text> accountName;
    engine::Ref<ui::Text> uidValue;
    engine::Ref<ui::Text> phoneNumber;
    engine::Ref<ui::Text> goldValue;
    engine::Ref<ui::Text> vipPoint;
    engine::Ref<ui::Image> avatar;
    engine::Ref<ui::Button> changePassBtn;
    engine::Ref<ui::Button> updatePhoneBtn;
    engine::Ref<ui::Button> historyBtn;

    ModuleUIPlayerInfo() { coversMiniGameButton = true; }

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void RequestProfile();
    void OnProfile(core::IncomingMessage& reply);
    // The activation button for a player without a phone number, the password change for one with it.
    void SetPhoneButtons(bool noPhone);

    void OnClickChangePass();
    void OnClickUpdatePhone();
    void OnClickHistory();

protected:
    void Update(float deltaTime) override;
};

} // namespace lobby
