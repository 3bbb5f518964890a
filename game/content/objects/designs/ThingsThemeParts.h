// Shared pieces of the things themes (tools, kitchen, vehicles, space, clothing, fantasy): a model
// that lays every part by one overall pose, rods, tubes, soft slabs and eyes, and one function per
// theme. Only the Things*.cpp design files include this.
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

namespace Designs::ThingsParts {

using MeshPtr = std::shared_ptr<engine::Mesh>;
using Outline = std::vector<engine::Vector2>;
using Path = std::vector<engine::Vector3>;

inline constexpr float PI = 3.14159265f;
// Turns an x-y outline (Extrude, Pillow) to lie face up, its +y running along +z.
inline constexpr engine::Vector3 FLAT{90.0f, 0.0f, 0.0f};

// Material colours: most parts in them keep their colour when a pack turns the hues.
inline constexpr engine::Color WHITE{0.98f, 0.98f, 0.96f};
inline constexpr engine::Color INK{0.12f, 0.11f, 0.16f};
inline constexpr engine::Color RUBBER{0.25f, 0.26f, 0.3f};
inline constexpr engine::Color STEEL{0.72f, 0.75f, 0.8f};
inline constexpr engine::Color DARK_STEEL{0.48f, 0.51f, 0.57f};
inline constexpr engine::Color GOLD{1.0f, 0.78f, 0.2f};
inline constexpr engine::Color WOOD{0.78f, 0.51f, 0.27f};
inline constexpr engine::Color DARK_WOOD{0.52f, 0.32f, 0.16f};
inline constexpr engine::Color GLASS{0.7f, 0.9f, 1.0f};

// Parts added through this are first turned by one overall rotation, so a kind can be designed
// upright and then laid the way it rests in a heap, showing its best side to a camera above.
class TurnedModel {
public:
    explicit TurnedModel(ObjectModel& model, engine::Vector3 poseDegrees = engine::Vector3::Zero());

    TurnedModel& Add(const MeshPtr& mesh, const Placement& placement, engine::Color color, bool fixedColor = false);

private:
    ObjectModel& model_;
    engine::Quaternion pose_;
};

float Rad(float degrees);
// A pose for kinds designed upright with their front towards +z: rolled by `roll` about z, turned
// to show that front to the viewer's side (-z) and `yaw` further about y, then leant back by
// `tilt` so a camera from above and in front sees the front and the top, top pointing away.
engine::Vector3 Facing(float tilt, float yaw = 0.0f, float roll = 0.0f);
// Euler angles that turn a part's +y axis to `direction`.
engine::Vector3 AimY(engine::Vector3 direction);

// A flat-ended cylinder whose axis runs from `from` to `to`: shafts, axles, legs.
void AddRod(TurnedModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
            bool fixedColor = false, int segments = 14);
// The same with round ends: grips, bars, antennae.
void AddLimb(TurnedModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
             bool fixedColor = false, int segments = 14);
void AddBall(TurnedModel& model, engine::Vector3 centre, float radius, engine::Color color, bool fixedColor = false,
             int segments = 16);
// A cartoon eye: white ball, dark pupil looking along `facing`, a small glint.
void AddEye(TurnedModel& model, engine::Vector3 position, float radius, engine::Vector3 facing);
// A wheel turning about z, for vehicles that drive along x: dark tyre and a coloured hub.
void AddWheel(TurnedModel& model, engine::Vector3 centre, float radius, float width, engine::Color hub,
              bool fixedHub = true);

// A round tube through `path` (at least two points), its radius eased from `startRadius` to
// `endRadius`; flat caps close both ends. Handles, wires, bent straps.
MeshPtr Tube(const Path& path, float startRadius, float endRadius, int sides = 12);
// `steps + 1` points on a circular arc around `centre` in the plane of the unit axes `u`, `v`,
// from angle `fromDegrees` to `toDegrees` (0 along u, 90 along v).
Path ArcPath(engine::Vector3 centre, float radius, engine::Vector3 u, engine::Vector3 v, float fromDegrees,
             float toDegrees, int steps);
// `steps + 1` points on the quadratic curve from `a` towards `control` and on to `b`.
Path Bezier(engine::Vector3 a, engine::Vector3 control, engine::Vector3 b, int steps);

// An x-y outline (either winding, no self crossings) extruded over `depth` along z, its sides
// bulging out by `bulge` and rounding into the flat faces: a soft, toy-like slab.
MeshPtr Pillow(const Outline& outline, float depth, float bulge, int steps = 3);

// An outline in x-y mirrored about x = 0: `half` runs over the right side from the bottom of the
// axis to its top; the result is the whole closed outline.
Outline Mirrored(const Outline& half);
// A lathe profile along a quarter ellipse from the rim (radius, y = base) up to the pole.
Outline DomeProfile(float radius, float height, float base = 0.0f, int steps = 8);

ThemeDesign ToolsTheme();
ThemeDesign KitchenTheme();
ThemeDesign VehiclesTheme();
ThemeDesign SpaceTheme();
ThemeDesign ClothingTheme();
ThemeDesign FantasyTheme();

}  // namespace Designs::ThingsParts
