// Triangle mesh asset: positions, normals, optional per-vertex colours and 32-bit indices.
// Shared between renderers through std::shared_ptr; the renderer keeps the GPU copy and
// refreshes it when Version() changes, so a mesh itself holds no GL state and works headless.
//
// Front faces follow the engine's left-handed convention: for a triangle (a, b, c) seen from
// outside, Cross(b - a, c - a) points outwards (clockwise on screen).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Setting the vertices recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    // Empty for none (white).
    void SetColors(std::vector<Color> colors);
    // Three indices per triangle.
    void SetTriangles(std::vector<std::uint32_t> indices);

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& Triangles() const { return indices_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& GetBounds() const { return bounds_; }

    // Smooth normals from the triangles sharing each vertex (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    // Flips every triangle whose winding disagrees with its vertices' normals.
    void OrientTrianglesToNormals();

    // Counts edits, so GPU copies know when to refresh.
    std::uint32_t Version() const { return version_; }
    // Sizes agree and every index is in range; the text says what is wrong otherwise.
    bool Validate(std::string& problem) const;

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
