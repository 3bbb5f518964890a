/*
 * Builds eight sea-life models from simple meshes, one function per design, and hands them out as
 * a theme. Each function adds coloured parts to the ObjectModel it is given and shares nothing
 * with the others but constants and small helpers. Some designs are written directly in final
 * coordinates; the others are written upright and turned by one Pose, with meshes going through
 * pose.Place and bare points or directions through pose(). SeaLifeTheme stores the functions
 * without calling them, so it makes no geometry itself.
 */
#include <cmath>

#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs::NatureParts {
namespace {

constexpr Color CRAB{0.96f, 0.28f, 0.18f};
constexpr Color OCTOPUS{0.72f, 0.38f, 0.92f};
constexpr Color OCTOPUS_LIGHT{0.9f, 0.66f, 1.0f};
constexpr Color SHELL_GREEN{0.2f, 0.66f, 0.3f};
constexpr Color PLATE_GREEN{0.55f, 0.86f, 0.32f};
constexpr Color TURTLE_SKIN{0.62f, 0.88f, 0.5f};
constexpr Color TURTLE_BELLY{0.98f, 0.9f, 0.55f};
constexpr Color JELLY{1.0f, 0.5f, 0.76f};
constexpr Color JELLY_LIGHT{1.0f, 0.74f, 0.88f};
constexpr Color SEAHORSE{1.0f, 0.7f, 0.12f};
constexpr Color SEAHORSE_BELLY{1.0f, 0.9f, 0.5f};
constexpr Color SEAHORSE_FIN{1.0f, 0.48f, 0.2f};
constexpr Color WHALE{0.22f, 0.5f, 0.95f};
constexpr Color WHALE_BELLY{0.78f, 0.9f, 1.0f};
constexpr Color WATER{0.6f, 0.88f, 1.0f};
constexpr Color PUFFER{1.0f, 0.82f, 0.22f};
constexpr Color PUFFER_SPIKE{1.0f, 0.55f, 0.12f};
constexpr Color PUFFER_BELLY{1.0f, 0.96f, 0.75f};
constexpr Color CONCH{1.0f, 0.78f, 0.55f};
constexpr Color CONCH_LIP{1.0f, 0.55f, 0.6f};
constexpr Color CONCH_INSIDE{0.92f, 0.36f, 0.46f};

// Degrees about y that turn +z towards `d`, for flat parts laid along a direction.
float YawTowards(Vector3 d) { return std::atan2(d.x, d.z) * 180.0f / PI; }

// A thin flat leaf, for fins and flukes.
MeshPtr Fin(float length, float width, float depth = 0.05f) {
    return ModelParts::Extrude(ModelParts::LeafOutline(length, width), depth);
}

void Crab(ObjectModel& m) {
    // A sphere of radius 0.5 is one unit across, so its scale reads as the full size. The body is
    // 0.4 high and centred at y = 0.22, so it spans 0.02 to 0.42 and clears y = 0.
    m.Add(mf::Sphere(0.5f, 24, 14), {{0.0f, 0.22f, 0.0f}, {}, {0.8f, 0.4f, 0.62f}}, CRAB);
    // s is the side. The x offsets and yaws are multiplied by it, so one set of numbers makes a
    // mirrored pair; a new part needs the same factor to stay symmetric.
    for (float s : {-1.0f, 1.0f}) {
        AddRod(m, {s * 0.1f, 0.3f, 0.18f}, {s * 0.13f, 0.5f, 0.23f}, 0.03f, CRAB, false, 8);
        AddEye(m, {s * 0.13f, 0.52f, 0.24f}, 0.08f, {s * 0.25f, 0.6f, 1.0f}, EYE);
        AddLimb(m, {s * 0.3f, 0.22f, 0.12f}, {s * 0.47f, 0.26f, 0.32f}, 0.06f, CRAB, false, 8, LIMB_RINGS);
        // The pincer opens forwards in a V, so it reads from above.
        const Vector3 palm{s * 0.5f, 0.28f, 0.4f};
        m.Add(mf::Sphere(0.5f, 16, 10), {palm, {0.0f, s * -25.0f, 0.0f}, {0.22f, 0.17f, 0.24f}}, CRAB);
        AddLimb(m, palm + Vector3{s * 0.05f, 0.01f, 0.08f}, palm + Vector3{s * 0.02f, 0.02f, 0.25f}, 0.05f, CRAB, false,
                8, LIMB_RINGS);
        AddLimb(m, palm + Vector3{-s * 0.06f, 0.0f, 0.08f}, palm + Vector3{-s * 0.1f, 0.01f, 0.2f}, 0.042f, CRAB, false,
                8, LIMB_RINGS);
        for (int i = 0; i < 3; ++i) {
            float z = 0.06f - 0.14f * static_cast<float>(i);
            AddLimb(m, {s * 0.3f, 0.16f, z}, {s * 0.52f, 0.04f, z - 0.09f}, 0.035f, CRAB, false, 6, LIMB_RINGS);
        }
        m.Add(mf::Sphere(0.05f, 8, 5), {{s * 0.2f, 0.3f, 0.32f}, {}, {1.0f, 0.5f, 0.6f}}, BLUSH, true);
    }
}

// Leant back a little, so the face shows above the ring of tentacles.
void Octopus(ObjectModel& m) {
    // The parts below are given for an upright octopus facing +z. pose() is applied to positions
    // and to look directions alike, which holds only while the pose is a plain turn about the
    // origin.
    const Pose pose = TippedBack(60.0f);
    m.Add(ModelParts::Lathe({{0.0f, 0.12f},
                             {0.26f, 0.14f},
                             {0.34f, 0.26f},
                             {0.37f, 0.42f},
                             {0.34f, 0.58f},
                             {0.25f, 0.7f},
                             {0.12f, 0.77f},
                             {0.0f, 0.79f}},
                            28),
          pose.Place({}), OCTOPUS);
    for (int i = 0; i < 8; ++i) {
        // The half step puts the arms at 22.5, 67.5, 112.5 degrees and so on. The front, +z, is at
        // 90 degrees, so it falls between two arms and none runs straight under the face.
        float a = (static_cast<float>(i) + 0.5f) * 2.0f * PI / 8.0f;
        Vector3 out{std::cos(a), 0.0f, std::sin(a)};
        Vector3 side{-out.z, 0.0f, out.x};
        // Each arm reaches out along the floor and curls its tip up and over.
        std::vector<Vector3> arm;
        for (Vector3 p : {out * 0.18f + Vector3{0.0f, 0.17f, 0.0f}, out * 0.36f + Vector3{0.0f, 0.07f, 0.0f},
                          out * 0.52f + side * 0.03f + Vector3{0.0f, 0.08f, 0.0f},
                          out * 0.6f + side * 0.07f + Vector3{0.0f, 0.17f, 0.0f},
                          out * 0.55f + side * 0.1f + Vector3{0.0f, 0.24f, 0.0f}}) {
            // Points are posed before the tube is built, so the finished mesh is added with an
            // empty transform; posing it again would tip the arm twice.
            arm.push_back(pose(p));
        }
        // Tube drops the surplus of the longer list, so these five radii must stay in step with
        // the five points above or the arm ends early.
        m.Add(Tube(arm, {0.1f, 0.08f, 0.06f, 0.045f, 0.03f}, 10), {}, i % 2 == 0 ? OCTOPUS : OCTOPUS_LIGHT);
    }
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, pose({s * 0.13f, 0.5f, 0.28f}), 0.09f, pose({s * 0.3f, 0.3f, 1.0f}), EYE);
        m.Add(mf::Sphere(0.05f, 8, 5), pose.Place({s * 0.24f, 0.38f, 0.28f}, {}, {1.0f, 0.6f, 0.4f}), BLUSH, true);
    }
    m.Add(mf::Torus(0.04f, 0.022f, 12, 6), pose.Place({0.0f, 0.36f, 0.35f}, {90.0f, 0.0f, 0.0f}), OCTOPUS_LIGHT);
}

