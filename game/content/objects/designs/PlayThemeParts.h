// Shared pieces of the play themes (toys, sports, music, board games, party, school and office):
// a model that turns every part by one overall pose, rods, tubes and eyes, and one function per
// theme. Only the Play*.cpp design files include this.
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

namespace Designs::PlayParts {

inline constexpr float PI = 3.14159265f;

inline constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f};
inline constexpr engine::Color CREAM{1.0f, 0.93f, 0.8f};
inline constexpr engine::Color INK{0.09f, 0.08f, 0.13f};
inline constexpr engine::Color CHARCOAL{0.22f, 0.23f, 0.28f};
inline constexpr engine::Color SILVER{0.78f, 0.8f, 0.86f};
inline constexpr engine::Color GOLD{1.0f, 0.78f, 0.22f};
inline constexpr engine::Color WOOD{0.78f, 0.52f, 0.28f};
inline constexpr engine::Color BLUSH{1.0f, 0.58f, 0.64f};

// Parts added through this are first turned by one overall rotation and then moved by `offset`,
// so a kind can be designed upright and laid the way it rests in a heap, and a sub-assembly (a
// lid, one of a pair) can be built in its own frame.
class PosedModel {
public:
    explicit PosedModel(ObjectModel& model, engine::Vector3 poseDegrees = engine::Vector3::Zero(),
                        engine::Vector3 offset = engine::Vector3::Zero());
    // A frame inside `parent`: turned by `poseDegrees` about `offset`, both in the parent's frame.
    PosedModel(const PosedModel& parent, engine::Vector3 poseDegrees, engine::Vector3 offset);

    PosedModel& Add(const std::shared_ptr<engine::Mesh>& mesh, const Placement& placement, engine::Color color,
                    bool fixedColor = false);
    // Where a point of this frame lands in the model.
    engine::Vector3 Turn(engine::Vector3 point) const;

private:
    ObjectModel& model_;
    engine::Quaternion pose_;
    engine::Vector3 offset_;
};

// Poses for PosedModel. Kinds are designed standing, top +y and front +z; a heap shows them from
// above, so each lies the way it would rest with its most telling side up. OnBack tips the front
// up by `lean` degrees with the top pointing away (+z); OnSide tips the top over towards +x.
constexpr engine::Vector3 OnBack(float lean) { return {-lean, 180.0f, 0.0f}; }
constexpr engine::Vector3 OnSide(float lean) { return {0.0f, 0.0f, -lean}; }

// Euler angles that turn a part's +y axis towards `direction`.
engine::Vector3 AimY(engine::Vector3 direction);

// A flat-ended cylinder whose axis runs from `from` to `to`: sticks, handles, pins.
void AddRod(PosedModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
            bool fixedColor = false, int segments = 12);
// The same with round ends: limbs, grips, bars.
void AddLimb(PosedModel& model, engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color,
             bool fixedColor = false, int segments = 12);
void AddBall(PosedModel& model, engine::Vector3 centre, float radius, engine::Color color, bool fixedColor = false,
             int segments = 14);
// A cartoon eye: white ball, dark pupil looking along `facing`, a small highlight.
void AddEye(PosedModel& model, engine::Vector3 position, float radius, engine::Vector3 facing);

// A round tube swept along `points` (at least two distinct ones), its radius eased from `startRadius`
// to `endRadius`; flat caps close both ends. Handles, strings, bent brass.
std::shared_ptr<engine::Mesh> Tube(const std::vector<engine::Vector3>& points, float startRadius, float endRadius,
                                   int sides = 10);
// `steps + 1` points on a circular arc around `centre` in the plane of the unit axes `u`, `v`,
// from angle `fromDegrees` to `toDegrees` (0 along u, 90 along v).
std::vector<engine::Vector3> ArcPath(engine::Vector3 centre, float radius, engine::Vector3 u, engine::Vector3 v,
                                     float fromDegrees, float toDegrees, int steps);

// An outline in x-y mirrored about x = 0: `half` runs over the right side from the bottom of the
// axis to its top, and the result is the whole closed outline, counter-clockwise.
std::vector<engine::Vector2> MirroredOutline(const std::vector<engine::Vector2>& half);

// A lathe profile following a quarter ellipse from the rim (radius, y = base) up to the pole.
std::vector<engine::Vector2> DomeProfile(float radius, float height, float base = 0.0f, int steps = 8);

ThemeDesign ToysTheme();
ThemeDesign SportsTheme();
ThemeDesign MusicTheme();
ThemeDesign GamesTheme();
ThemeDesign PartyTheme();
ThemeDesign OfficeTheme();

}  // namespace Designs::PlayParts
