#pragma once

#include "games/cards/TableRulesPanel.h"

namespace cards::phom {

// The rules panel of the Phỏm table.
using HelpPhomPanel = cards::TableRulesPanel;

} // namespace cards::phom
