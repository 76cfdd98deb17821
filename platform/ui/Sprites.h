#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace ui {

// The pixel sizes of the sprites by name, per engine. The renderer fills it from the pictures it loads; tests
// register what they need. A sprite that is not registered has no known size.
class Sprites {
public:
    explicit Sprites(engine::Engine& /*engine*/) {}

    void Register(std::string name, engine::Vec2 pixelSize);
    void Register(const Sprite& sprite) { Register(sprite.name, sprite.size); }
    std::optional<engine::Vec2> SizeOf(std::string_view name) const;
    // Changes whenever a size is registered or changed, so that what was laid out from the sizes is done again.
    uint64_t Generation() const { return generation_; }

    // The registry of the current engine.
    static Sprites& Current();

private:
    std::map<std::string, engine::Vec2, std::less<>> sizes_;
    uint64_t generation_ = 1;
};

} // namespace ui
