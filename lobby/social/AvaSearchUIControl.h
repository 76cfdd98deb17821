#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

namespace lobby {

// One row of the player search: the player's avatar, name and whether they are online, and the button that
// chooses them.
class AvaSearchUIControl : public engine::Component {
public:
    engine::Ref<ui::Image> avatar;
    engine::Ref<ui::Image> iconStatus;
    engine::Ref<ui::Text> onlineText;
    engine::Ref<ui::Text> playerNameText;
    engine::Ref<ui::Button> chooseButton;

    // The name is another player's: it shows as typed, markup and all. The avatar is the built-in picture of
    // the number.
    void LoadData(const std::string& name, const std::string& online, const std::string& statusIcon,
                  const std::string& avatarReference, int avatarNumber);
};

} // namespace lobby
