#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

namespace games::dice {

// One animal cell of the Bầu Cua board: the total of all players' bets on it, the player's own bet, its bet
// button, the animal's icon (pulsing when the animal won), the x2 or x3 mark and the cover that dims it while
// the cell is closed.
class BauCuaBetCellEle : public engine::Component {
public:
    // Every winning icon's pulse, of all cells; one kill stops them all.
    static constexpr std::string_view kIconTweenId = "BauCuaIconTween";
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.25f;
    static constexpr float kRestSeconds = 0.1f;

    engine::Ref<ui::Button> betBtn;
    engine::Ref<ui::Image> icon;
    // Its second child is the image of the mark.
    engine::Ref<engine::Node> multiInfoBar;
    engine::Ref<engine::Node> blurImg;
    engine::Ref<ui::Text> totalBetTxt;
    engine::Ref<ui::Text> dislayBetTxt;

    // The decimal text of the total, with thousands.
    void SetTotalValue(std::string_view total);
    void SetMineBetValue(std::int64_t amount);
    // The own bet's text as it is given (the short form of the accepted amounts, at the end of the bets).
    void SetMineBetText(std::string text);
    void LoadData(std::int64_t total, std::int64_t own);
    // The open look: the button usable, no cover, no mark.
    void ReloadData();
    // Usable when on; the cover shows when off.
    void TurnOnButton(bool on);
    // Only the button, the cover as it is.
    void SetButtonUsable(bool usable);
    void PlayIconAnim(bool on);
    void PlayMultiInfoAnim(bool on, const std::string& markSprite);
};

} // namespace games::dice
