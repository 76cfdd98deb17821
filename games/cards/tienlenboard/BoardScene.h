#pragma once

#include <string_view>

namespace cards::tienlenboard {

// The scene that carries the second board, by name; its root has the same name and holds the board and its
// seat filler, the seats ("Seats/Seat<v>/…"), the hands, the texts and the buttons.
inline constexpr std::string_view kBoardSceneName = "TLMNBoard";

// Registers the board's scene.
void RegisterBoardScene();

} // namespace cards::tienlenboard
