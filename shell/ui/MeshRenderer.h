#pragma once

#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace shell {

// How an object's mesh is drawn: one material (by name) per sub-mesh.
class MeshRenderer : public engine::Component {
public:
    std::vector<std::string> materials;
};

} // namespace shell
