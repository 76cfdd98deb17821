#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace ui {
class Button;
class Text;
} // namespace ui

namespace cards {

class TableRulesPanel;

// The frame every card-table screen shares: the title, the back button (child 0 its normal look, child 1 its
// look while a leave is registered), the buttons beside it (chat, own profile, settings, rules) and the rules
// panel. A table's screen derives from it and says what its back button does.
class CardTableScreen : public engine::Component {
public:
    engine::Ref<ui::Text> gameNameTxt;
    engine::Ref<ui::Button> backBtn;
    // Chat, own profile, settings, rules.
    std::vector<engine::Ref<ui::Button>> frameButtons;
    engine::Ref<TableRulesPanel> guidePanel;

    void SetGameNameText(const std::string& title);
    // The back button's look: normal, or registered to leave.
    void ShowBackRegistered(bool registered);

    // The buttons of the frame; each plays the click sound first.
    void OnClickChat();
    void OnClickShowMyInfo();
    void OnClickSetting();
    void OnClickGuide();
    virtual void OnClickBack() = 0;

protected:
    void Start() override;
};

// Builds the frame under `canvas` for `screen`: "Title", "BackButton", the frame buttons "ButtonChat",
// "ButtonMyInfo", "ButtonSetting", "ButtonGuide", and "GuidePanel" titled `rulesTitle` with `rules`.
void BuildTableFrame(engine::Node& canvas, CardTableScreen& screen, std::string_view rulesTitle,
                     std::string_view rules);

} // namespace cards
