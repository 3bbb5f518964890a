// Shared pieces of the nature themes: the group's eye colours, the parts several creatures,
// plants and stones reuse, and one function per theme. Only the Nature*.cpp design files
// include this.
#pragma once

#include "game/content/objects/designs/DesignKit.h"

namespace Designs::NatureParts {

inline constexpr Color EYE_WHITE{1.0f, 1.0f, 1.0f};
inline constexpr Color INK{0.08f, 0.07f, 0.12f};
inline constexpr Color BLUSH{1.0f, 0.55f, 0.62f};

inline constexpr EyeLook EYE{EYE_WHITE, INK, 14, 9, 0.62f, 0.48f, 10, 7, Vector3::Forward()};
// Creatures' limbs are a little coarser than the kit's: fewer segments, three rings.
inline constexpr int LIMB_SEGMENTS = 10;
inline constexpr int LIMB_RINGS = 3;

// A plain dark bead eye, for small creatures where a white would read as clutter.
void AddBeadEye(const PosedModel& model, Vector3 position, float radius);

// One ring of a faceted solid: the outline scaled by `scale` at height `y`, optionally taken at
// the midpoints of the outline's edges so neighbouring rings meet in triangular facets.
struct FacetRing {
    float scale = 1.0f;
    float y = 0.0f;
    bool midpoints = false;
};

// A smooth round tube along `path` (two points or more) whose radius follows `radii`, one per
// point, with rounded ends: tails, tentacles, curly stalks.
MeshPtr Tube(const Path& path, const std::vector<float>& radii, int sides = 12);

// A convex, flat-shaded solid stacked from rings of one outline (in x-z), bottom to top. A ring
// of scale 0 is a point; the first and last rings otherwise get flat caps. Cut gems, crystals.
MeshPtr Faceted(const Outline& outline, const std::vector<FacetRing>& rings);

// A flat-shaded lumpy ball of radius about 0.5 (rocks, nuggets); `seed` picks the lumps. With
// `half` only the lower half is made, closed by a flat face at y = 0. Fewer segments and rings
// make it craggier.
MeshPtr Lumpy(float bumpiness, float seed, bool half = false, int segments = 9, int rings = 6);

// A point on the surface of an ellipsoid; elevation 0 is the equator, azimuth 0 is +z and 90 is
// +x. Spots, plates and spikes sit on bodies with it.
SurfacePoint OnEllipsoid(Vector3 centre, Vector3 radii, float elevationDegrees, float azimuthDegrees);

// `count` directions spread evenly over the unit sphere, from -y to +y.
std::vector<Vector3> SpreadDirections(int count);

ThemeDesign SeaLifeTheme();
ThemeDesign GardenTheme();
ThemeDesign BugsTheme();
ThemeDesign ForestTheme();
ThemeDesign FarmTheme();
ThemeDesign GemsTheme();

}  // namespace Designs::NatureParts
