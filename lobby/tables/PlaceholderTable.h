#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace lobby {

// A stand-in table: shows the game and the table's bet, and goes back to the table list the way a table does:
// up from the table to its zone, its marker in SessionState::CurrentPlace, then the table list through the
// loading screen.
class PlaceholderTable : public engine::Component {
public:
    // What the table writes into CurrentPlace on its way back ("TLMN", "Phom", "MauBinh", "XocDia", "Xito").
    std::string returnMarker;

    void OnClickBack();
};

} // namespace lobby
