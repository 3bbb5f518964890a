/*
 * Assembles the horseshoe from simple meshes: a half torus for the bend and, per side, three
 * cylinders and an empty anchor. Build creates the root and returns it with the two anchors; the
 * caller moves the root and hangs objects on the anchors. The parts are placed in the root's local
 * space, with the arms starting at z = 0 where the bend ends.
 */
#include "game/gameplay/MagnetModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vector3;

// Cylinders stand along y; this lays them along z, the arms' direction.
constexpr Vector3 ALONG_Z{90.0f, 0.0f, 0.0f};
constexpr float SEAM_LENGTH = 0.06f;
// The tips and the seam are a little wider than the arm so their edges catch the light.
constexpr float TIP_WIDEN = 1.04f;
constexpr float SEAM_WIDEN = 1.07f;

engine::Material Painted(engine::Color color) {
    engine::Material material;
    material.color = color;
    material.specular = 0.45f;
    material.shininess = 40.0f;
    return material;
}

engine::Material Metal() {
    engine::Material material;
    material.color = MagnetModel::SILVER;
    material.specular = 0.95f;
    material.shininess = 90.0f;
    return material;
}

void AddPart(engine::Transform& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
             const engine::Material& material, Vector3 position, Vector3 euler) {
    engine::GameObject& part = engine::GameObject::Create(name, parent);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalEulerAngles(euler);
    part.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

// One arm at x = `x`: red from the bend down to the seam, then the silver pole tip, then the
// anchor the carried objects hang from.
engine::Transform& AddArm(engine::Transform& root, const std::string& side, float x) {
    constexpr float R = MagnetModel::TUBE_RADIUS;
    constexpr float ARM = MagnetModel::ARM_LENGTH;
    constexpr float TIP = MagnetModel::TIP_LENGTH;
    namespace mf = engine::MeshFactory;
    // Each cylinder is placed by its middle: the red part spans z = 0 to -1.1, the tip -1.1 to
    // -1.6, and the anchor lands at -2.15.
    AddPart(root, side + "Arm", mf::Cylinder(R, ARM), Painted(MagnetModel::RED), {x, 0.0f, -ARM * 0.5f}, ALONG_Z);
    AddPart(root, side + "Seam", mf::Cylinder(R * SEAM_WIDEN, SEAM_LENGTH), Painted(MagnetModel::SEAM), {x, 0.0f, -ARM},
            ALONG_Z);
    AddPart(root, side + "Tip", mf::Cylinder(R * TIP_WIDEN, TIP), Metal(), {x, 0.0f, -ARM - TIP * 0.5f}, ALONG_Z);

    engine::GameObject& anchor = engine::GameObject::Create(side + "Magnet", root);
    anchor.GetTransform().SetLocalPosition({x, 0.0f, -ARM - TIP - MagnetModel::ANCHOR_GAP});
    // Objects gather in the anchor's local x-y plane; turned flat, that spread faces the camera.
    anchor.GetTransform().SetLocalEulerAngles(ALONG_Z);
    return anchor.GetTransform();
}

}  // namespace

MagnetModel::Parts MagnetModel::Build(engine::Transform* parent) {
    engine::GameObject& root =
        parent ? engine::GameObject::Create("Magnet", *parent) : engine::GameObject::Create("Magnet");
    engine::Transform& transform = root.GetTransform();
    // It has the arms' tube radius and ends at x = -1 and 1, exactly where AddArm puts them, so
    // the arms continue its open ends.
    AddPart(transform, "Bend", HalfTorus(BEND_RADIUS, TUBE_RADIUS), Painted(RED), Vector3::Zero(), Vector3::Zero());
    Parts parts;
    parts.root = &root;
    parts.leftArm = &AddArm(transform, "Left", -BEND_RADIUS);
    parts.rightArm = &AddArm(transform, "Right", BEND_RADIUS);
    return parts;
}

// Sweeps a ring of points through half a turn and joins neighbouring rings with two triangles per
// quad. The defaults give 25 * 24 = 600 vertices and 24 * 24 * 2 = 1152 triangles.
std::shared_ptr<engine::Mesh> MagnetModel::HalfTorus(float majorRadius, float minorRadius, int segments, int sides) {
    // Zero segments would divide by zero, and below three sides the tube would have no volume.
    segments = std::max(segments, 2);
    sides = std::max(sides, 3);
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    // Inclusive, because the half circle is open and needs a ring at both ends; the sides below
    // stop one short, as the last joins the first.
    for (int i = 0; i <= segments; ++i) {
        float around = engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        Vector3 out{std::cos(around), 0.0f, std::sin(around)};
        for (int j = 0; j < sides; ++j) {
            float tube = 2.0f * engine::Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
            // Unit length, as out and up are perpendicular unit vectors; scaled by the minor
            // radius it is also the offset from the tube's centre line.
            Vector3 normal = out * std::cos(tube) + Vector3::Up() * std::sin(tube);
            positions.push_back(out * majorRadius + normal * minorRadius);
            normals.push_back(normal);
        }
    }
    std::vector<std::uint32_t> indices;
    // The modulo joins the last side to the first: with 24 sides, at(1, 24) is 24, the same as
    // at(1, 0).
    auto at = [sides](int ring, int side) { return static_cast<std::uint32_t>(ring * sides + side % sides); };
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("MagnetBend");
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    // The winding above is not checked against the engine's convention; the normals decide.
    mesh->OrientTrianglesToNormals();
    return mesh;
}
