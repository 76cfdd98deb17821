#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SetShown.h"

#include <cstddef>
#include <vector>

// Reaching a table's widgets, of which the scene may leave any out: every lookup and change does nothing for a
// widget that is not there (an index outside its array, an entry that is gone).
namespace cards {

// The entry at `index`, or null outside the array or for an entry that is gone.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

using engine::SetShown;

} // namespace cards
