#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace ui {
class Image;
}

namespace cards::tienlen {

// Sits on the turn rings of the seats. The controller drives the ring's fill each frame; the class-wide `run`
// flag stays off, so this only keeps the ring's image.
class TimeLeapControll : public engine::Component {
public:
    static inline bool run = false;
    static inline std::int32_t time = 30;

    engine::Ref<ui::Image> image;

protected:
    void Awake() override;
};

} // namespace cards::tienlen
