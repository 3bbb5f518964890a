/*
 * Builds the eight forest models by stacking simple coloured meshes into an ObjectModel.
 * ForestTheme is the one way in: it hands out a table of builder functions, and each builder fills
 * the model it is given and keeps nothing between calls. Most builders shape their object upright
 * with y as height, then pass every part through one Pose that lays the whole thing down. Points
 * and directions go through the pose as pose(...), while mesh transforms go through pose.Place, so
 * a part added without it would stay behind in the upright frame. Log, Hedgehog and BirdNest use
 * no pose.
 */
#include <cmath>

#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs::NatureParts {
namespace {

// Some colours serve more than one model or part: CAP also paints the ridges of the log, and
// OWL_BELLY the discs round the owl's eyes. EYE and BLUSH are not declared here but come in
// through the shared header.
constexpr Color NUT{0.9f, 0.58f, 0.22f};
constexpr Color CAP{0.56f, 0.34f, 0.16f};
constexpr Color STALK{0.42f, 0.26f, 0.12f};
constexpr Color CONE_CORE{0.46f, 0.24f, 0.12f};
constexpr Color CONE_SCALE{0.72f, 0.4f, 0.2f};
constexpr Color BARK{0.58f, 0.36f, 0.2f};
constexpr Color HEARTWOOD{0.96f, 0.8f, 0.55f};
constexpr Color GROWTH_RING{0.78f, 0.56f, 0.32f};
constexpr Color MOSS{0.4f, 0.78f, 0.28f};
constexpr Color OWL{0.58f, 0.42f, 0.86f};
constexpr Color OWL_WING{0.44f, 0.3f, 0.72f};
constexpr Color OWL_BELLY{0.88f, 0.8f, 1.0f};
constexpr Color BEAK{1.0f, 0.66f, 0.16f};
constexpr Color QUILLS{0.52f, 0.32f, 0.18f};
constexpr Color HEDGEHOG_FACE{0.98f, 0.82f, 0.62f};
constexpr Color NEST{0.78f, 0.58f, 0.3f};
constexpr Color TWIG{0.52f, 0.34f, 0.18f};
constexpr Color EGG_BLUE{0.55f, 0.86f, 1.0f};
constexpr Color STONE{0.64f, 0.64f, 0.68f};
constexpr Color FIREWOOD{0.5f, 0.3f, 0.16f};
constexpr Color FLAME{1.0f, 0.38f, 0.1f};
constexpr Color FLAME_MID{1.0f, 0.62f, 0.12f};
constexpr Color FLAME_CORE{1.0f, 0.9f, 0.3f};
constexpr Color SQUIRREL{0.94f, 0.5f, 0.18f};
constexpr Color CREAM{1.0f, 0.9f, 0.74f};

// Profile points are radius then height. The outline starts at height 0, so scaling a flame
// stretches it upward from its foot: a y scale of 1.45 makes it 0.68 * 1.45, about 0.99 tall.
MeshPtr FlameMesh() {
    return ModelParts::Lathe(
        {{0.0f, 0.0f}, {0.12f, 0.04f}, {0.17f, 0.14f}, {0.15f, 0.27f}, {0.08f, 0.42f}, {0.025f, 0.58f}, {0.0f, 0.68f}},
        16);
}

void Acorn(ObjectModel& m) {
    const Pose pose = TippedBack(90.0f);
    m.Add(ModelParts::Lathe({{0.0f, -0.04f},
                             {0.05f, -0.02f},
                             {0.16f, 0.05f},
                             {0.26f, 0.16f},
                             {0.3f, 0.3f},
                             {0.29f, 0.42f},
                             {0.26f, 0.48f},
                             {0.0f, 0.5f}},
                            28),
          pose.Place({}), NUT);
    // The cap starts at height 0.42 while the nut runs on to 0.5, so the nut's blunt top is hidden
    // inside. At the seam the cap's radius of 0.3 just clears the nut's 0.29; a wider nut would
    // poke through.
    m.Add(ModelParts::Lathe({{0.0f, 0.42f},
                             {0.3f, 0.43f},
                             {0.34f, 0.47f},
                             {0.35f, 0.53f},
                             {0.32f, 0.6f},
                             {0.22f, 0.66f},
                             {0.1f, 0.69f},
                             {0.0f, 0.7f}},
                            28),
          pose.Place({}), CAP);
    // A ring of little bumps gives the cap its woven look.
    for (int i = 0; i < 14; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 14.0f;
        // The bumps sit at radius 0.34 and height 0.53, where the cap is 0.35 wide, so a bump of
        // radius 0.04 stands out by 0.03. Reshaping the cap means moving this ring too.
        m.Add(mf::Sphere(0.04f, 6, 4), pose.Place({0.34f * std::cos(a), 0.53f, 0.34f * std::sin(a)}), CAP);
    }
    // The stalk starts 0.04 below the cap's peak at 0.7, which leaves no gap at the joint.
    AddRod(m, pose({0.0f, 0.66f, 0.0f}), pose({0.04f, 0.82f, 0.0f}), 0.032f, STALK, true, 10);
}

// Lying on its side, as fallen cones do, so the rows of scales show from above.
void Pinecone(ObjectModel& m) {
    const Pose pose = TippedBack(90.0f);
    const std::vector<Vector2> core{{0.0f, 0.0f},  {0.12f, 0.04f}, {0.2f, 0.16f}, {0.23f, 0.34f},
                                    {0.2f, 0.56f}, {0.13f, 0.74f}, {0.0f, 0.84f}};
    m.Add(ModelParts::Lathe(core, 20), pose.Place({}), CONE_CORE);
    // A sphere of radius 0.5 is one unit across, so the scale given to Add reads directly as the
    // part's full size. The same trick is used for the other squashed spheres. This one mesh
    // serves all 44 scales.
    const auto scale = mf::Sphere(0.5f, 8, 4);
    constexpr int ROWS = 6;
    for (int row = 0; row < ROWS; ++row) {
        // Taking the middle of each row keeps scales off the very ends: t runs from 0.083 to
        // 0.917, which puts y between 0.12 and 0.72 on a core 0.84 tall.
        float t = (static_cast<float>(row) + 0.5f) / ROWS;
        float y = 0.06f + 0.72f * t;
        // The power of 0.8 moves the widest row below the middle. The sine peaks at t of about
        // 0.42, giving r = 0.28 at y = 0.36, close to where the core itself is widest.
        float r = 0.08f + 0.2f * std::sin(PI * std::pow(t, 0.8f));
        int count = row == 0 || row == ROWS - 1 ? 6 : 8;
        for (int i = 0; i < count; ++i) {
            // Odd rows are turned by half a step, 22.5 degrees for eight scales, so neighbouring
            // rows of eight interleave. The last row is odd as well and turns its six scales by 30
            // degrees.
            float a =
                2.0f * PI * (static_cast<float>(i) + 0.5f * static_cast<float>(row % 2)) / static_cast<float>(count);
            Vector3 out{std::cos(a), 0.0f, std::sin(a)};
            // Scales lie like shingles: their faces turn up and out, their lips stand off the core.
            Vector3 facing = (out * 0.6f + Vector3::Up() * 0.8f).Normalized();
            // AimY points the mesh's y axis along the facing, and y is the thin side at 0.07, so
            // each scale lies flat against that direction.
            m.Add(scale, pose.Place(out * (r + 0.03f) + Vector3{0.0f, y, 0.0f}, AimY(facing), {0.2f, 0.07f, 0.16f}),
                  CONE_SCALE);
        }
    }
}

void Log(ObjectModel& m) {
    // The quarter turn about z lays the cylinder along x, with its ends at -0.45 and 0.45.
    m.Add(mf::Cylinder(0.28f, 0.9f, 28), {{}, {0.0f, 0.0f, 90.0f}}, BARK);
    for (float s : {-1.0f, 1.0f}) {
        // The pale disc is centred on the cut end, so it stands 0.01 proud of the bark and leaves
        // a bark rim 0.035 wide. The growth rings are centred on its outer face at 0.46 and show
        // as half-sunk ridges.
        m.Add(mf::Cylinder(0.245f, 0.02f, 28), {{s * 0.45f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, HEARTWOOD, true);
        for (float r : {0.08f, 0.16f}) {
            m.Add(mf::Torus(r, 0.012f, 20, 4), {{s * 0.46f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, GROWTH_RING, true);
        }
    }
    // Ridges of bark along the length.
    for (int i = 0; i < 7; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 7.0f + 0.3f;
        Vector3 at{0.0f, 0.28f * std::cos(a), 0.28f * std::sin(a)};
        // Cycles through -0.06, 0 and 0.06 so the ridges don't all begin in line. Even the
        // furthest shifted one ends at 0.36, short of the cut face at 0.45.
        float shift = 0.06f * static_cast<float>(i % 3) - 0.06f;
        AddLimb(m, at + Vector3{-0.3f + shift, 0.0f, 0.0f}, at + Vector3{0.3f + shift, 0.0f, 0.0f}, 0.025f, CAP, false,
                6, LIMB_RINGS);
    }
    const Vector3 branch = Vector3{0.14f, 0.36f, 0.06f};
    // The stub starts about 0.2 from the log's axis, inside the 0.28 radius, so its lower end is
    // buried. The disc below repeats this start point to find the branch's direction; change both
    // together.
    AddRod(m, {0.1f, 0.2f, 0.04f}, branch, 0.075f, BARK, false, 14);
    m.Add(mf::Cylinder(0.065f, 0.02f, 14), {branch, AimY(branch - Vector3{0.1f, 0.2f, 0.04f})}, HEARTWOOD, true);
    m.Add(mf::Sphere(0.5f, 14, 6), {{-0.18f, 0.26f, -0.02f}, {0.0f, 20.0f, 0.0f}, {0.3f, 0.08f, 0.22f}}, MOSS, true);
    for (float s : {-1.0f, 1.0f}) {
        Vector3 dir = Vector3{s * 0.5f, 0.8f, 0.2f}.Normalized();
        // The leaf is placed by its middle, so moving it 0.1 along its direction, half its length,
        // brings its base to the anchor in the moss.
        m.Add(ModelParts::Extrude(ModelParts::LeafOutline(0.2f, 0.11f, 12), 0.03f),
              {Vector3{-0.22f, 0.3f, 0.0f} + dir * 0.1f, AimY(dir)}, MOSS, true);
    }
}

void Owl(ObjectModel& m) {
    const Pose pose = TippedBack(75.0f);
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.22f, 0.02f},
                             {0.3f, 0.12f},
                             {0.33f, 0.3f},
                             {0.31f, 0.46f},
                             {0.27f, 0.58f},
                             {0.18f, 0.67f},
                             {0.0f, 0.7f}},
                            28),
          pose.Place({}), OWL);
    m.Add(mf::Sphere(0.5f, 18, 12), pose.Place({0.0f, 0.22f, 0.14f}, {}, {0.4f, 0.38f, 0.3f}), OWL_BELLY);
    // Here s picks the side. Offsets in x and turns about z both carry it, because a mirrored part
    // needs both signs flipped.
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 16, 8), pose.Place({s * 0.13f, 0.46f, 0.22f}, {}, {0.26f, 0.26f, 0.12f}), OWL_BELLY);
        // Both the position and the gaze go through the pose. The small x in the gaze turns the
        // two eyes slightly apart.
        AddEye(m, pose({s * 0.13f, 0.47f, 0.26f}), 0.085f, pose({s * 0.15f, 0.05f, 1.0f}), EYE);
        m.Add(mf::Cone(0.08f, 0.2f, 12), pose.Place({s * 0.17f, 0.7f, 0.0f}, {0.0f, 0.0f, s * -28.0f}), OWL_WING);
        m.Add(mf::Sphere(0.5f, 14, 8),
              pose.Place({s * 0.3f, 0.28f, -0.02f}, {0.0f, 0.0f, s * 12.0f}, {0.12f, 0.36f, 0.26f}), OWL_WING);
        // Toes of radius 0.035 spaced 0.035 apart overlap by half and read as one foot.
        for (int toe = -1; toe <= 1; ++toe) {
            m.Add(mf::Sphere(0.035f, 8, 5), pose.Place({s * 0.1f + 0.035f * static_cast<float>(toe), 0.02f, 0.24f}),
                  BEAK, true);
        }
    }
    m.Add(mf::Cone(0.05f, 0.12f, 10), pose.Place({0.0f, 0.37f, 0.3f}, {150.0f, 0.0f, 0.0f}), BEAK, true);
}

