// The kit every design group builds with: the names designs are written in, poses that lay a
// kind the way it rests in a heap, a model seen through a pose, round parts placed along an
// axis, cartoon eyes, tapered tubes and the paths they follow, and a few outlines, profiles and
// mesh pieces. Where groups draw a part in different detail, the kit takes the detail as an
// argument and each group passes its own. Only the design files include this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFactory.h"
#include "game/content/objects/KindDesign.h"
#include "game/content/objects/ModelParts.h"
#include "game/content/objects/ObjectModel.h"
#include "game/content/objects/RoundParts.h"

namespace Designs {

namespace mf = RoundParts;
namespace mp = ModelParts;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using Outline = std::vector<Vector2>;
using Path = std::vector<Vector3>;

inline constexpr float PI = 3.14159265f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;
// Turns an x-y outline (an extrusion, a pillow) to lie face up, its +y running along +z.
inline constexpr Vector3 FLAT{90.0f, 0.0f, 0.0f};

// Degrees to radians as degrees * PI / 180 (which rounds apart from degrees * DEG2RAD).
constexpr float Rad(float degrees) { return degrees * PI / 180.0f; }
// A hump over t in [0, 1], zero at both ends. Float sin(PI) is a hair below zero, and the
// fractional powers this often feeds turn that into NaN, hence the clamp.
float Hump(float t);

// A unit vector at right angles to `v`: across from +y, or from `fallback` when `v` runs
// nearly along y.
Vector3 Perpendicular(Vector3 v, Vector3 fallback);
// Euler angles that turn a part's +y towards `direction`: tipped over, then turned round y, so
// the part's own x stays level.
Vector3 AimY(Vector3 direction);
using AimFunction = Vector3 (*)(Vector3 direction);
// The turn taking the unit axes to the orthonormal axes `x`, `y`, `z`.
Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z);

// A turn for a whole design: one drawn upright can lie in the pose that reads best from above.
struct Pose {
    Quaternion turn = Quaternion::Identity();

    Vector3 operator()(Vector3 point) const { return turn * point; }
    // A part's own Euler angles followed by the pose's turn.
    Vector3 Angles(Vector3 euler) const { return (turn * Quaternion::Euler(euler)).EulerAngles(); }
    Placement Place(Vector3 position, Vector3 euler = Vector3::Zero(), Vector3 scale = Vector3::One()) const {
        return {turn * position, Angles(euler), scale};
    }
};

// The identity pose. A model posed with it still sends every part's angles through the turn,
// which rounds them a little unlike a model with no pose at all.
Pose Upright();
// A design drawn standing with its face at +z, leant back by `degrees` (90 lies it on its back)
// with its top towards +z, so from above it shows its face and its outline.
Pose TippedBack(float degrees);

// An ObjectModel seen through a pose: parts added through it are turned, then moved by an
// offset, so a kind can be designed upright and laid the way it rests in a heap, and a
// sub-assembly (a lid, one of a pair) can be built in its own frame. Scale stays in the part's
// own frame. A copy adds to the same model.
class PosedModel {
public:
    // No pose: parts go in as given. Not explicit, so every helper taking a PosedModel takes a
    // bare ObjectModel as well.
    PosedModel(ObjectModel& model) : model_(model) {}
    PosedModel(ObjectModel& model, Pose pose) : model_(model), pose_(pose), posed_(true) {}
    PosedModel(ObjectModel& model, Vector3 poseDegrees, Vector3 offset = Vector3::Zero());
    // A frame inside `parent`: turned by `poseDegrees` about `offset`, both in the parent's frame.
    PosedModel(const PosedModel& parent, Vector3 poseDegrees, Vector3 offset);

    void Add(const MeshPtr& mesh, const Placement& placement, Color color, bool fixedColor = false) const;
    // Where a point of this frame lands in the model.
    Vector3 Turn(Vector3 point) const;

private:
    ObjectModel& model_;
    Pose pose_;
    Vector3 offset_ = Vector3::Zero();
    bool posed_ = false;
};

// A flat-ended cylinder whose axis runs from `from` to `to`: stems, sticks, axles.
void AddRod(const PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor = false,
            int segments = 12, AimFunction aim = AimY);
// The same with round ends: limbs, grips, bars.
void AddLimb(const PosedModel& model, Vector3 from, Vector3 to, float radius, Color color, bool fixedColor = false,
             int segments = 12, int rings = 4, AimFunction aim = AimY);
void AddBall(const PosedModel& model, Vector3 centre, float radius, Color color, bool fixedColor = false,
             int segments = 14);

// How a group draws its cartoon eyes: a white ball, a dark pupil set into it along the facing
// and a small glint up and to one side, as if lit from the top left.
struct EyeLook {
    Color white;
    Color pupil;
    int whiteSegments = 14;
    int whiteRings = 9;
    // The pupil's radius, and how far out along the facing it sits, in eye radii.
    float pupilSize = 0.6f;
    float pupilDepth = 0.5f;
    int pupilSegments = 10;
    int pupilRings = 7;
    // What the glint's sideways is taken from when the eye looks nearly straight up or down.
    Vector3 upwardFallback = Vector3::Right();
};
void AddEye(const PosedModel& model, Vector3 position, float radius, Vector3 facing, const EyeLook& look);

// Where a point on a surface lies and the way the surface faces there.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

using ModelParts::MeshBuilder;

// A round tube through `points` (at least two distinct ones; repeated neighbours, as where two
// paths join, count once), its radius eased from `startRadius` to `endRadius` by length; flat
// caps close both ends. Handles, wires, bent brass.
MeshPtr Tube(const Path& points, float startRadius, float endRadius, int sides = 12);
// `steps + 1` points on a circular arc around `centre` in the plane of the unit axes `u`, `v`,
// from angle `fromDegrees` to `toDegrees` (0 along u, 90 along v); `radians` turns the angles.
Path ArcPath(Vector3 centre, float radius, Vector3 u, Vector3 v, float fromDegrees, float toDegrees, int steps,
             float (*radians)(float degrees) = Rad);
// `steps + 1` points on the quadratic curve from `a` towards `control` and on to `b`.
Path Bezier(Vector3 a, Vector3 control, Vector3 b, int steps);
// Points along a smooth curve through `points` (Catmull-Rom), `steps` per span.
Path Smooth(const Path& points, int steps);

using ModelParts::SignedArea;
// An outline in x-y mirrored about x = 0: `half` runs over the right side from the bottom of the
// axis to its top, and the result is the whole closed outline; points on the axis count once.
Outline Mirrored(const Outline& half);
// A lathe profile along a quarter ellipse from the rim (radius, y = base) up to the pole.
Outline DomeProfile(float radius, float height, float base = 0.0f, int steps = 8);
// The radius of a lathe profile ((radius, y) bottom to top) at height `y`, 0 where it has none.
float ProfileRadius(const Outline& profile, float y);
// The point at height `y` on the surface a lathe sweeps from `profile`, `azimuth` degrees round
// from +z towards +x, and the way the surface faces there.
SurfacePoint OnProfile(const Outline& profile, float y, float azimuth);

// The rounded side of a pillow (a slab whose edge bulges out and rounds into its faces): rings
// of half an ellipse, from the face at z = -depth / 2 round to the one at +depth / 2, pushed out
// from each point of the counter-clockwise `outline` along `outward` by up to `bulge`.
void AppendPillowSide(MeshBuilder& mesh, const Outline& outline, const std::vector<Vector2>& outward, float depth,
                      float bulge, int steps);

}  // namespace Designs
