// Shared pieces of the food themes: colours that stay put when a pack turns its hues, the
// group's poses and placing helpers, the few part meshes the kit lacks (tubes with a radius per
// point, lumpy balls) and one function per theme. Only the Food*.cpp design files include this.
#pragma once

#include "game/content/objects/designs/DesignKit.h"

namespace Designs::FoodParts {

inline constexpr Color CREAM{1.0f, 0.97f, 0.9f};
inline constexpr Color INK{0.1f, 0.07f, 0.08f};
inline constexpr Color LEAF{0.32f, 0.74f, 0.22f};
inline constexpr Color STEM{0.46f, 0.3f, 0.14f};
inline constexpr Color WOOD{0.88f, 0.7f, 0.44f};
inline constexpr Color SILVER{0.8f, 0.82f, 0.86f};
inline constexpr Color GLASS{0.82f, 0.93f, 1.0f};
inline constexpr Color CHERRY{0.9f, 0.08f, 0.15f};

// A point at `radius` from the y axis, `degrees` round from +z towards +x, at height `y`.
Vector3 Around(float degrees, float radius, float y);
// The turn taking a part's +y to `up` and its +z as near to `forward` as it can go.
Quaternion FromAxes(Vector3 up, Vector3 forward);
// A placement from a turn given as a quaternion, for turns that Euler angles do not compose.
Placement Turned(Vector3 position, Quaternion turn, Vector3 scale = Vector3::One());

// Designs drawn upright with their top at +y lie down with their top towards +x and their front
// (+z) up: long things come to rest on their side, and are seen that way in a heap.
Pose Lying();

// An ellipsoid with the given radii.
void AddEllipsoid(const PosedModel& model, Vector3 centre, Vector3 radii, Color color, bool fixedColor = false,
                  int segments = 16, int rings = 10);
// A flat leaf whose stalk end sits at `base` and whose tip points along `direction`, its face
// turned towards `facing` (by default towards the vertical plane through `direction`).
void AddLeaf(const PosedModel& model, Vector3 base, Vector3 direction, float length, float width, Color color,
             Vector3 facing = Vector3::Zero(), bool fixedColor = true);
// A dark bead eye with a small highlight.
void AddBeadEye(const PosedModel& model, Vector3 position, float radius, Vector3 facing);

// A round tube along `path`, with one radius per point (or one for all), closed at both ends.
MeshPtr Tube(const Path& path, const std::vector<float>& radii, int sides = 12);
// `count` points spread evenly by length along `path`.
Path Resample(const Path& path, int count);
// A line wound round `path` at `radius`, `turns` times over its length, starting `phase` degrees round.
Path Wound(const Path& path, float radius, float turns, float phase);
// Points on a circular arc in the x-z plane (or x-y with `upright`), angles in degrees.
Path Arc(Vector3 centre, float radius, float fromDegrees, float toDegrees, int steps, bool upright = false);

// A smooth lumpy ball of radius about 0.5; `seed` picks the lumps.
MeshPtr Lumpy(float bumpiness, float seed, int segments = 16, int rings = 10);

// A pie-slice outline: the centre and an arc between two angles (degrees, 0 along +x).
Outline SectorOutline(float radius, float fromDegrees, float toDegrees, int steps = 12);
// A convex polygon with its corners rounded off.
Outline RoundedPolygon(const Outline& corners, float radius, int cornerSteps = 5);
// Every point of `outline` scaled about the origin.
Outline ScaledOutline(Outline outline, float sx, float sy);

ThemeDesign FruitTheme();
ThemeDesign VegetablesTheme();
ThemeDesign SweetsTheme();
ThemeDesign BakeryTheme();
ThemeDesign DrinksTheme();
ThemeDesign SnacksTheme();

}  // namespace Designs::FoodParts
