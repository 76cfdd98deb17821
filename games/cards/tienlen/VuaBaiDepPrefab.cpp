/*
 * Builds the floating button with its beating animation and a hidden rules board, then wires them
 * to one controller. A click on the button requests the rules; only when the reply has come is the
 * text copied from the loading overlay to the board and the board shown. The claim button on the
 * board sends the table's command.
 */
#include "games/cards/tienlen/VuaBaiDepPrefab.h"

#include "core/session/SessionState.h"
#include "games/cards/tienlen/VuaBaiDepController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

#include <cmath>
#include <optional>
#include <string>

namespace cards::tienlen {

namespace prefab = shell::prefab;
namespace look = shell::look;
using engine::Node;

void BuildVuaBaiDep(Node& canvas) {
    constexpr float kSize = 120;
    ui::Button& button = prefab::Button(canvas, "VuaBaiDep", "Bài đẹp", 26, look::kGoldDeep);
    // The centre is at x −900, so the left side touches −960, and a corner radius of half the size
    // makes the button round.
    prefab::Place(button, {-960 + kSize / 2, 200}, {kSize, kSize});
    button.GetNode().Get<ui::Image>().SetCornerRadius(kSize / 2);
    Node& node = button.GetNode();
    auto& pulse = node.AddComponent<anim::Animator>();
    pulse.AddState("Idle", 1, true);
    // A claim that can be sent beats softly.
    pulse.AddState("CanSent", 1, true).sample = [&node](float t) {
        // One full sine wave: the scale is 1.08 at t 0.25, 0.92 at 0.75 and back to 1 at the end,
        // so the loop has no jump.
        const float scale = 1 + 0.08f * std::sin(t * 6.2832f);
        node.Rect().SetLocalScale({scale, scale, 1});
    };
    pulse.AddParameter("canSent", anim::ParameterType::Bool);
    // The parameter name must stay the same as the one PlayCanSentAnim sets, or the button never
    // changes state.
    pulse.AddTransition({"Idle", "CanSent", {{"canSent", anim::ConditionMode::If}}, std::nullopt});
    pulse.AddTransition({"CanSent", "Idle", {{"canSent", anim::ConditionMode::IfNot}}, std::nullopt});
    auto& controller = node.AddComponent<VuaBaiDepController>();
    controller.button = button;
    controller.icon = node.Get<ui::Image>();

    // A child of the canvas and not of the button, so the board neither beats with it nor follows
    // a drag.
    Node& rules = canvas.CreateChild("BaiDepRule");
    prefab::Stretch(rules);
    prefab::Dim(rules);
    Node& board = prefab::Board(rules, {1100, 640});
    tween::TweenAnimation& opening = prefab::BoardTween(board);
    prefab::BoardTitle(board, "Vua bài đẹp");
    ui::Text& text = prefab::Text(board, "Rules", "", 32, look::kCream);
    prefab::Place(text, {0, 20}, {980, 380});
    prefab::BoardCloseButton(board).onClick.Connect(controller, [&rules, &controller] {
        controller.closeRule();
        rules.SetActive(false);
    });
    prefab::BoardButton(board, "ButtonClaim", "Khoe bài", true, {0, -230}).onClick.Connect(controller, [&controller] {
        // The command is read at the moment of the click, so it is the one the table has set by
        // then, not the one from when the board was built.
        controller.showBaiDep(core::SessionState::BeautifulHandCommand);
    });
    rules.SetActive(false);

    button.onClick.Connect(controller, [&controller, &rules, &text, &opening] {
        // A click that arrives while a drag is still on must not open the rules.
        if (controller.dragging) {
            return;
        }
        controller.buttonClick();
        controller.showRule([&rules, &text, &opening] {
            shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
            text.SetText(overlay && overlay->theleText ? overlay->theleText->GetText() : std::string());
            rules.SetActive(true);
            // The same board is shown again on each click, so its opening tween has to be started
            // over.
            opening.Restart();
        });
    });
}

} // namespace cards::tienlen
