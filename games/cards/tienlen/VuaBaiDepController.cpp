/*
 * Lets the player drag a button that snaps to a side edge, and exchanges two requests with the
 * server: one for the event's rules, one for the claim. Replies arrive later in callbacks, which
 * write to the loading overlay or open an alert. `canSent` reaches the animator only through
 * PlayCanSentAnim, so a change to the flag shows after the next call of it.
 */
#include "games/cards/tienlen/VuaBaiDepController.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"

#include <utility>

namespace cards::tienlen {

void VuaBaiDepController::Awake() {
    tween::Tweens::Init();
    // A later button replaces an earlier one here.
    instance = this;
    canSent = false;
    animator = GetNode().GetComponent<anim::Animator>();
}

void VuaBaiDepController::OnBeginDrag(ui::PointerEventData& /*data*/) {
    itemBeginDragged = GetNode();
    dragStartPosition = Rect().WorldPosition();
    dragging = true;
}

void VuaBaiDepController::OnDrag(ui::PointerEventData& data) {
    Rect().SetWorldPosition({data.position.x, data.position.y, 0});
}

void VuaBaiDepController::OnEndDrag(ui::PointerEventData& /*data*/) {
    itemBeginDragged = nullptr;
    const engine::Vec3 at = Rect().WorldPosition();
    Rect().SetWorldPosition(EdgeSnap({at.x, at.y}, engine::Engine::Current().CanvasSize(), Rect().Size().x));
    dragging = false;
}

// The threshold between the edges is (W - w/2) / 2, a little left of the middle, as the players know it.
engine::Vec3 VuaBaiDepController::EdgeSnap(engine::Vec2 at, engine::Vec2 screen, float w) {
    const float half = w / 2;
    float y = at.y;
    if (y >= screen.y - half) {
        y = screen.y - half;
    }
    if (y <= half) {
        // The lower limit is applied last, so it wins on a screen too low for both: with height
        // 100 and w 120, y ends at 60.
        y = half;
    }
    // On a 1920 by 1080 screen with w 120 the threshold is 930: x 930 goes to 60, x 931 goes to
    // 1860, and y is kept within 60 to 1020.
    const float x = at.x <= (screen.x - half) / 2 ? half : screen.x - half;
    return {x, y, 0};
}

void VuaBaiDepController::buttonClick() {
    if (!dragging && !core::SessionState::BeautifulHandOpen) {
        canSent = false;
    }
}

void VuaBaiDepController::PlayCanSentAnim() {
    // A closed event clears the flag before the animator reads it, so the button cannot go on
    // beating.
    if (!core::SessionState::BeautifulHandOpen) {
        canSent = false;
    }
    if (anim::Animator* look = animator.Get()) {
        look->SetBool("canSent", canSent);
    }
}

void VuaBaiDepController::showRule(std::function<void()> onShown) {
    core::GameClient* client = core::NetworkHub::Client();
    // Without a client nothing is sent and `onShown` never runs.
    if (!client) {
        return;
    }
    core::CommandMessage rules("BAIDEP.THELE");
    rules.WriteHeader();
    client->Send(
        std::move(rules), *this,
        [onShown = std::move(onShown)](core::IncomingMessage& reply) {
            // Read whole before anything shows: a short reply shows nothing.
            const std::int32_t count = reply.ReadInt();
            std::string text;
            for (std::int32_t i = 0; i < count; ++i) {
                // The lines are joined with nothing between them, so any line break has to come in
                // the strings. A count of 0 gives an empty text.
                text += reply.ReadUnicodeString();
            }
            shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
            if (overlay && overlay->theleText) {
                overlay->theleText->SetText(text);
            }
            // Runs even when there is no overlay to write to, so the callback has to check for the
            // overlay itself.
            if (onShown) {
                onShown();
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

void VuaBaiDepController::showBaiDep(const std::string& command) {
    // Cleared before the checks, so the flag drops even when there is no client or no command to
    // send.
    canSent = false;
    core::GameClient* client = core::NetworkHub::Client();
    if (!client || command.empty()) {
        return;
    }
    core::CommandMessage claim{core::CommandName(command)};
    claim.WriteHeader();
    client->Send(
        std::move(claim), *this,
        [](core::IncomingMessage& reply) { core::NetworkHub::ShowAlert(reply.ReadUnicodeString(), false); },
        core::Reply::Awaited, core::Loading::Shown);
}

} // namespace cards::tienlen
