/*
 * Runs the life of the floating window: one live instance, the opening and closing sequence, and
 * the choice of the chip that sets the bet per click. Awake wires the chip list's index signal to
 * OnChipChosen, which turns the chosen chip's label into the controller's currentBet. Open shows
 * the board before it wakes the controller and lays out the chat. Close runs the other way and
 * hides the object only after a delay worked out from the chat's own closing time.
 */
#include "games/dice/baucua/ModulePopupUIBauCua.h"

#include "games/dice/baucua/BauCuaController.h"
#include "games/dice/baucua/BauCuaHistoryPanel.h"
#include "games/dice/baucua/BauCuaMessages.h"
#include "lobby/social/ChatControl.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/DataIndex.h"
#include "shell/ui/ItemChangeColor.h"
#include "shell/ui/UiSound.h"

#include <limits>

namespace games::dice {

void ModulePopupUIBauCua::Awake() {
    // A duplicate leaves before the base Awake and before any wiring, so the first window keeps
    // both the instance and its chip signal.
    if (instance && instance.Get() != this) {
        engine::Destroy(GetNode());
        return;
    }
    instance = *this;
    FloatingMiniGamePopup::Awake();
    if (!controller) {
        controller = GetComponent<BauCuaController>();
    }
    if (lobby::ChatControl* chatControl = chat.chatControl.Get()) {
        chatControl->panelType = kChatPanelType;
    }
    if (shell::DataIndex* chips = betDataIndex.Get()) {
        chips->changeIndex().Connect(*this, [this] { OnChipChosen(); });
        // Positions count chips, not children: with a spacer followed by two chips, the chips get
        // 0 and 1. OnChipChosen counts the same way, so the two loops must change together.
        int position = 0;
        for (std::size_t i = 0; i < chips->GetNode().ChildCount(); ++i) {
            if (auto* chip = chips->GetNode().Child(i)->GetComponent<shell::ItemChangeColor>()) {
                chip->SetIndex(position++);
            }
        }
    }
}

void ModulePopupUIBauCua::Open(const shell::BoxedValues& /*args*/) {
    ShowWithBoard(boardAnim.Get());
    AttachDrag(true);
    ChooseFirstChipWhenNone();
    if (BauCuaController* game = controller.Get()) {
        game->ControlScrollRect();
        game->OnShow();
    }
    // Without an entrance tween the chat is arranged with a duration of 0.
    chat.Arrange(*this, boardAnim ? boardAnim->Duration() : 0);
}

// An index of -1 means no chip is chosen yet; a choice from an earlier opening is kept. The first
// child with both a chip and a toggle is switched on. This method writes neither the index nor
// currentBet itself.
void ModulePopupUIBauCua::ChooseFirstChipWhenNone() {
    shell::DataIndex* chips = betDataIndex.Get();
    if (!chips || chips->Index() != -1) {
        return;
    }
    for (std::size_t i = 0; i < chips->GetNode().ChildCount(); ++i) {
        auto* chip = chips->GetNode().Child(i)->GetComponent<shell::ItemChangeColor>();
        if (chip && chip->myToggle) {
            chip->myToggle->SetIsOn(true);
            return;
        }
    }
}

void ModulePopupUIBauCua::Close() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    AttachDrag(false);
    // The wait is the time the chat reports plus 0.1 s: a chat that needs 0.3 s makes the window
    // hide after 0.4 s.
    const float seconds = chat.CloseWithWindow(*this, boardAnim.Get()) + kHideAfterChatSeconds;
    // Hidden, the window's controller leaves the game.
    CloseWithBoard(
        nullptr,
        [this] {
            StopAllRoutines();
            HideOwnObject();
        },
        seconds);
}

void ModulePopupUIBauCua::OnClickChatBauCua() {
    chat.OnClickChat(*this);
}

void ModulePopupUIBauCua::OnClickGuide() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (guidePanel) {
        guidePanel->SetActive(true);
    }
}

void ModulePopupUIBauCua::OnClickHistory() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (BauCuaHistoryPanel* history = historyPanel.Get()) {
        history->Open();
    }
}

// Runs on an index change. The index is matched against a running count of chips, and the label of
// the match is parsed as the new bet.
void ModulePopupUIBauCua::OnChipChosen() {
    shell::DataIndex* chips = betDataIndex.Get();
    if (!chips || chips->Index() == -1) {
        return;
    }
    shell::PlayUiSound(shell::SoundType::ClickButton);
    BauCuaController* game = controller.Get();
    if (!game) {
        return;
    }
    game->CheckActiveAnotherValue();
    int position = 0;
    for (std::size_t i = 0; i < chips->GetNode().ChildCount(); ++i) {
        auto* chip = chips->GetNode().Child(i)->GetComponent<shell::ItemChangeColor>();
        if (!chip) {
            continue;
        }
        if (position++ == chips->Index()) {
            std::optional<std::int64_t> value = baucua::ParseDecimal(chip->GetTextValue());
            // currentBet holds 32 bits, so a label above 2147483647, or one that gives no number,
            // leaves the previous bet in place instead of being cut down by the cast.
            if (value && *value <= std::numeric_limits<std::int32_t>::max()) {
                game->currentBet = static_cast<std::int32_t>(*value);
            }
            return;
        }
    }
}

} // namespace games::dice
