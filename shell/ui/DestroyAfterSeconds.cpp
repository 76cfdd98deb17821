/*
 * Schedules a delayed call that destroys the whole node, not just this component.
 */
#include "shell/ui/DestroyAfterSeconds.h"

#include "platform/engine/Engine.h"

namespace shell {

void DestroyAfterSeconds::Start() {
    Invoke("DestroyAfterSeconds", kSeconds, [this] { engine::Destroy(GetNode()); });
}

} // namespace shell
