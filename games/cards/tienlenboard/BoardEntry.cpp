/*
 * Registers the board's scene, then an alias that pairs the shell's name for kBoardSceneId with
 * the board's own scene name.
 */
#include "games/cards/tienlenboard/BoardEntry.h"

#include "games/cards/tienlenboard/BoardScene.h"
#include "platform/engine/SceneManager.h"

#include <string>

namespace cards::tienlenboard {

void RegisterBoardEntryScene() {
    RegisterBoardScene();
    engine::SceneManager::RegisterAlias(std::string(shell::SceneName(kBoardSceneId)), std::string(kBoardSceneName));
}

} // namespace cards::tienlenboard
