#pragma once

#include "platform/engine/Component.h"

namespace shell {

// The base of the components that order floating objects by touch.
class LayerManager : public engine::Component {};

} // namespace shell
