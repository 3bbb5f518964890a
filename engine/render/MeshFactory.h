// Primitive meshes and the builder for content meshes (convex hulls and other triangle sets).
// Every primitive is centred on the origin and about one unit across unless sized otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::MeshFactory {

enum class NormalMode : std::uint8_t {
    // One normal per triangle: hard edges (faceted look); vertices are split per triangle.
    Flat,
    // Averaged over the triangles sharing a vertex.
    Smooth,
};

std::shared_ptr<Mesh> Cube(Vector3 size = Vector3::One());
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Axis along y.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Base at y = -height / 2, apex at +height / 2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Axis along y; `height` is the whole length including the two caps.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
// Lies in the x-z plane around the y axis.
std::shared_ptr<Mesh> Torus(float majorRadius = 0.35f, float minorRadius = 0.15f, int segments = 32, int sides = 16);
// Flat in x-z facing +y (floors), split into `subdivisions` squares along each side.
std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
// Flat in x-y facing -z, towards a camera that looks along +z.
std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

// A mesh from triangles (three indices each) over `positions`. With `orientOutwards` each
// triangle is turned to face away from the centroid, which is right for convex shapes whatever
// winding the source used.
std::shared_ptr<Mesh> FromTriangles(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& indices,
                                    NormalMode normals, bool orientOutwards = false);

}  // namespace engine::MeshFactory
