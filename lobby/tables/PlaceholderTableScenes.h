#pragma once

namespace lobby {

// Registers a stand-in scene for every card game's table scene that has no scene of its own yet, so the road
// from the table list to a table and back can be walked. A game that registers its real scene first is left as
// it is. Call it after the games have registered their scenes.
void RegisterPlaceholderTableScenes();

} // namespace lobby