void Turtle(ObjectModel& m) {
    const Vector3 shellCentre{0.0f, 0.12f, 0.0f};
    // These radii describe the dome drawn next: 0.42 to the side, 0.34 high and 0.42 * 1.19, about
    // 0.5, lengthwise. The plates are placed by them, so a change to the dome has to be made here
    // too.
    const Vector3 shellRadii{0.42f, 0.34f, 0.5f};
    m.Add(ModelParts::Lathe(DomeProfile(0.42f, 0.34f, 0.0f, 8), 32), {shellCentre, {}, {1.0f, 1.0f, 1.19f}},
          SHELL_GREEN);
    m.Add(mf::Torus(0.42f, 0.05f, 24, 6), {shellCentre, {}, {1.0f, 1.0f, 1.19f}}, PLATE_GREEN);
    m.Add(mf::Sphere(0.5f, 20, 8), {{0.0f, 0.1f, 0.0f}, {}, {0.8f, 0.14f, 0.94f}}, TURTLE_BELLY);
    m.Add(mf::Cylinder(0.12f, 0.04f, 6), {shellCentre + Vector3{0.0f, 0.335f, 0.0f}}, PLATE_GREEN);
    for (int i = 0; i < 6; ++i) {
        // The plates sit at azimuths 30, 90, 150, 210, 270 and 330 degrees. With 0 at +z, none of
        // them lies on the line from head to tail.
        SurfacePoint plate = OnEllipsoid(shellCentre, shellRadii, 42.0f, 30.0f + 60.0f * static_cast<float>(i));
        m.Add(mf::Cylinder(0.1f, 0.05f, 6), {plate.position, AimY(plate.normal)}, PLATE_GREEN);
    }
    m.Add(mf::Sphere(0.5f, 20, 14), {{0.0f, 0.2f, 0.56f}, {}, {0.28f, 0.26f, 0.3f}}, TURTLE_SKIN);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, {s * 0.075f, 0.27f, 0.66f}, 0.055f, {s * 0.4f, 0.5f, 1.0f}, EYE);
        m.Add(mf::Sphere(0.5f, 12, 6), {{s * 0.4f, 0.1f, 0.3f}, {0.0f, s * 40.0f, 0.0f}, {0.34f, 0.08f, 0.16f}},
              TURTLE_SKIN);
        m.Add(mf::Sphere(0.5f, 12, 6), {{s * 0.34f, 0.1f, -0.36f}, {0.0f, s * -35.0f, 0.0f}, {0.24f, 0.08f, 0.13f}},
              TURTLE_SKIN);
    }
    m.Add(mf::Cone(0.06f, 0.16f, 10), {{0.0f, 0.12f, -0.56f}, {-90.0f, 0.0f, 0.0f}}, TURTLE_SKIN);
}

