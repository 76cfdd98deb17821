/*
 * Shows a seat's chat line, as text in a bubble or as an emoji image, and hides it again after a
 * while. An empty `sprite` means a text. The bubble is timed by a routine and the emoji by a
 * tween, and both hold a Ref that they test before hiding the node, since it may be gone by then.
 */
#include "lobby/social/SeatChatBubble.h"

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lobby {
namespace {

constexpr float kBubbleSeconds = 3;
constexpr float kEmojiSeconds = 4;

engine::Routine ShowBubbleForAWhile(engine::Ref<engine::Node> bubble) {
    bubble->SetActive(true);
    co_await engine::Seconds{kBubbleSeconds};
    if (bubble) {
        bubble->SetActive(false);
    }
}

void ShowLine(engine::Component& host, engine::Node& bubble, const std::string& text) {
    if (auto* line = bubble.GetComponentInChildren<ui::Text>(true)) {
        line->SetText(text);
    }
    // A running wait is neither restarted nor doubled: a line that comes 2 s into the 3 s is on
    // show for 1 s.
    if (!bubble.ActiveSelf()) {
        host.StartRoutine(ShowBubbleForAWhile(engine::Ref<engine::Node>(&bubble)));
    }
}

void ShowEmoji(ui::Image& emoji, const std::string& sprite) {
    emoji.SetSprite(sprite);
    engine::Node& node = emoji.GetNode();
    // Without this the old tween's completion would hide the new emoji early.
    tween::Tweens::Kill(node);
    node.Rect().SetLocalScale({1, 1, 1});
    node.SetActive(true);
    tween::DOScale(node, 1.2f, kEmojiSeconds)
        .SetEase(tween::Ease::OutBounce)
        .OnComplete([shown = engine::Ref<engine::Node>(&node)] {
            if (shown) {
                shown->SetActive(false);
                shown->Rect().SetLocalScale({1, 1, 1});
            }
        });
}

} // namespace

void ShowSeatChat(engine::Component& host, engine::Node* bubble, ui::Image* emoji, const std::string& text,
                  const std::string& sprite) {
    if (sprite.empty()) {
        if (bubble) {
            ShowLine(host, *bubble, text);
        }
    } else if (emoji) {
        ShowEmoji(*emoji, sprite);
    }
}

} // namespace lobby
