// Shared pieces of the food themes: colours that stay put when a pack turns its hues, placing
// helpers, the few part meshes the kit lacks (tubes along a path, lumpy balls) and one function
// per theme. Only the Food*.cpp design files include this.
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

namespace Designs::FoodParts {

inline constexpr engine::Color CREAM{1.0f, 0.97f, 0.9f};
inline constexpr engine::Color INK{0.1f, 0.07f, 0.08f};
inline constexpr engine::Color LEAF{0.32f, 0.74f, 0.22f};
inline constexpr engine::Color STEM{0.46f, 0.3f, 0.14f};
inline constexpr engine::Color WOOD{0.88f, 0.7f, 0.44f};
inline constexpr engine::Color SILVER{0.8f, 0.82f, 0.86f};
inline constexpr engine::Color GLASS{0.82f, 0.93f, 1.0f};
inline constexpr engine::Color CHERRY{0.9f, 0.08f, 0.15f};

// Euler angles that turn a part's +y axis towards `direction`.
engine::Vector3 AimY(engine::Vector3 direction);
// A point at `radius` from the y axis, `degrees` round from +z towards +x, at height `y`.
engine::Vector3 Around(float degrees, float radius, float y);
// The radius of a lathe profile ((radius, y) bottom to top) at height `y`.
float ProfileRadius(const std::vector<engine::Vector2>& profile, float y);
// The turn taking a part's +y to `up` and its +z as near to `forward` as it can go.
engine::Quaternion FromAxes(engine::Vector3 up, engine::Vector3 forward);
// A placement from a turn given as a quaternion, for turns that Euler angles do not compose.
Placement Turned(engine::Vector3 position, engine::Quaternion turn, engine::Vector3 scale = engine::Vector3::One());

// A turn applied to a whole group of parts, so a design drawn upright can lie or lean.
struct Pose {
    engine::Quaternion turn = engine::Quaternion::Identity();

    Placement Place(engine::Vector3 position, engine::Vector3 euler = engine::Vector3::Zero(),
                    engine::Vector3 scale = engine::Vector3::One()) const;
};

// Designs drawn upright with their top at +y lie down with their top towards +x and their front
// (+z) up: long things come to rest on their side, and are seen that way in a heap.
Pose Lying();
// Designs drawn with their face at +z lean back by `degrees` (90: lying on their back), keeping
// their top towards +z, so from above the face shows.
Pose LeantBack(float degrees);

// An ObjectModel seen through a pose: every part added is turned and moved with the whole.
class PosedModel {
public:
    explicit PosedModel(ObjectModel& model, Pose pose = {}) : model_(model), pose_(pose) {}

    PosedModel& Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, engine::Color color,
                    bool fixedColor = false);

private:
    ObjectModel& model_;
    Pose pose_;
};

// An ellipsoid with the given radii.
void AddBall(PosedModel& model, engine::Vector3 centre, engine::Vector3 radii, engine::Color color,
             bool fixedColor = false, int segments = 16, int rings = 10);
// A flat-ended cylinder from `from` to `to`: stems, sticks, straws.
void AddRod(PosedModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
            bool fixedColor = false, int segments = 12);
// A capsule from `from` to `to`: limbs, drips, sausages.
void AddLimb(PosedModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
             bool fixedColor = false, int segments = 12);
// A flat leaf whose stalk end sits at `base` and whose tip points along `direction`, its face
// turned towards `facing` (by default towards the vertical plane through `direction`).
void AddLeaf(PosedModel& model, engine::Vector3 base, engine::Vector3 direction, float length, float width,
             engine::Color color, engine::Vector3 facing = engine::Vector3::Zero(), bool fixedColor = true);
// A dark bead eye with a small highlight.
void AddEye(PosedModel& model, engine::Vector3 position, float radius, engine::Vector3 facing);

// A round tube along `path`, with one radius per point (or one for all), closed at both ends.
std::shared_ptr<engine::Mesh> Tube(const std::vector<engine::Vector3>& path, const std::vector<float>& radii,
                                   int sides = 12);
// Points along a smooth curve through `points` (Catmull-Rom), `steps` per span.
std::vector<engine::Vector3> Smooth(const std::vector<engine::Vector3>& points, int steps);
// `count` points spread evenly by length along `path`.
std::vector<engine::Vector3> Resample(const std::vector<engine::Vector3>& path, int count);
// A line wound round `path` at `radius`, `turns` times over its length, starting `phase` degrees round.
std::vector<engine::Vector3> Wound(const std::vector<engine::Vector3>& path, float radius, float turns, float phase);
// Points on a circular arc in the x-z plane (or x-y with `upright`), angles in degrees.
std::vector<engine::Vector3> Arc(engine::Vector3 centre, float radius, float fromDegrees, float toDegrees, int steps,
                                 bool upright = false);

// A smooth lumpy ball of radius about 0.5; `seed` picks the lumps.
std::shared_ptr<engine::Mesh> Lumpy(float bumpiness, float seed, int segments = 16, int rings = 10);

// A pie-slice outline: the centre and an arc between two angles (degrees, 0 along +x).
std::vector<engine::Vector2> SectorOutline(float radius, float fromDegrees, float toDegrees, int steps = 12);
// A convex polygon with its corners rounded off.
std::vector<engine::Vector2> RoundedPolygon(const std::vector<engine::Vector2>& corners, float radius, int cornerSteps = 5);
// Every point of `outline` scaled about the origin.
std::vector<engine::Vector2> ScaledOutline(std::vector<engine::Vector2> outline, float sx, float sy);

ThemeDesign FruitTheme();
ThemeDesign VegetablesTheme();
ThemeDesign SweetsTheme();
ThemeDesign BakeryTheme();
ThemeDesign DrinksTheme();
ThemeDesign SnacksTheme();

}  // namespace Designs::FoodParts