// Lying on its side, so the face and the trailing tentacles both show from above.
void Jellyfish(ObjectModel& m) {
    // 80 degrees about x carries +y nearly to +z, and -z nearly to +y. The face is therefore
    // placed on the -z side of the bell, where it ends up on top.
    const Pose pose{Quaternion::Euler({80.0f, 0.0f, 0.0f})};
    m.Add(ModelParts::Lathe({{0.0f, 0.52f},
                             {0.3f, 0.48f},
                             {0.44f, 0.45f},
                             {0.47f, 0.52f},
                             {0.45f, 0.66f},
                             {0.38f, 0.8f},
                             {0.25f, 0.9f},
                             {0.0f, 0.95f}},
                            32),
          pose.Place({}), JELLY);
    for (int i = 0; i < 9; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 9.0f;
        m.Add(mf::Sphere(0.5f, 10, 5),
              pose.Place({0.45f * std::cos(a), 0.46f, 0.45f * std::sin(a)}, {}, {0.17f, 0.09f, 0.17f}), JELLY_LIGHT);
    }
    // Tentacles wave down from under the bell.
    for (int i = 0; i < 6; ++i) {
        float a = 2.0f * PI * (static_cast<float>(i) + 0.3f) / 6.0f;
        Vector3 out{std::cos(a), 0.0f, std::sin(a)};
        Vector3 side{-out.z, 0.0f, out.x};
        std::vector<Vector3> tentacle;
        for (int k = 0; k < 5; ++k) {
            float t = static_cast<float>(k) / 4.0f;
            // Adding i as a phase keeps the tentacles from waving in step. For i = 0 the five
            // offsets are 0, 0.07, 0, -0.07 and 0, one full wave.
            float wave = 0.07f * std::sin(PI * 2.0f * t + static_cast<float>(i));
            tentacle.push_back(pose(out * (0.22f + 0.06f * t) + side * wave + Vector3{0.0f, 0.47f - 0.52f * t, 0.0f}));
        }
        m.Add(Tube(tentacle, {0.05f, 0.045f, 0.04f, 0.034f, 0.026f}, 8), {}, JELLY_LIGHT);
    }
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, pose({s * 0.14f, 0.68f, -0.37f}), 0.08f, pose({s * 0.3f, 0.25f, -1.0f}), EYE);
        m.Add(mf::Sphere(0.05f, 8, 5), pose.Place({s * 0.26f, 0.6f, -0.34f}, {}, {1.0f, 0.6f, 0.5f}), BLUSH, true);
    }
}

