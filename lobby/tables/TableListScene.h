#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace lobby {

class TableList;

// Registers the "TableList" scene: its canvas carries the TableList with the top bar, the bet buttons, the
// transition panel and the create-table panel.
void RegisterTableListScene();

// The create-table panel of a table list: built inactive and wired to it (CreateTablePanelPrefab.cpp).
void BuildCreateTablePanel(engine::Node& canvas, TableList& list);

} // namespace lobby
