// A kind's look, built from a few coloured parts merged into one vertex-coloured mesh. Designs
// place parts in a space of about one unit with y up; Build recentres the result on its bounds
// and scales it so every kind has the same largest extent, then wraps it in a small convex hull
// for its collider. Round parts (see PartDetail) are made again with the segments their size on
// a phone screen needs: finely for the lit mesh, coarsely for the copy that casts the shadow.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/content/objects/PartDetail.h"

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
    // How many pixels a kind spans on a phone screen at most, which its tessellation is fit for.
    static constexpr float PIXELS_PER_KIND = 80.0f;
    // Triangles of each kind's lit mesh and its shadow copy together, so that a heap of 180
    // drawn lit and into the shadow map stays under 150,000 triangles; and of the lit mesh
    // alone, which leaves the shadow copy at least the rest.
    static constexpr int KIND_TRIANGLE_BUDGET = 830;
    static constexpr int LIT_TRIANGLE_BUDGET = 650;
    static constexpr int SHADOW_TRIANGLE_BUDGET = KIND_TRIANGLE_BUDGET - LIT_TRIANGLE_BUDGET;

    // Adds `mesh` placed and coloured. A fixed colour keeps its hue when a pack shifts the
    // colours of its kinds (eyes, stems, metal, wood).
    ObjectModel& Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, engine::Color color,
                     bool fixedColor = false);

    // Every later Build turns the hue of non-fixed colours by `degrees`.
    void SetHueShift(float degrees) { hueShift_ = degrees; }

    bool Empty() const { return parts_.empty(); }

    // The steps of detail a build chose; another build of the same parts (a colour variant)
    // given them takes them without searching again.
    struct Fit {
        int lit = -1;
        int shadow = -1;
    };

    // The merged, normalised mesh, its shadow copy and its hull; `name` names the mesh. With
    // `fit`, the steps it holds are taken and the ones found are written back.
    ObjectKind Build(const std::string& name, Fit* fit = nullptr) const;

private:
    struct Part {
        std::shared_ptr<engine::Mesh> mesh;
        PartDetail::Remake remake;
        Placement placement;
        engine::Color color;
        bool fixedColor = false;
    };

    // The parts' vertices and triangles placed and coloured, before the kind is normalised.
    struct Merged {
        std::vector<engine::Vector3> positions;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Color> colors;
        // Which part each vertex came from.
        std::vector<std::uint32_t> parts;
        std::vector<std::uint32_t> indices;
    };

    // `meshes` holds one mesh per part (null to leave it out).
    Merged Merge(const std::vector<std::shared_ptr<engine::Mesh>>& meshes) const;
    // Every part's mesh, the round ones remade for `tolerance` pixels at the kind's `kindScale`;
    // null for a part less than `smallestPixels` across.
    std::vector<std::shared_ptr<engine::Mesh>> Remade(float kindScale, float tolerance, float smallestPixels) const;
    // How a mesh is made for one use: the gaps tried finest first, and what a vertex cell (in
    // which vertices merge) spans in those gaps.
    struct Detail {
        std::span<const float> tolerances;
        float cellsPerTolerance = 0.0f;
        // Parts fewer pixels across than this are left out.
        float smallestPixels = 0.0f;
        // Keeps the parts' vertices and the creases between their faces apart when merging.
        bool keepSurfaces = true;
        int budget = 0;
    };
    // The kind's mesh at the finest gap that keeps to the budget (the coarsest when none does),
    // or at `step` of the gaps when it is one; `step` is set to the one taken.
    std::shared_ptr<engine::Mesh> WithinBudget(const std::string& name, engine::Vector3 centre, float scale,
                                               const Detail& detail, int& step) const;
    // Merges the vertices in each cube cell of their part's size, so no part is finer than the screen can
    // show, and drops the triangles that close up or repeat. Every vertex of a cell moves to
    // the same one of them (of its part when parts stay apart), so creases that met still meet.
    static void Cluster(Merged& merged, const std::vector<float>& partCells, bool keepSurfaces);
    // Each part's cell for Cluster: `cell` for all when the parts merge together; otherwise
    // no more than its thinnest side for a part remade round.
    std::vector<float> PartCells(const Merged& merged, float cell, bool keepSurfaces) const;
    static std::shared_ptr<engine::Mesh> Finish(const std::string& name, Merged merged);
    // Coarser curves fall a hair inside the parts as asked: the lit mesh is centred and scaled
    // back to the kind's size.
    static void Refit(engine::Mesh& mesh);

    std::vector<Part> parts_;
    float hueShift_ = 0.0f;
};