// Drawn in profile (x forwards, y up) and laid on its side, so it shows its outline from above.
void Seahorse(ObjectModel& m) {
    // Drawing x stays x, drawing y becomes z, and depth goes downwards, so a part with negative
    // depth is on the side seen from above.
    auto at = [](float x, float y, float depth = 0.0f) { return Vector3{x, -depth, y}; };
    // Tips a mesh the way at() lays down points, taking its own y to z. A part needs both to lie
    // in the drawing's plane.
    auto lay = [](float turn) { return Vector3{90.0f, 0.0f, turn}; };
    m.Add(mf::Sphere(0.5f, 20, 14), {at(0.02f, 0.8f), lay(-15.0f), {0.3f, 0.26f, 0.26f}}, SEAHORSE);
    AddLimb(m, at(0.12f, 0.77f), at(0.35f, 0.7f), 0.065f, SEAHORSE, false, LIMB_SEGMENTS, LIMB_RINGS);
    m.Add(mf::Cone(0.07f, 0.14f, 12), {at(-0.04f, 0.95f), lay(15.0f)}, SEAHORSE_FIN);
    m.Add(mf::Sphere(0.5f, 20, 14), {at(-0.03f, 0.5f), lay(-10.0f), {0.3f, 0.42f, 0.26f}}, SEAHORSE);
    m.Add(mf::Sphere(0.5f, 16, 12), {at(0.05f, 0.47f), lay(-10.0f), {0.22f, 0.34f, 0.2f}}, SEAHORSE_BELLY);
    // The tail tapers down and curls forwards into a spiral.
    std::vector<Vector3> tail;
    for (Vector2 p : {Vector2{-0.05f, 0.34f}, Vector2{-0.05f, 0.2f}, Vector2{0.0f, 0.08f}, Vector2{0.1f, 0.03f},
                      Vector2{0.19f, 0.08f}, Vector2{0.18f, 0.17f}, Vector2{0.1f, 0.17f}}) {
        tail.push_back(at(p.x, p.y));
    }
    m.Add(Tube(tail, {0.1f, 0.08f, 0.065f, 0.055f, 0.045f, 0.035f, 0.03f}, 12), {}, SEAHORSE);
    m.Add(Fin(0.32f, 0.18f, 0.06f), {at(-0.2f, 0.52f), lay(15.0f)}, SEAHORSE_FIN);
    for (float side : {-1.0f, 1.0f}) {
        // at() negates the depth, so the look direction takes -side to point out of the same side
        // of the head.
        AddEye(m, at(0.07f, 0.84f, side * 0.12f), 0.07f, {0.3f, -side, 0.2f}, EYE);
        m.Add(mf::Sphere(0.045f, 8, 5), {at(0.0f, 0.74f, side * 0.125f)}, BLUSH, true);
    }
}

