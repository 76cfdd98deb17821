#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class SceneBuilder;
} // namespace engine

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

// The tables' own colours: a face-down card where no card picture stands, and the dark badge of a card count.
inline constexpr engine::Color kCardBackColor = engine::Color::Rgba8(150, 34, 44);
inline constexpr engine::Color kBadgeColor = engine::Color::Rgba8(20, 24, 40, 230);

// The root of a table scene named `name`: a stretched canvas on the felt backdrop "Background".
engine::Node& BuildTableCanvas(engine::SceneBuilder& scene, std::string_view name);

// One state button of a table: its node name, its label, the action a click hands on and its x in the row.
struct StateButtonLook {
    const char* name;
    const char* label;
    const char* action;
    float x;
};

// Builds the row "StateButtons" under `canvas`, placed at `at` with `size`, of buttons 230 x 88 labelled in
// `fontSize` (the `highlighted` one in deep gold), each hidden and appended to `buttons` in order; a click calls
// `onAction` with the button's action, connected with `owner`.
void BuildStateButtons(engine::Node& canvas, engine::Vec2 at, engine::Vec2 size, std::span<const StateButtonLook> looks,
                       int fontSize, std::size_t highlighted, engine::Component& owner,
                       std::function<void(const std::string&)> onAction, std::vector<engine::Ref<ui::Button>>& buttons);

// A clear full-screen image named `name` under `canvas` that takes every touch while it shows; hidden at first.
engine::Node& BuildTouchBlocker(engine::Node& canvas, const std::string& name);

// The table's banner "AttText" under `canvas`, in large gold letters across the middle; hidden at first.
ui::Text& BuildBanner(engine::Node& canvas);

// Builds the frame under `canvas` for `screen`: "Title", "BackButton", the frame buttons "ButtonChat",
// "ButtonMyInfo", "ButtonSetting", "ButtonGuide", and "GuidePanel" titled `rulesTitle` with `rules`.
void BuildTableFrame(engine::Node& canvas, CardTableScreen& screen, std::string_view rulesTitle,
                     std::string_view rules);

} // namespace cards
