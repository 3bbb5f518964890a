// A kind's look, built from a few coloured parts merged into one vertex-coloured mesh. Designs
// place parts in a space of about one unit with y up; Build recentres the result on its bounds
// and scales it so every kind has the same largest extent, then wraps it in a small convex hull
// for its collider.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ConvexHull;
class Mesh;
}  // namespace engine

// Where a part sits: scaled, then rotated (Euler degrees, as transforms take them), then moved.
struct Placement {
    engine::Vector3 position = engine::Vector3::Zero();
    engine::Vector3 rotation = engine::Vector3::Zero();
    engine::Vector3 scale = engine::Vector3::One();
};

struct ObjectKind;

class ObjectModel {
public:
    // Largest extent of every finished kind, in world units.
    static constexpr float KIND_SIZE = 1.0f;

    // Adds `mesh` placed and coloured. A fixed colour keeps its hue when a pack shifts the
    // colours of its kinds (eyes, stems, metal, wood).
    ObjectModel& Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, engine::Color color,
                     bool fixedColor = false);

    // Every later Build turns the hue of non-fixed colours by `degrees`.
    void SetHueShift(float degrees) { hueShift_ = degrees; }

    bool Empty() const { return parts_.empty(); }

    // The merged, normalised mesh and its hull; `name` names the mesh.
    ObjectKind Build(const std::string& name) const;

private:
    struct Part {
        std::shared_ptr<engine::Mesh> mesh;
        Placement placement;
        engine::Color color;
        bool fixedColor = false;
    };

    std::vector<Part> parts_;
    float hueShift_ = 0.0f;
};