void Hedgehog(ObjectModel& m) {
    const Vector3 centre{0.0f, 0.24f, -0.06f};
    const Vector3 radii{0.31f, 0.23f, 0.36f};
    // The radii are doubled because the sphere is already half a unit in radius. The quills below
    // use the same centre and radii, so they follow the body if it is resized.
    m.Add(mf::Sphere(0.5f, 20, 12), {centre, {}, radii * 2.0f}, QUILLS);
    m.Add(mf::Sphere(0.5f, 18, 12), {{0.0f, 0.2f, 0.22f}, {}, {0.4f, 0.34f, 0.38f}}, HEDGEHOG_FACE);
    m.Add(mf::Sphere(0.5f, 14, 10), {{0.0f, 0.17f, 0.42f}, {}, {0.16f, 0.14f, 0.2f}}, HEDGEHOG_FACE);
    // A bead eye doubles as the nose, set at z = 0.52 exactly where the snout ends.
    AddBeadEye(m, {0.0f, 0.18f, 0.52f}, 0.04f);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, {s * 0.09f, 0.28f, 0.36f}, 0.05f, {s * 0.3f, 0.4f, 1.0f}, EYE);
        m.Add(mf::Sphere(0.045f, 10, 6), {{s * 0.14f, 0.37f, 0.24f}}, HEDGEHOG_FACE);
        m.Add(mf::Sphere(0.04f, 8, 5), {{s * 0.13f, 0.18f, 0.38f}}, BLUSH, true);
        for (float z : {0.16f, -0.22f}) {
            m.Add(mf::Sphere(0.5f, 8, 5), {{s * 0.16f, 0.04f, z}, {}, {0.1f, 0.08f, 0.13f}}, HEDGEHOG_FACE);
        }
    }
    const auto quill = mf::Cone(0.05f, 0.18f, 6);
    for (Vector3 d : SpreadDirections(64)) {
        // Quills cover the back and sides, leaving the face and belly bare.
        if (d.y < -0.15f || d.z > 0.35f) continue;
        // Stretching a unit direction by the radii lands it on the body's surface. Straight up
        // gives (0, 0.47, -0.06).
        Vector3 at = centre + Vector3::Scale(d, radii);
        // Bends the quill backward: straight up becomes about (0, 0.86, -0.50), a lean of 30
        // degrees. The added vector is shorter than a unit direction, so the sum can't vanish
        // before it is normalized.
        Vector3 sweep = (d + Vector3{0.0f, 0.2f, -0.7f}).Normalized();
        // The cone is centred on its length of 0.18, so a shift of 0.05 leaves 0.04 of its base
        // under the skin and 0.14 showing.
        m.Add(quill, {at + sweep * 0.05f, AimY(sweep)}, QUILLS);
    }
}

