/*
 * Wraps the engine's round primitives in recipes: lambdas that hold the dimensions and requested
 * counts by value and pass the mesh factory counts trimmed by a Fineness. PartDetail::Make runs a
 * recipe at once with the default Fineness, which leaves the counts as asked, and stores it for
 * later remakes. Ring counts follow the segments through Scaled, while a torus picks its two turns
 * separately.
 */
#include "game/content/objects/RoundParts.h"

#include "game/content/objects/PartDetail.h"

namespace RoundParts {
namespace {

namespace mf = engine::MeshFactory;
using PartDetail::Fineness;

using PartDetail::MIN_RINGS;
using PartDetail::MIN_TURN;
// Fewest rings a capsule's end keeps, and sides round a torus's tube.
constexpr int MIN_CAPSULE_RINGS = 2;
constexpr int MIN_SIDES = 4;

}  // namespace

std::shared_ptr<engine::Mesh> Sphere(float radius, int segments, int rings) {
    return PartDetail::Make([=](const Fineness& f) {
        int turn = f.Turn(radius, segments, MIN_TURN);
        // A dot keeps two rings: the poles and its equator.
        int minRings = turn <= PartDetail::DOT_TURN ? 2 : MIN_RINGS;
        // The default 24 by 16 sphere remade with 6 segments gets 16 * 6 / 24 = 4 rings.
        return mf::Sphere(radius, turn, Fineness::Scaled(rings, segments, turn, minRings));
    });
}

std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments) {
    return PartDetail::Make(
        [=](const Fineness& f) { return mf::Cylinder(radius, height, f.Turn(radius, segments, MIN_TURN)); });
}

std::shared_ptr<engine::Mesh> Cone(float radius, float height, int segments) {
    return PartDetail::Make(
        [=](const Fineness& f) { return mf::Cone(radius, height, f.Turn(radius, segments, MIN_TURN)); });
}

std::shared_ptr<engine::Mesh> Capsule(float radius, float height, int segments, int rings) {
    return PartDetail::Make([=](const Fineness& f) {
        int turn = f.Turn(radius, segments, MIN_TURN);
        return mf::Capsule(radius, height, turn, Fineness::Scaled(rings, segments, turn, MIN_CAPSULE_RINGS));
    });
}

std::shared_ptr<engine::Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
    return PartDetail::Make([=](const Fineness& f) {
        // Measured at the outer rim, the widest circle, so the narrower ones stay within the
        // tolerance too.
        return mf::Torus(majorRadius, minorRadius, f.Turn(majorRadius + minorRadius, segments, MIN_TURN),
                         f.Turn(minorRadius, sides, MIN_SIDES));
    });
}

}  // namespace RoundParts
