#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <array>
#include <string>

namespace ui {
class Text;
class Toggle;
} // namespace ui

namespace shell {

// Styles a toggle's label by its state: on gives the second font, the first colour and size 45; off the first
// font, the second colour and size 35.
class ToggleController : public engine::Component {
public:
    static constexpr int kOnFontSize = 45;
    static constexpr int kOffFontSize = 35;

    std::array<engine::Color, 2> colors{engine::Color::White(), engine::Color::White()};
    std::array<std::string, 2> fonts;
    engine::Ref<ui::Text> text;
    engine::Ref<ui::Toggle> tog;

    // The toggle's handler: applies the style of its state when that is not the one applied last.
    void ChangeFont();
    bool IsOnStyle() const { return isOnStyle_; }

private:
    bool isOnStyle_ = false;
};

} // namespace shell
