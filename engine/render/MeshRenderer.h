// Draws a mesh with the object's transform and a material. It draws while it is enabled and
// its object is active in the hierarchy; the camera's culling mask selects by object layer.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, Material mat = {}) : material(mat), mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Drawn into the shadow map instead of the mesh when set: a low-detail copy of the same
    // shape, since the map cannot show fine curves anyway.
    const std::shared_ptr<Mesh>& GetShadowMesh() const { return shadowMesh_; }
    void SetShadowMesh(std::shared_ptr<Mesh> mesh) { shadowMesh_ = std::move(mesh); }

    Material material;
    bool castShadows = true;
    bool receiveShadows = true;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Mesh> shadowMesh_;
};

}  // namespace engine
