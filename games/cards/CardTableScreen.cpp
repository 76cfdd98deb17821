/*
 * Builds the parts that card-table scenes have in common and answers the clicks on their frame.
 * The Build functions create nodes while the scene is being made and store references to them in
 * the screen, which later reads those references and does nothing where one is empty.
 * BuildTableFrame ties the buttons to the screen's OnClick methods; these play the click sound and
 * open a popup or the rules panel, while the back button goes to the derived table's own
 * OnClickBack. Overlays and state buttons start hidden and are shown by whoever runs the table.
 */
#include "games/cards/CardTableScreen.h"

#include "games/cards/TableBackButton.h"
#include "games/cards/TableRulesPanel.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UiSound.h"

#include <array>
#include <utility>

namespace cards {
namespace {

namespace prefab = shell::prefab;
namespace look = shell::look;

void ClickSound() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
}

void ShowPopup(shell::PopupType type) {
    // Without a popup manager the click has no effect beyond its sound.
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(type);
    }
}

} // namespace

void CardTableScreen::Start() {
    // A table opens with no leave registered, so the back button is put into its normal look
    // whatever the scene was built with.
    ShowBackRegistered(false);
}

void CardTableScreen::SetGameNameText(const std::string& title) {
    if (ui::Text* text = gameNameTxt.Get()) {
        text->SetText(title);
    }
}

void CardTableScreen::ShowBackRegistered(bool registered) {
    ShowBackLook(backBtn.Get(), registered);
}

void CardTableScreen::OnClickChat() {
    ClickSound();
    ShowPopup(shell::PopupType::ChatPopup);
}

void CardTableScreen::OnClickShowMyInfo() {
    ClickSound();
    ShowPopup(shell::PopupType::PlayerProfile);
}

void CardTableScreen::OnClickSetting() {
    ClickSound();
    ShowPopup(shell::PopupType::Setting);
}

void CardTableScreen::OnClickGuide() {
    ClickSound();
    if (TableRulesPanel* panel = guidePanel.Get()) {
        panel->Open();
    }
}

engine::Node& BuildTableCanvas(engine::SceneBuilder& scene, std::string_view name) {
    engine::Node& canvas = scene.CreateRoot(std::string(name));
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<shell::CanvasHelper>();
    look::Backdrop(canvas, "Background", look::kFelt);
    return canvas;
}

void BuildStateButtons(engine::Node& canvas, engine::Vec2 at, engine::Vec2 size, std::span<const StateButtonLook> looks,
                       int fontSize, std::size_t highlighted, engine::Component& owner,
                       std::function<void(const std::string&)> onAction,
                       std::vector<engine::Ref<ui::Button>>& buttons) {
    engine::Node& row = canvas.CreateChild("StateButtons");
    prefab::Place(row, at, size);
    // The loop index picks the deep gold button, so a `highlighted` value at or past the size of
    // `looks` leaves them all in the plain colour. Entries are appended to `buttons` in the order
    // of `looks`, after anything the vector already held.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const StateButtonLook& entry = looks[i];
        ui::Button& button = prefab::Button(row, entry.name, entry.label, fontSize,
                                            i == highlighted ? look::kGoldDeep : look::kFeltLight);
        prefab::Place(button, {entry.x, 0}, {230, 88});
        // The action is copied into a string owned by the callback, and onAction is copied for
        // each button, since the clicks come long after this call and its arguments have ended.
        button.onClick.Connect(owner, [onAction, action = std::string(entry.action)] { onAction(action); });
        button.GetNode().SetActive(false);
        buttons.emplace_back(button);
    }
}

engine::Node& BuildTouchBlocker(engine::Node& canvas, const std::string& name) {
    // Alpha 0 makes the image invisible, yet it remains an image that covers the canvas, which is
    // what lets it catch touches.
    ui::Image& blocker = prefab::Image(canvas, name, engine::Color::Rgba8(0, 0, 0, 0));
    prefab::Stretch(blocker);
    blocker.GetNode().SetActive(false);
    return blocker.GetNode();
}

ui::Text& BuildBanner(engine::Node& canvas) {
    ui::Text& banner = prefab::Text(canvas, "AttText", "", 72, look::kGold);
    prefab::Place(banner, {0, -115}, {1200, 100});
    // The banner is built with no text and inactive; a table sets the text and then activates the
    // node.
    banner.GetNode().SetActive(false);
    return banner;
}

void BuildTableFrame(engine::Node& canvas, CardTableScreen& screen, std::string_view rulesTitle,
                     std::string_view rules) {
    ui::Text& title = prefab::Text(canvas, "Title", "", 40, look::kCream);
    prefab::Place(title, {0, 505}, {1200, 60});
    screen.gameNameTxt = title;

    ui::Button& back = BuildTableBackButton(canvas);
    // The lambda holds the screen by reference and is connected with the screen as its owner.
    // OnClickBack is virtual, so the call reaches the derived table.
    back.onClick.Connect(screen, [&screen] { screen.OnClickBack(); });
    screen.backBtn = back;

    // The order here is a contract: the handlers below are attached by index 0 to 3, and
    // frameButtons is documented in the same order. A button inserted in the middle needs its
    // handler line moved too.
    const std::array<std::pair<const char*, const char*>, 4> frame = {{
        {"ButtonChat", "Chat"},
        {"ButtonMyInfo", "Tôi"},
        {"ButtonSetting", "Cài đặt"},
        {"ButtonGuide", "Luật"},
    }};
    for (std::size_t i = 0; i < frame.size(); ++i) {
        ui::Button& button = prefab::Button(canvas, frame[i].first, frame[i].second, 28, look::kPanel);
        // The buttons stand in a row 130 apart, so their x values are 500, 630, 760 and 890; at
        // 120 wide that leaves a gap of 10 between neighbours.
        prefab::Place(button, {500.0f + 130.0f * static_cast<float>(i), 480}, {120, 80});
        screen.frameButtons.emplace_back(button);
    }
    screen.frameButtons[0]->onClick.Connect(screen, [&screen] { screen.OnClickChat(); });
    screen.frameButtons[1]->onClick.Connect(screen, [&screen] { screen.OnClickShowMyInfo(); });
    screen.frameButtons[2]->onClick.Connect(screen, [&screen] { screen.OnClickSetting(); });
    screen.frameButtons[3]->onClick.Connect(screen, [&screen] { screen.OnClickGuide(); });

    // The rules panel: a board over a shade, closed by its own button.
    engine::Node& panel = canvas.CreateChild("GuidePanel");
    prefab::Stretch(panel);
    auto& help = panel.AddComponent<TableRulesPanel>();
    // The shade is created before the board, so the board, a later sibling, is drawn over it.
    prefab::Dim(panel);
    engine::Node& board = prefab::Board(panel, {1300, 820});
    help.boardAnim = prefab::BoardTween(board);
    prefab::BoardTitle(board, std::string(rulesTitle));
    ui::Text& text = prefab::Text(board, "Rules", std::string(rules), 30, look::kCream);
    prefab::Place(text, {0, -40}, {1180, 640});
    text.SetAlignment(ui::TextAnchor::UpperLeft);
    // The close button is connected with the panel component as owner, since the handler calls
    // into that component and not into the screen.
    prefab::BoardCloseButton(board).onClick.Connect(help, [&help] { help.Close(); });
    // The panel is hidden after its children are built, and OnClickGuide opens it through
    // guidePanel.
    panel.SetActive(false);
    screen.guidePanel = help;
}

} // namespace cards
