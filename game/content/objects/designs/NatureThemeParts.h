// Shared pieces of the nature themes: the parts several creatures, plants and stones reuse,
// and one function per theme. Only the Nature*.cpp design files include this.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/content/objects/KindDesign.h"
#include "game/content/objects/ObjectModel.h"

namespace engine {
class Mesh;
}

namespace Designs::NatureParts {

inline constexpr engine::Color EYE_WHITE{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color INK{0.08f, 0.07f, 0.12f};
inline constexpr engine::Color BLUSH{1.0f, 0.55f, 0.62f};

// A turn of a whole design: designs drawn upright can lie in the pose that reads best from above.
struct Pose {
    engine::Quaternion turn = engine::Quaternion::Identity();

    engine::Vector3 operator()(engine::Vector3 point) const { return turn * point; }
    // A part's own Euler angles followed by the pose's turn.
    engine::Vector3 Angles(engine::Vector3 euler) const {
        return (turn * engine::Quaternion::Euler(euler)).EulerAngles();
    }
    Placement Place(engine::Vector3 position, engine::Vector3 euler = engine::Vector3::Zero(),
                    engine::Vector3 scale = engine::Vector3::One()) const {
        return {turn * position, Angles(euler), scale};
    }
};

// A design drawn standing with its face at +z, leant back by `degrees` (90 lies it on its back)
// with its head towards +z, so from above a figure shows its face and its outline.
Pose TippedBack(float degrees);

// Euler angles that turn a part's +y axis towards `direction`.
engine::Vector3 AimY(engine::Vector3 direction);

// A cartoon eye: a white ball with a dark pupil looking along `facing` and a small highlight.
void AddEye(ObjectModel& model, engine::Vector3 position, float radius, engine::Vector3 facing);
// A plain dark bead eye, for small creatures where a white would read as clutter.
void AddBeadEye(ObjectModel& model, engine::Vector3 position, float radius);

// A capsule whose axis runs from `from` to `to`: legs, tentacles, antennae, tails.
void AddLimb(ObjectModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
             bool fixedColor = false, int segments = 10);
// The same with a flat-ended cylinder: stems, sticks, handles.
void AddRod(ObjectModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
            bool fixedColor = false, int segments = 12);

// One ring of a faceted solid: the outline scaled by `scale` at height `y`, optionally taken at
// the midpoints of the outline's edges so neighbouring rings meet in triangular facets.
struct FacetRing {
    float scale = 1.0f;
    float y = 0.0f;
    bool midpoints = false;
};

// A smooth round tube along `path` (two points or more) whose radius follows `radii`, one per
// point, with rounded ends: tails, tentacles, curly stalks.
std::shared_ptr<engine::Mesh> Tube(const std::vector<engine::Vector3>& path, const std::vector<float>& radii,
                                   int sides = 12);

// A convex, flat-shaded solid stacked from rings of one outline (in x-z), bottom to top. A ring
// of scale 0 is a point; the first and last rings otherwise get flat caps. Cut gems, crystals.
std::shared_ptr<engine::Mesh> Faceted(const std::vector<engine::Vector2>& outline, const std::vector<FacetRing>& rings);

// A flat-shaded lumpy ball of radius about 0.5 (rocks, nuggets); `seed` picks the lumps. With
// `half` only the lower half is made, closed by a flat face at y = 0. Fewer segments and rings
// make it craggier.
std::shared_ptr<engine::Mesh> Lumpy(float bumpiness, float seed, bool half = false, int segments = 9, int rings = 6);

// A point on the surface of an ellipsoid and the way the surface faces there; elevation 0 is
// the equator, azimuth 0 is +z and 90 is +x. Spots, plates and spikes sit on bodies with it.
struct SurfacePoint {
    engine::Vector3 position;
    engine::Vector3 normal;
};
SurfacePoint OnEllipsoid(engine::Vector3 centre, engine::Vector3 radii, float elevationDegrees, float azimuthDegrees);

// `count` directions spread evenly over the unit sphere, from -y to +y.
std::vector<engine::Vector3> SpreadDirections(int count);

// A lathe profile following the upper half of an ellipse of radius `radius` and height
// `height`, from the rim at y = 0 to the pole: domes, shells, backs of beetles.
std::vector<engine::Vector2> DomeProfile(float radius, float height, int steps = 8);

ThemeDesign SeaLifeTheme();
ThemeDesign GardenTheme();
ThemeDesign BugsTheme();
ThemeDesign ForestTheme();
ThemeDesign FarmTheme();
ThemeDesign GemsTheme();

}  // namespace Designs::NatureParts