// Rolled onto one side, so the spout and the flukes both show from above.
void Whale(ObjectModel& m) {
    // 70 degrees about x brings the -z flank uppermost and swings the back, +y, round towards +z.
    const Pose pose{Quaternion::Euler({70.0f, 0.0f, 0.0f})};
    // The body is turned so its axis runs along x with the head at +x; the lathe's x is the height.
    m.Add(ModelParts::Lathe({{0.0f, -0.5f},
                             {0.08f, -0.46f},
                             {0.16f, -0.34f},
                             {0.26f, -0.12f},
                             {0.32f, 0.08f},
                             {0.33f, 0.24f},
                             {0.29f, 0.38f},
                             {0.2f, 0.47f},
                             {0.0f, 0.52f}},
                            32),
          pose.Place({0.0f, 0.34f, 0.0f}, {0.0f, 0.0f, -90.0f}, {0.9f, 1.0f, 1.0f}), WHALE);
    m.Add(mf::Sphere(0.5f, 20, 12), pose.Place({0.14f, 0.2f, 0.0f}, {0.0f, 0.0f, -6.0f}, {0.72f, 0.3f, 0.5f}),
          WHALE_BELLY);
    const Vector3 tail{-0.5f, 0.38f, 0.0f};
    for (float s : {-1.0f, 1.0f}) {
        Vector3 dir = Vector3{-0.55f, 0.08f, s * 0.83f}.Normalized();
        // The pitch of 90 lays the leaf along +z and the yaw swings it to dir. For s = 1 that is
        // atan2(-0.55, 0.83), about -33.5 degrees, so the fluke sweeps back. The yaw ignores
        // dir.y, which only shifts the fluke's position.
        m.Add(Fin(0.38f, 0.18f), pose.Place(tail + dir * 0.16f, {90.0f, YawTowards(dir), 0.0f}), WHALE);
        Vector3 flipper = Vector3{-0.35f, -0.2f, s * 0.9f}.Normalized();
        m.Add(Fin(0.26f, 0.12f),
              pose.Place(Vector3{0.12f, 0.18f, s * 0.28f} + flipper * 0.1f, {90.0f, YawTowards(flipper), 0.0f}), WHALE);
        AddEye(m, pose({0.3f, 0.34f, s * 0.265f}), 0.06f, pose({0.35f, 0.2f, s * 1.0f}), EYE);
    }
    // The jet starts at y = 0.6, a little inside the back, whose top is near 0.635 at this x, so
    // no gap shows at its foot.
    AddRod(m, pose({0.2f, 0.6f, 0.0f}), pose({0.2f, 0.72f, 0.0f}), 0.03f, WATER, true, 8);
    for (Vector3 drop : {Vector3{0.2f, 0.76f, 0.0f}, Vector3{0.12f, 0.72f, 0.07f}, Vector3{0.28f, 0.72f, -0.07f}}) {
        m.Add(mf::Sphere(0.05f, 10, 6), pose.Place(drop), WATER, true);
    }
}

