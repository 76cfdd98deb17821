/*
 * Awake fetches the Image of its own node; `image` is unset before that.
 */
#include "games/cards/tienlen/TimeLeapControll.h"

#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

namespace cards::tienlen {

void TimeLeapControll::Awake() {
    image = GetNode().GetComponent<ui::Image>();
}

} // namespace cards::tienlen
