#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace shell {

// Vertices and the triangles of each sub-mesh (three vertex indices each). Nothing in this client draws
// meshes; CombineChildren merges them for layouts that carry them.
struct Mesh {
    std::vector<engine::Vec3> vertices;
    std::vector<std::vector<int>> subMeshes;
};

} // namespace shell
