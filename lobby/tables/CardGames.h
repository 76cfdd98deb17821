#pragma once

#include "shell/scenes/SceneId.h"

#include <string_view>

namespace lobby {

// A card game the table list serves: its code, the scene of its tables and the seats of one table.
struct CardGame {
    std::string_view code;
    shell::SceneId tableScene;
    int seats;
};

// The game of that code; null for a code the table list does not serve (no table scene, no seats).
const CardGame* FindCardGame(std::string_view code);

// The seats of one table of that game; 0 for a code the table list does not serve.
int SeatsOf(std::string_view code);

// From now on the table list opens `scene` for the tables of that game in place of the game's own table scene
// (the client's launch option for the second Tiến Lên board); a code the list does not serve stays unserved.
void SetTableScene(std::string_view code, shell::SceneId scene);

} // namespace lobby
