// One kind of pickable object: what players see and what physics holds.
#pragma once

#include <memory>
#include <string>

namespace engine {
class ConvexHull;
class Mesh;
}  // namespace engine

struct ObjectKind {
    // Shown under the kind in sheets ("Apple").
    std::string name;
    // The design it was made from; kinds of one design share a shape.
    std::string shape;
    // The colour variant ("" for the design's own colours).
    std::string color;
    std::shared_ptr<engine::Mesh> mesh;
    // A coarser copy of `mesh` for the shadow pass, whose map cannot show the finer curves.
    std::shared_ptr<engine::Mesh> shadowMesh;
    std::shared_ptr<const engine::ConvexHull> hull;
};
