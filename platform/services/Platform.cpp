#include "platform/services/Platform.h"

#include <map>

namespace services {
namespace {
std::map<std::type_index, std::shared_ptr<void>>& Slots() {
    static std::map<std::type_index, std::shared_ptr<void>> slots;
    return slots;
}
} // namespace

std::shared_ptr<void>& Platform::Slot(std::type_index interface) {
    return Slots()[interface];
}

void Platform::Reset() {
    // Services may log or save as they go; they go one by one, never while the map is being changed.
    auto slots = std::move(Slots());
    Slots().clear();
    slots.clear();
}

} // namespace services
