#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

#include <string>

namespace ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture drawn in the node's rectangle. Sprites are referred to by name; their pixel sizes come from the
// `Sprites` registry. The override sprite, when set, is drawn in place of the sprite (a button's pressed face).
class Image : public Graphic, public ILayoutElement {
public:
    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& SpriteName() const { return sprite_; }
    void SetSprite(std::string name);
    const std::string& OverrideSpriteName() const { return overrideSprite_; }
    void SetOverrideSprite(std::string name);
    // The sprite that is drawn: the override when set, else the sprite.
    const std::string& ActiveSpriteName() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    // Filled images show a part of the picture: `fillAmount` 0 (nothing) to 1 (all), along the fill method,
    // starting from the origin (0 left/bottom; radial fills count their origins round from the bottom or the
    // lower-left corner).
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to 0..1
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Rounds the corners by a radius in the rectangle's own units; a radius of half the shorter side or more makes
    // a circle of a square and a capsule of a long rectangle. A filled image shows its part of that shape (a turn
    // timer's slice of a circle). 0: square corners. Only the drawing is rounded: presses are taken on the whole
    // rectangle.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius > 0 ? radius : 0; }

    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the active sprite's pixel size; a sprite of unknown size leaves it as it is.
    void SetNativeSize() override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

private:
    std::string sprite_;
    std::string overrideSprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
};

} // namespace ui
