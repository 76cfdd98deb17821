#pragma once

#include <array>
#include <optional>
#include <string_view>

// The six animal cells of Bầu Cua, in their fixed order: a cell's index is its position in every per-cell array
// of the game (bets, totals, icons, the cells on the board).
namespace games::dice::baucua {

inline constexpr int kCellCount = 6;
// The dice under the plate, and the animals a result names.
inline constexpr int kDiceCount = 3;

struct Cell {
    std::string_view animal; // as the server names it in the entry's strip
    std::string_view wireId; // in results and payouts
    std::string_view key;    // of the cell's button
};

inline constexpr std::array<Cell, kCellCount> kCells = {{
    {"Bầu", "1", "B"},
    {"Tôm", "2", "T"},
    {"Cua", "3", "C"},
    {"Cá", "4", "CA"},
    {"Gà", "5", "G"},
    {"Hươu", "6", "H"},
}};

// The cell of a wire id ("1" to "6"), an animal's name or a button key; none for anything else.
std::optional<int> CellOfWireId(std::string_view wireId);
std::optional<int> CellOfAnimal(std::string_view animal);
std::optional<int> CellOfKey(std::string_view key);

} // namespace games::dice::baucua