void BirdNest(ObjectModel& m) {
    m.Add(mf::Torus(0.33f, 0.14f, 28, 10), {{0.0f, 0.14f, 0.0f}, {}, {1.0f, 0.9f, 1.0f}}, NEST);
    // A flattened sphere fills the hole in the torus. Its radius of 0.36 reaches past the hole's
    // 0.19, so no gap shows round the floor.
    m.Add(mf::Sphere(0.5f, 20, 8), {{0.0f, 0.06f, 0.0f}, {}, {0.72f, 0.18f, 0.72f}}, NEST);
    for (int i = 0; i < 10; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 10.0f;
        Vector3 at{0.34f * std::cos(a), 0.14f + 0.11f * std::sin(3.0f * a), 0.34f * std::sin(a)};
        // Runs along the rim with a slight rise or dip. The flat part always has length 1, so
        // normalizing is well defined.
        Vector3 along = Vector3{-std::sin(a), 0.25f * std::cos(2.0f * a), std::cos(a)}.Normalized();
        // One end is pushed outward by 0.1, so twigs cross the rim at a slant. For i = 0 it runs
        // from (0.44, 0.10, -0.16) to (0.34, 0.18, 0.16).
        AddLimb(m, at - along * 0.17f + Vector3{std::cos(a), 0.0f, std::sin(a)} * 0.1f, at + along * 0.17f, 0.022f,
                TWIG, true, 6, LIMB_RINGS);
    }
    const auto egg = ModelParts::Lathe({{0.0f, -0.15f},
                                        {0.08f, -0.13f},
                                        {0.12f, -0.06f},
                                        {0.12f, 0.02f},
                                        {0.1f, 0.09f},
                                        {0.06f, 0.14f},
                                        {0.0f, 0.16f}},
                                       18);
    const Vector3 eggs[] = {{-0.1f, 0.22f, 0.05f}, {0.11f, 0.22f, 0.07f}, {0.0f, 0.23f, -0.12f}};
    for (int i = 0; i < 3; ++i) {
        // One egg mesh is laid over by 70 degrees and yawed to 20, 140 and 260, so the three point
        // different ways.
        m.Add(egg, {eggs[i], {70.0f, 120.0f * static_cast<float>(i) + 20.0f, 0.0f}}, EGG_BLUE);
    }
}

