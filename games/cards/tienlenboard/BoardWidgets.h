#pragma once

#include "games/cards/TableWidgets.h"

// Reaching the board's widget arrays, in which the scene may leave an entry out.
namespace cards::tienlenboard::widgets {

using cards::At;
using cards::SetShown;

} // namespace cards::tienlenboard::widgets
