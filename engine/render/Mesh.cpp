/*
 * Stores mesh arrays and derives bounds, normals and winding from them. Setters take one array
 * each and check nothing, so counts may disagree until all are set; Validate tests the finished
 * whole. Every change to the arrays raises version_, which tells holders of copies to refresh.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace engine {
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    indices_ = std::move(indices);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting at the first vertex keeps the origin out: points at x 5 and 7 span 5 to 7, not 0 to
    // 7.
    bounds_ = Bounds(vertices_.front(), Vector3::Zero());
    for (Vector3 v : vertices_) bounds_.Encapsulate(v);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::Zero());
    // Writing t + 2 < size avoids unsigned underflow on short lists and ignores an incomplete
    // tail: of 7 indices, the last is unused.
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        std::uint32_t a = indices_[t];
        std::uint32_t b = indices_[t + 1];
        std::uint32_t c = indices_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // The cross product's length is twice the area: larger faces weigh more.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.Normalized();
    normals_ = std::move(normals);
    ++version_;
}

// Needs one normal per vertex, otherwise it returns with nothing changed, version included.
void Mesh::OrientTrianglesToNormals() {
    if (normals_.size() != vertices_.size()) return;
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        std::uint32_t a = indices_[t];
        std::uint32_t b = indices_[t + 1];
        std::uint32_t c = indices_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        Vector3 expected = normals_[a] + normals_[b] + normals_[c];
        // Swapping two corners reverses the cross product. Corners (0,0,0), (1,0,0), (0,1,0) face
        // (0,0,1); with normals of (0,0,-1) the dot is -3, so they swap.
        if (Vector3::Dot(face, expected) < 0.0f) std::swap(indices_[t + 1], indices_[t + 2]);
    }
    ++version_;
}

// Stops at the first problem and leaves the text untouched on success. Empty normals or colours
// are accepted.
bool Mesh::Validate(std::string& problem) const {
    if (vertices_.empty() || indices_.size() < 3) {
        problem = "mesh " + name_ + " has no triangles";
        return false;
    }
    if (indices_.size() % 3 != 0) {
        problem = "mesh " + name_ + " has an index count that is not a multiple of 3";
        return false;
    }
    if (!normals_.empty() && normals_.size() != vertices_.size()) {
        problem = "mesh " + name_ + " has " + std::to_string(normals_.size()) + " normals for " +
                  std::to_string(vertices_.size()) + " vertices";
        return false;
    }
    if (!colors_.empty() && colors_.size() != vertices_.size()) {
        problem = "mesh " + name_ + " has a colour count that differs from its vertex count";
        return false;
    }
    for (std::uint32_t index : indices_) {
        if (index >= vertices_.size()) {
            problem = "mesh " + name_ + " has index " + std::to_string(index) + " out of range";
            return false;
        }
    }
    return true;
}

}  // namespace engine