// Leant back, so the flames stand up out of the ring of stones.
void Campfire(ObjectModel& m) {
    const Pose pose = TippedBack(65.0f);
    for (int i = 0; i < 7; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 7.0f;
        // Sine and cosine take radians but the turn is in degrees, hence the conversion of a.
        m.Add(Lumpy(0.18f, static_cast<float>(i) * 1.7f, false, 7, 5),
              pose.Place({0.4f * std::cos(a), 0.06f, 0.4f * std::sin(a)}, {0.0f, a * RAD2DEG, 0.0f},
                         {0.24f, 0.17f, 0.2f}),
              STONE, true);
    }
    for (int i = 0; i < 3; ++i) {
        float a = 60.0f * static_cast<float>(i);
        // Logs at 0, 60 and 120 degrees show six evenly spread ends. They rise by only 0.05, less
        // than their 0.13 thickness, so they sink into one another where they cross.
        m.Add(mf::Cylinder(0.065f, 0.66f, 12),
              pose.Place({0.0f, 0.08f + 0.05f * static_cast<float>(i), 0.0f}, {0.0f, a, 90.0f}), FIREWOOD, true);
    }
    const auto flame = FlameMesh();
    m.Add(flame, pose.Place({0.0f, 0.1f, 0.0f}, {}, {1.2f, 1.45f, 1.2f}), FLAME);
    m.Add(flame, pose.Place({0.14f, 0.1f, 0.05f}, {0.0f, 0.0f, -18.0f}, {0.75f, 0.95f, 0.75f}), FLAME_MID);
    m.Add(flame, pose.Place({-0.13f, 0.1f, -0.03f}, {0.0f, 0.0f, 20.0f}, {0.7f, 0.85f, 0.7f}), FLAME_MID);
    // The brightest flame is moved forward to z = 0.13. Its belly then reaches about 0.24, beyond
    // the large flame's 0.20, which would otherwise swallow it.
    m.Add(flame, pose.Place({0.0f, 0.12f, 0.13f}, {12.0f, 0.0f, 0.0f}, {0.65f, 0.8f, 0.65f}), FLAME_CORE);
}

