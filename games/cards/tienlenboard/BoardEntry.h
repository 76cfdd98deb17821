#pragma once

#include "shell/scenes/SceneId.h"

namespace cards::tienlenboard {

// The scene a table entry opens to reach the board: the generic table scene, which no game's own entry names.
// The table list opens it for the Tiến Lên tables only when the client is started for the second board.
inline constexpr shell::SceneId kBoardSceneId = shell::SceneId::Table;

// Registers the board's scene under its own name and as `kBoardSceneId`.
void RegisterBoardEntryScene();

} // namespace cards::tienlenboard
