// Part meshes for object designs beyond the engine's primitives. All are centred on the origin
// in a box about one unit across unless their arguments say otherwise, with outward normals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace ModelParts {

// Vertices, normals and triangles gathered for one mesh; Finish turns each triangle to face
// the way its normals do, so builders need not mind their winding.
struct MeshBuilder {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(engine::Vector3 position, engine::Vector3 normal);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::shared_ptr<engine::Mesh> Finish();
};

// The area inside a closed outline in x-y, positive when it runs counter-clockwise.
float SignedArea(const std::vector<engine::Vector2>& outline);

// A surface of revolution about y: `profile` lists (radius, y) from bottom to top; a point of
// radius 0 closes the end. Ends with a radius above 0 get a flat cap. Smooth shading.
std::shared_ptr<engine::Mesh> Lathe(const std::vector<engine::Vector2>& profile, int segments = 32);

// A flat outline in x-y (either winding; may be concave, must not cross itself) extruded along
// z over `depth`, centred on z = 0. Flat faces.
std::shared_ptr<engine::Mesh> Extrude(const std::vector<engine::Vector2>& outline, float depth);

// A box with rounded edges and corners (radius in units of the box, at most half its smallest side).
std::shared_ptr<engine::Mesh> RoundedBox(engine::Vector3 size, float radius, int cornerSegments = 4);

// Outlines for Extrude.
std::vector<engine::Vector2> CircleOutline(float radius, int segments = 32);
std::vector<engine::Vector2> StarOutline(int points, float outerRadius, float innerRadius);
std::vector<engine::Vector2> HeartOutline(float size, int segments = 48);
std::vector<engine::Vector2> RoundedRectOutline(float width, float height, float radius, int cornerSegments = 6);
// An almond leaf shape along y, pointed at both ends.
std::vector<engine::Vector2> LeafOutline(float length, float width, int segments = 24);

}  // namespace ModelParts