// Facing up out of the sheet: a puffer reads by its round face and pout.
void Pufferfish(ObjectModel& m) {
    const Pose pose = TippedBack(80.0f);
    const Vector3 centre{0.0f, 0.42f, 0.0f};
    m.Add(mf::Sphere(0.4f, 28, 18), pose.Place(centre), PUFFER);
    m.Add(mf::Sphere(0.5f, 20, 10), pose.Place(centre + Vector3{0.0f, -0.12f, 0.05f}, {}, {0.7f, 0.5f, 0.7f}),
          PUFFER_BELLY);
    // The tests below use the direction before posing, so they are in the fish's own frame: large
    // z is the face and strongly negative y the underside. Fewer than 34 spikes result.
    for (Vector3 d : SpreadDirections(34)) {
        // Leave the face and the underside smooth.
        if (d.z > 0.55f || d.y < -0.55f) continue;
        m.Add(mf::Cone(0.045f, 0.14f, 6), {pose(centre + d * 0.43f), AimY(pose(d))}, PUFFER_SPIKE);
    }
    m.Add(ModelParts::Extrude(ModelParts::HeartOutline(0.34f, 24), 0.06f),
          pose.Place(centre + Vector3{0.0f, 0.0f, -0.46f}, {0.0f, 90.0f, -90.0f}), PUFFER_SPIKE);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(Fin(0.22f, 0.14f), pose.Place(centre + Vector3{s * 0.4f, -0.02f, 0.06f}, {0.0f, s * 20.0f, s * -60.0f}),
              PUFFER_SPIKE);
        // The eye's centre lies about 0.38 from the body's centre, just under the surface at 0.4,
        // so a ball of radius 0.1 bulges out of the face.
        AddEye(m, pose(centre + Vector3{s * 0.17f, 0.13f, 0.31f}), 0.1f, pose({s * 0.45f, 0.3f, 1.0f}), EYE);
    }
    m.Add(mf::Torus(0.055f, 0.03f, 14, 8), pose.Place(centre + Vector3{0.0f, -0.06f, 0.4f}, {90.0f, 0.0f, 0.0f}), BLUSH,
          true);
}

void Conch(ObjectModel& m) {
    const Vector3 centre{0.0f, 0.4f, 0.0f};
    // The spire points along +x; the lathe's own x becomes the height.
    m.Add(ModelParts::Lathe({{0.0f, -0.55f},
                             {0.05f, -0.48f},
                             {0.1f, -0.36f},
                             {0.22f, -0.2f},
                             {0.34f, -0.02f},
                             {0.38f, 0.08f},
                             {0.36f, 0.14f},
                             {0.26f, 0.17f},
                             {0.25f, 0.24f},
                             {0.18f, 0.26f},
                             {0.17f, 0.32f},
                             {0.1f, 0.34f},
                             {0.09f, 0.4f},
                             {0.0f, 0.5f}},
                            28),
          {centre, {0.0f, 0.0f, -90.0f}}, CONCH);
    // The opening faces up, so the knobs keep to the other side.
    for (int i = 0; i < 9; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 9.0f;
        // d circles the x axis, which is the shell's axis after the turn above. In steps of 40
        // degrees its y is 1 for i = 0 and about 0.77 for i = 1 and 8; those three are skipped and
        // six knobs remain.
        Vector3 d{0.0f, std::cos(a), std::sin(a)};
        if (d.y > 0.5f) continue;
        m.Add(mf::Cone(0.06f, 0.14f, 8), {centre + Vector3{0.1f, 0.0f, 0.0f} + d * 0.36f, AimY(d)}, CONCH);
    }
    m.Add(mf::Sphere(0.5f, 20, 10), {centre + Vector3{-0.12f, 0.3f, 0.0f}, {0.0f, 0.0f, 6.0f}, {0.66f, 0.12f, 0.32f}},
          CONCH_LIP);
    // The inside is thinner than the lip but set higher: it tops out at 0.375 above the centre
    // against 0.36, so it stays visible instead of sinking into the lip.
    m.Add(mf::Sphere(0.5f, 16, 8), {centre + Vector3{-0.14f, 0.34f, 0.0f}, {0.0f, 0.0f, 6.0f}, {0.48f, 0.07f, 0.18f}},
          CONCH_INSIDE);
}

}  // namespace

// Each entry ties an id and a display name to its drawing function, so a new creature has to be
// listed here to belong to the theme.
ThemeDesign SeaLifeTheme() {
    return {"sealife",
            "Sea Life",
            {{
                {"sealife/crab", "Crab", Crab},
                {"sealife/octopus", "Octopus", Octopus},
                {"sealife/turtle", "Sea Turtle", Turtle},
                {"sealife/jellyfish", "Jellyfish", Jellyfish},
                {"sealife/seahorse", "Seahorse", Seahorse},
                {"sealife/whale", "Whale", Whale},
                {"sealife/pufferfish", "Pufferfish", Pufferfish},
                {"sealife/conch", "Conch Shell", Conch},
            }}};
}

}  // namespace Designs::NatureParts
