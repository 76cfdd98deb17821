#pragma once

#include "platform/ui/FontMetrics.h"

#include <cstdint>
#include <memory>

namespace engine {
class Engine;
}

namespace ui {

// The font metrics in use, per engine: the headless ones until a renderer installs its own. The generation
// changes with every installation so that texts measure themselves again.
class Fonts {
public:
    explicit Fonts(engine::Engine& engine);

    const FontMetrics& Metrics() const { return *metrics_; }
    void SetMetrics(std::unique_ptr<FontMetrics> metrics); // null goes back to the headless metrics
    uint64_t Generation() const { return generation_; }

    static Fonts& Current();

private:
    std::unique_ptr<FontMetrics> metrics_;
    uint64_t generation_ = 1;
};

} // namespace ui
