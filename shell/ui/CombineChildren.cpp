/*
 * Gathers the meshes below this object by material, removes their renderers, then builds one child
 * per material from the gathered parts. The order matters: the parts hold shared ownership of
 * their meshes and a transform computed up front, so building needs nothing from the removed
 * renderers. The combined children are created after the search and are therefore never gathered
 * themselves.
 */
#include "shell/ui/CombineChildren.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "shell/ui/MeshFilter.h"
#include "shell/ui/MeshRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shell {
namespace {

// A mesh with its place relative to the combining object.
struct PlacedMesh {
    // Shared ownership keeps the mesh alive until it has been appended.
    std::shared_ptr<const Mesh> mesh;
    engine::Affine2 toCombined;
    float z = 0;
};

// Appends the mesh, its vertices moved into the combined object's space and all its sub-meshes as one list.
void Append(Mesh& combined, const PlacedMesh& part) {
    // Indices of the added mesh count from its own first vertex, so they are shifted by the
    // vertices already there: after a mesh of 4 vertices, index 2 becomes 6. The offset must be
    // taken before the loop below grows the list.
    int offset = static_cast<int>(combined.vertices.size());
    for (const engine::Vec3& vertex : part.mesh->vertices) {
        engine::Vec2 moved = part.toCombined.Apply(vertex.XY());
        combined.vertices.push_back({moved.x, moved.y, vertex.z + part.z});
    }
    if (combined.subMeshes.empty()) {
        combined.subMeshes.emplace_back();
    }
    for (const std::vector<int>& triangles : part.mesh->subMeshes) {
        for (int index : triangles) {
            combined.subMeshes.front().push_back(index + offset);
        }
    }
}

} // namespace

void CombineChildren::Start() {
    engine::Node& self = GetNode();
    engine::Affine2 toSelf = self.Rect().WorldToLocal();
    float selfZ = self.Rect().WorldPosition().z;

    std::map<std::string, std::vector<PlacedMesh>> byMaterial;
    std::vector<MeshRenderer*> merged;
    for (MeshFilter* filter : self.GetComponentsInChildren<MeshFilter>(true)) {
        engine::Node& node = filter->GetNode();
        MeshRenderer* renderer = node.GetComponent<MeshRenderer>();
        // Skips this object's own mesh and renderers with no material or several, since a part can
        // go into just one material's group; the skipped ones keep their renderers.
        if (&node == &self || !filter->mesh || !renderer || renderer->materials.size() != 1) {
            continue;
        }
        // The 2D transform carries no depth, so z travels separately as a difference: a mesh at
        // world z 5 under an object at z 2 adds 3 to its vertices.
        byMaterial[renderer->materials.front()].push_back(
            {filter->mesh, toSelf * node.Rect().LocalToWorld(), node.Rect().WorldPosition().z - selfZ});
        merged.push_back(renderer);
    }
    for (MeshRenderer* renderer : merged) {
        engine::DestroyImmediate(*renderer);
    }
    for (const auto& [material, parts] : byMaterial) {
        auto combined = std::make_shared<Mesh>();
        for (const PlacedMesh& part : parts) {
            Append(*combined, part);
        }
        engine::Node& child = self.CreateChild(kCombinedName);
        child.Rect().SetLocalPosition({0, 0, 0});
        child.Rect().SetLocalScale({1, 1, 1});
        child.Rect().SetRotationZ(0);
        child.Rect().SetRotationY(0);
        child.AddComponent<MeshFilter>().mesh = std::move(combined);
        child.AddComponent<MeshRenderer>().materials = {material};
    }
}

} // namespace shell
