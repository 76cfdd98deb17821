/*
 * Looks up a cell's index in the fixed table by one of its three names.
 */
#include "games/dice/baucua/BauCuaCells.h"

namespace games::dice::baucua {
namespace {

// The member pointer picks the column to compare. Whole strings must match, so "C" gives 2 and
// "CA" gives 3.
template <class Field> std::optional<int> Find(std::string_view value, Field field) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (kCells[static_cast<std::size_t>(cell)].*field == value) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> CellOfWireId(std::string_view wireId) {
    return Find(wireId, &Cell::wireId);
}

std::optional<int> CellOfAnimal(std::string_view animal) {
    return Find(animal, &Cell::animal);
}

std::optional<int> CellOfKey(std::string_view key) {
    return Find(key, &Cell::key);
}

} // namespace games::dice::baucua
