#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace ui {
class Image;
class Text;
} // namespace ui

namespace lobby {

// The signed-in player in the lobby's top bar and in the table list: the avatar picture, the user name and the
// VIP points. A tap opens the own-profile popup.
class AvatarElement : public engine::Component {
public:
    // The VIP line; the colour tag is the text's rich-text markup.
    static constexpr const char* kVipPattern = "Điểm VIP: <color=white>{0}</color>";

    engine::Ref<ui::Image> avatarImg;
    engine::Ref<ui::Text> userNameTxt;
    engine::Ref<ui::Text> vipTxt;

    // The session's avatar picture (none lets the image's own picture show), user name and VIP points.
    void LoadData();
    // The name as given; the VIP line comes from the session, which the caller has set (`vipPoints` is not shown).
    void SetData(const std::string& name, std::int32_t vipPoints);
    void OnClickProfilePlayer();

private:
    void RefreshVip();
};

// The widget as the top bar and the table list place it: a round framed picture, the name and the VIP line to
// its right, the whole of it one button. `name` is the node's name.
AvatarElement& BuildAvatarElement(engine::Node& parent, std::string name = "AvatarElement");

} // namespace lobby
