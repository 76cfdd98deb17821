#pragma once

#include "games/cards/TableRulesPanel.h"

namespace cards::tienlen {

// The rules panel of the Tiến Lên table.
using HelpTienLenPanel = cards::TableRulesPanel;

} // namespace cards::tienlen
