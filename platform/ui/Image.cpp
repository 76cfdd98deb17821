/*
 * Answers the layout with the size of the active sprite, looked up by name at each request and not
 * stored here. The sprite setters report a layout change only when the name differs.
 */
#include "platform/ui/Image.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Sprites.h"

namespace ui {

// The sprite that is drawn is also the size the image asks of a layout.
void Image::SetSprite(std::string name) {
    if (name != sprite_) {
        sprite_ = std::move(name);
        LayoutInputChanged();
    }
}

void Image::SetOverrideSprite(std::string name) {
    if (name != overrideSprite_) {
        overrideSprite_ = std::move(name);
        LayoutInputChanged();
    }
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = engine::Clamp01(amount);
}

void Image::SetNativeSize() {
    std::optional<engine::Vec2> size = Sprites::Current().SizeOf(ActiveSpriteName());
    if (!size) {
        return;
    }
    engine::RectTransform& rect = Rect();
    // With both anchors at one point the size delta is the size itself, not an addition to a
    // stretched span.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(*size);
}

float Image::PreferredWidth() const {
    // An unknown sprite asks for 0, which still counts as a say in the layout; only a negative
    // value would not.
    return Sprites::Current().SizeOf(ActiveSpriteName()).value_or(engine::Vec2{}).x;
}

float Image::PreferredHeight() const {
    return Sprites::Current().SizeOf(ActiveSpriteName()).value_or(engine::Vec2{}).y;
}

} // namespace ui
