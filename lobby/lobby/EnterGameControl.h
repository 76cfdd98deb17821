#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ui {
class Image;
class Text;
} // namespace ui

namespace lobby {

// A tip banner that plays once each time a game screen shows it: the banner image lights up, a random tip flies
// up while it grows, then the whole control hides and puts itself back. Outside the lobby and the "MiniPoker"
// and "Xeng" screens it then opens the slot tutorial, until the player has done the tutorial once.
class EnterGameControl : public engine::Component {
public:
    static constexpr const char* kTipPrefix = "<color=red>Chú ý: </color>";
    // Where the moving banner rests, and where it flies to.
    static constexpr engine::Vec2 kRestPosition{-207, 250};
    static constexpr engine::Vec2 kFlightEnd{0, 250};

    const std::array<std::string, 4> tips = {
        "Người chơi quay được Nổ Hũ sẽ thông báo tới toàn server.",
        "Người chơi thắng lớn sẽ hiển thị trong phần vinh danh.",
        "Minigame có thể chơi cùng lúc với các game chính.",
        "Người chơi có thể xem lịch sử chơi của mình trong phần thông tin cá nhân.",
    };
    // 1: the banner image's rest colour, 2: its highlight colour.
    std::vector<engine::Color> etgColors;
    // 0: the banner image.
    std::vector<engine::Ref<ui::Image>> etgImgs;
    // 0: the moving banner.
    std::vector<engine::Ref<engine::Node>> etgRtfs;
    // 0: the tip line.
    std::vector<engine::Ref<ui::Text>> txts;

protected:
    void OnEnable() override;

private:
    void ShowTip(int tip);
    void PutBack();
    void OpenSlotTutorialWhereDue() const;
};

} // namespace lobby
