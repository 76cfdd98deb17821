#pragma once

#include "platform/engine/Math.h"

// The look the popup windows share, so the dialogs, the toast and every popup board read as one family on the
// 1920 × 1080 canvas: a dark navy board in a rounded gold frame, gold titles, white texts, green for going on and red for
// going back.
namespace shell::popupstyle {

inline constexpr engine::Color kDim = engine::Color::Rgba8(0, 0, 0, 150);
inline constexpr engine::Color kFrame = engine::Color::Rgba8(214, 170, 84);
inline constexpr engine::Color kBoard = engine::Color::Rgba8(24, 36, 66);
inline constexpr engine::Color kTitle = engine::Color::Rgba8(255, 214, 120);
inline constexpr engine::Color kText = engine::Color::Rgba8(240, 242, 248);
inline constexpr engine::Color kGoOn = engine::Color::Rgba8(38, 150, 80);
inline constexpr engine::Color kGoBack = engine::Color::Rgba8(196, 48, 52);
inline constexpr engine::Color kToast = engine::Color::Rgba8(10, 14, 28, 220);

inline constexpr float kFrameWidth = 6;
inline constexpr float kBoardRadius = 30;
inline constexpr int kTitleSize = 46;
inline constexpr int kTextSize = 38;
inline constexpr int kButtonTextSize = 40;
inline constexpr engine::Vec2 kButtonSize{340, 100};
// The board's entrance: from a little smaller to full size, springing slightly past it.
inline constexpr float kBoardSeconds = 0.25f;
inline constexpr float kBoardFromScale = 0.6f;

} // namespace shell::popupstyle
