#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cards {

// One button of a game state, as the table data lists it. The client's own "START" button is the only one with
// an `onClick` (which does nothing) and the only one not `fromServer`.
struct StateButtonDef {
    std::int32_t position = 0;
    std::string code; // the action, such as "fire"
    std::string name; // the label
    std::function<void(std::int32_t)> onClick;
    // Read from the wire (true for the byte 1); their meaning is the server's.
    bool flagA = false;
    bool flagB = false;
    bool fromServer = true;
};

// One game state of a card table: the server's from the table data, plus the client's "waitStart" (0) and
// "viewTable" (1).
struct GameStateDef {
    std::int32_t id = 0;
    std::string code;                    // the state's name, such as "turn"
    std::int32_t mode = 0;               // how a table's play button encodes the chosen cards
    std::vector<StateButtonDef> buttons; // in wire order
    std::map<std::int32_t, std::vector<StateButtonDef>> buttonGroups; // by position, each in wire order

    // Groups `buttons` by position.
    void BuildButtonGroups() {
        buttonGroups.clear();
        for (const StateButtonDef& button : buttons) {
            buttonGroups[button.position].push_back(button);
        }
    }
};

} // namespace cards
