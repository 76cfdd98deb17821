/*
 * Records sprite sizes by name and counts the changes, so that users of the sizes can tell when
 * theirs are stale.
 */
#include "platform/ui/Sprites.h"

#include "platform/engine/Engine.h"

namespace ui {

void Sprites::Register(std::string name, engine::Vec2 pixelSize) {
    auto [it, added] = sizes_.try_emplace(std::move(name), pixelSize);
    // Registering the same size again leaves the generation alone, so nothing is laid out anew for
    // it.
    if (added || !(it->second == pixelSize)) {
        it->second = pixelSize;
        ++generation_;
    }
}

std::optional<engine::Vec2> Sprites::SizeOf(std::string_view name) const {
    auto it = sizes_.find(name);
    if (it == sizes_.end()) {
        return std::nullopt;
    }
    return it->second;
}

Sprites& Sprites::Current() {
    return engine::Engine::Current().Service<Sprites>();
}

} // namespace ui