// Sitting side on with the head at +x, then laid down so the curl of the tail shows from above.
void Squirrel(ObjectModel& m) {
    const Pose pose = TippedBack(95.0f);
    m.Add(mf::Sphere(0.5f, 16, 12), pose.Place({0.06f, 0.26f, 0.0f}, {0.0f, 0.0f, -12.0f}, {0.34f, 0.44f, 0.3f}),
          SQUIRREL);
    m.Add(mf::Sphere(0.5f, 16, 10), pose.Place({0.13f, 0.24f, 0.0f}, {0.0f, 0.0f, -12.0f}, {0.22f, 0.32f, 0.24f}),
          CREAM, true);
    const Vector3 head{0.16f, 0.58f, 0.0f};
    m.Add(mf::Sphere(0.17f, 18, 12), pose.Place(head), SQUIRREL);
    m.Add(mf::Sphere(0.5f, 14, 8), pose.Place(head + Vector3{0.13f, -0.05f, 0.0f}, {}, {0.16f, 0.12f, 0.16f}), CREAM,
          true);
    AddBeadEye(m, pose(head + Vector3{0.21f, -0.03f, 0.0f}), 0.03f);
    // The squirrel faces +x, so its left and right sides differ in z, unlike the owl's.
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, pose(head + Vector3{0.09f, 0.05f, s * 0.11f}), 0.05f, pose({0.6f, 0.2f, s * 0.8f}), EYE);
        m.Add(mf::Cone(0.05f, 0.13f, 10),
              pose.Place(head + Vector3{-0.04f, 0.16f, s * 0.07f}, {s * 12.0f, 0.0f, 14.0f}), SQUIRREL);
        m.Add(mf::Sphere(0.5f, 12, 6), pose.Place({0.16f, 0.03f, s * 0.1f}, {}, {0.18f, 0.06f, 0.1f}), SQUIRREL);
        m.Add(mf::Sphere(0.045f, 10, 6), pose.Place({0.26f, 0.34f, s * 0.06f}), CREAM, true);
    }
    // A bushy plume up the back whose tip curls away from the head.
    std::vector<Vector3> tail;
    for (Vector3 p : {Vector3{-0.12f, 0.1f, 0.0f}, Vector3{-0.3f, 0.2f, 0.0f}, Vector3{-0.4f, 0.4f, 0.0f},
                      Vector3{-0.36f, 0.6f, 0.0f}, Vector3{-0.36f, 0.76f, 0.0f}, Vector3{-0.47f, 0.85f, 0.0f},
                      Vector3{-0.58f, 0.8f, 0.0f}}) {
        // The path is posed point by point before the tube is built, so the Add below takes an
        // empty transform. Using pose.Place there would turn the tail twice.
        tail.push_back(pose(p));
    }
    // The seven radii pair up with the seven path points, swelling to 0.19 in the middle and
    // thinning to the tip. Add or remove them together.
    m.Add(Tube(tail, {0.09f, 0.15f, 0.19f, 0.19f, 0.17f, 0.13f, 0.08f}, 16), {}, SQUIRREL);
}

}  // namespace

// Each row joins an id, a display name and a builder. The builders are only named here, not run,
// and the ids carry the theme's own id as a prefix.
ThemeDesign ForestTheme() {
    return {"forest",
            "Forest",
            {{
                {"forest/acorn", "Acorn", Acorn},
                {"forest/pinecone", "Pinecone", Pinecone},
                {"forest/log", "Log", Log},
                {"forest/owl", "Owl", Owl},
                {"forest/hedgehog", "Hedgehog", Hedgehog},
                {"forest/birdnest", "Bird Nest", BirdNest},
                {"forest/campfire", "Campfire", Campfire},
                {"forest/squirrel", "Squirrel", Squirrel},
            }}};
}

}  // namespace Designs::NatureParts
