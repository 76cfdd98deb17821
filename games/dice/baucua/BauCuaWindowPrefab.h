#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace games::dice {

class BauCuaController;
class ModulePopupUIBauCua;

// The Bầu Cua window as the popup manager makes it ("Popups/BauCua"): the board with the six animal cells, the
// plate, the strip of recent results and its statistics, the countdown, the chips and the bet buttons, and the
// chat board beside it.
std::unique_ptr<engine::Node> BuildBauCuaWindow();

namespace baucuaprefab {

// The panels over the board: the custom amount, the notice line, the guide and the personal history.
void BuildAnotherValuePanel(engine::Node& board, BauCuaController& game);
void BuildNotice(engine::Node& board, BauCuaController& game);
void BuildGuidePanel(engine::Node& board, ModulePopupUIBauCua& window);
void BuildHistoryPanel(engine::Node& board, ModulePopupUIBauCua& window);

} // namespace baucuaprefab

} // namespace games::dice
