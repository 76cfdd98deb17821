#pragma once

#include "platform/engine/Component.h"
#include "shell/ui/Mesh.h"

#include <memory>

namespace shell {

// The mesh of an object.
class MeshFilter : public engine::Component {
public:
    std::shared_ptr<const Mesh> mesh;
};

} // namespace shell
