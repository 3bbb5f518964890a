/*
 * Builds eight toys from simple meshes and lists them as one theme. Each builder puts a PosedModel
 * around the ObjectModel it receives and adds its parts in untilted coordinates, with paired parts
 * placed by a loop over s = -1 and 1 that mirrors them across the middle. Details such as eyes,
 * lamps and patches are set so that they break the surface by a small margin, so resizing a body
 * can swallow them. ToysTheme hands out the builders, otherwise private to this unit, together
 * with their ids and names.
 */
#include <array>

#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs::PlayParts {
namespace {

constexpr Color FUR{0.82f, 0.52f, 0.26f};
constexpr Color MUZZLE{1.0f, 0.87f, 0.68f};
constexpr Color BOW_RED{0.96f, 0.2f, 0.32f};
constexpr Color TOP_RED{0.98f, 0.26f, 0.26f};
constexpr Color TOP_YELLOW{1.0f, 0.84f, 0.2f};
constexpr Color TOP_BLUE{0.24f, 0.54f, 1.0f};
constexpr Color YOYO{0.2f, 0.78f, 0.42f};
constexpr Color YOYO_STAR{1.0f, 0.82f, 0.2f};
constexpr Color STRING{0.96f, 0.94f, 0.86f};
constexpr Color ROBOT{0.38f, 0.72f, 1.0f};
constexpr Color LAMP_RED{1.0f, 0.28f, 0.25f};
constexpr Color LAMP_YELLOW{1.0f, 0.86f, 0.2f};
constexpr Color LAMP_GREEN{0.3f, 0.88f, 0.4f};
constexpr std::array<Color, 5> RAINBOW{{
    {0.98f, 0.26f, 0.3f},
    {1.0f, 0.6f, 0.16f},
    {1.0f, 0.88f, 0.2f},
    {0.34f, 0.84f, 0.36f},
    {0.26f, 0.56f, 1.0f},
}};
constexpr Color STACKER_TOP{0.68f, 0.38f, 0.95f};
constexpr Color DOLL{0.92f, 0.16f, 0.24f};
constexpr Color APRON{1.0f, 0.82f, 0.24f};
constexpr Color FLOWER{0.3f, 0.72f, 1.0f};
constexpr Color BRICK{0.96f, 0.22f, 0.2f};
constexpr Color HORSE{1.0f, 0.84f, 0.5f};
constexpr Color MANE{0.92f, 0.36f, 0.2f};
constexpr Color SADDLE{0.22f, 0.5f, 0.95f};
constexpr Color ROCKER{0.96f, 0.3f, 0.3f};

void TeddyBear(ObjectModel& model) {
    PosedModel m(model, OnBack(70.0f));
    // Scaling a sphere of radius 0.5 makes the scale the full size of the part. The body is 0.62
    // tall and tops out at y = 0.61, overlapping the head, which starts at 0.52.
    m.Add(mf::Sphere(0.5f, 20, 12), {{0.0f, 0.3f, 0.0f}, {}, {0.56f, 0.62f, 0.48f}}, FUR);
    // The patch's front is at z = 0.15 + 0.1 = 0.25 against 0.24 for the body, so just a thin
    // bulge of it shows.
    m.Add(mf::Sphere(0.5f, 14, 9), {{0.0f, 0.28f, 0.15f}, {}, {0.34f, 0.38f, 0.2f}}, MUZZLE, true);
    m.Add(mf::Sphere(0.26f, 18, 12), {{0.0f, 0.78f, 0.02f}}, FUR);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.1f, 12, 8), {{s * 0.19f, 0.99f, -0.02f}, {}, {1.0f, 1.0f, 0.65f}}, FUR);
        // Smaller than the ear but set further forward: its front is at z = 0.054 and the ear's at
        // 0.045.
        m.Add(mf::Sphere(0.06f, 10, 6), {{s * 0.19f, 0.99f, 0.03f}, {}, {1.0f, 1.0f, 0.4f}}, MUZZLE, true);
        AddEye(m, {s * 0.1f, 0.85f, 0.22f}, 0.05f, {s * 0.2f, 0.15f, 1.0f}, EYE);
        AddLimb(m, {s * 0.22f, 0.47f, 0.02f}, {s * 0.34f, 0.26f, 0.14f}, 0.09f, FUR, false, 10);
        AddLimb(m, {s * 0.14f, 0.1f, 0.05f}, {s * 0.2f, 0.07f, 0.32f}, 0.11f, FUR, false, 10);
        // The leg ends at z = 0.32 with a radius of 0.11, so the sole pad is centred on its
        // outermost point, 0.43.
        m.Add(mf::Sphere(0.5f, 10, 7), {{s * 0.2f, 0.07f, 0.43f}, {}, {0.15f, 0.15f, 0.05f}}, MUZZLE, true);
        // Bow tie wings point in at the knot.
        m.Add(mf::Cone(0.07f, 0.15f, 12), {{s * 0.08f, 0.56f, 0.22f}, {0.0f, 0.0f, s * 90.0f}, {1.0f, 1.0f, 0.5f}},
              BOW_RED);
    }
    m.Add(mf::Sphere(0.5f, 12, 8), {{0.0f, 0.72f, 0.22f}, {}, {0.26f, 0.2f, 0.18f}}, MUZZLE, true);
    m.Add(mf::Sphere(0.5f, 8, 6), {{0.0f, 0.76f, 0.31f}, {}, {0.11f, 0.08f, 0.08f}}, INK, true);
    AddBall(m, {0.0f, 0.56f, 0.24f}, 0.04f, BOW_RED, false, 10);
}

void SpinningTop(ObjectModel& model) {
    PosedModel m(model, OnSide(78.0f));
    // This lower shell stops at y = 0.44 and the upper one starts at 0.46, both at radius 0.5. The
    // thick yellow ring centred at 0.45 covers the gap between them.
    m.Add(ModelParts::Lathe({{0.0f, -0.12f}, {0.05f, -0.08f}, {0.2f, 0.08f}, {0.4f, 0.3f}, {0.5f, 0.44f}}), {},
          TOP_RED);
    m.Add(mf::Torus(0.48f, 0.07f, 32, 10), {{0.0f, 0.45f, 0.0f}}, TOP_YELLOW);
    m.Add(ModelParts::Lathe({{0.5f, 0.46f}, {0.45f, 0.56f}, {0.32f, 0.63f}, {0.14f, 0.66f}, {0.0f, 0.67f}}), {},
          TOP_BLUE);
    m.Add(mf::Torus(0.25f, 0.035f, 28, 6), {{0.0f, 0.12f, 0.0f}}, TOP_YELLOW);
    m.Add(mf::Cylinder(0.06f, 0.24f, 16), {{0.0f, 0.77f, 0.0f}}, TOP_RED);
    AddBall(m, {0.0f, 0.9f, 0.0f}, 0.08f, TOP_YELLOW);
    AddBall(m, {0.0f, -0.11f, 0.0f}, 0.04f, SILVER, true, 10);
}

void YoYo(ObjectModel& model) {
    // The axle leans over so the face and the groove both show.
    PosedModel m(model, {0.0f, 0.0f, 55.0f});
    // The profile begins at y = 0.03 rather than 0, leaving room for the string once the half is
    // mirrored.
    auto half = ModelParts::Lathe(
        {{0.1f, 0.03f}, {0.38f, 0.05f}, {0.48f, 0.1f}, {0.5f, 0.16f}, {0.46f, 0.22f}, {0.3f, 0.25f}, {0.0f, 0.255f}});
    m.Add(half, {}, YOYO);
    // A scale of -1 in y reflects the same mesh through the middle plane. The two halves face each
    // other across a groove 0.06 wide near the axle, opening to 0.1 at radius 0.38.
    m.Add(half, {{}, {}, {1.0f, -1.0f, 1.0f}}, YOYO);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Cylinder(0.2f, 0.03f, 24), {{0.0f, s * 0.26f, 0.0f}}, WHITE, true);
        m.Add(ModelParts::Extrude(ModelParts::StarOutline(5, 0.13f, 0.06f), 0.02f),
              {{0.0f, s * 0.28f, 0.0f}, {90.0f, 0.0f, 0.0f}}, YOYO_STAR);
    }
    // At 0.08 long the axle is wider than the groove's narrowest 0.06, so both its ends are buried
    // in the halves.
    m.Add(mf::Cylinder(0.09f, 0.08f, 16), {}, SILVER, true);
    // The string starts at x = 0.06, inside the axle's radius of 0.09, and is 0.05 thick, which
    // fits the groove. Past the rim it bends towards +z to meet the finger ring.
    m.Add(
        Tube({{0.06f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.02f}, {0.68f, 0.0f, 0.06f}, {0.78f, 0.0f, 0.12f}}, 0.025f, 0.025f, 6),
        {}, STRING, true);
    m.Add(mf::Torus(0.07f, 0.025f, 16, 6), {{0.84f, 0.0f, 0.17f}}, STRING, true);
}

void ToyRobot(ObjectModel& model) {
    PosedModel m(model, OnBack(70.0f));
    m.Add(ModelParts::RoundedBox({0.52f, 0.46f, 0.36f}, 0.08f, 2), {{0.0f, 0.42f, 0.0f}}, ROBOT);
    m.Add(ModelParts::RoundedBox({0.3f, 0.2f, 0.04f}, 0.02f, 1), {{0.0f, 0.44f, 0.18f}}, CHARCOAL, true);
    const std::array<Color, 3> lamps{LAMP_RED, LAMP_YELLOW, LAMP_GREEN};
    for (int i = 0; i < 3; ++i) {
        // Lamps sit at x = -0.08, 0 and 0.08. Their centres lie on the panel's front face, z =
        // 0.2, so half of each ball stands out.
        AddBall(m, {-0.08f + 0.08f * static_cast<float>(i), 0.44f, 0.2f}, 0.035f, lamps[static_cast<std::size_t>(i)],
                true, 10);
    }
    // Runs from y = 0.64 to 0.74, reaching into the body, which ends at 0.65, and the head, which
    // starts at 0.7.
    m.Add(mf::Cylinder(0.1f, 0.1f, 16), {{0.0f, 0.69f, 0.0f}}, SILVER, true);
    m.Add(ModelParts::RoundedBox({0.44f, 0.32f, 0.32f}, 0.08f, 2), {{0.0f, 0.86f, 0.0f}}, ROBOT);
    m.Add(ModelParts::RoundedBox({0.2f, 0.05f, 0.03f}, 0.015f, 1), {{0.0f, 0.77f, 0.16f}}, CHARCOAL, true);
    AddRod(m, {0.0f, 1.0f, 0.0f}, {0.0f, 1.14f, 0.0f}, 0.02f, SILVER, true, 8);
    AddBall(m, {0.0f, 1.17f, 0.0f}, 0.05f, LAMP_RED);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Cylinder(0.065f, 0.03f, 16), {{s * 0.1f, 0.89f, 0.16f}, {90.0f, 0.0f, 0.0f}}, WHITE, true);
        // Centred on the front face of the white disc, z = 0.175, so the pupil stands 0.015 in
        // front of it.
        m.Add(mf::Cylinder(0.035f, 0.03f, 12), {{s * 0.1f, 0.89f, 0.175f}, {90.0f, 0.0f, 0.0f}}, INK, true);
        m.Add(mf::Cylinder(0.06f, 0.06f, 12), {{s * 0.24f, 0.87f, 0.0f}, {0.0f, 0.0f, 90.0f}}, SILVER, true);
        AddLimb(m, {s * 0.3f, 0.56f, 0.0f}, {s * 0.38f, 0.32f, 0.06f}, 0.055f, SILVER, true, 10);
        AddBall(m, {s * 0.39f, 0.25f, 0.07f}, 0.08f, ROBOT);
        m.Add(ModelParts::RoundedBox({0.14f, 0.2f, 0.16f}, 0.04f, 1), {{s * 0.13f, 0.12f, 0.0f}}, SILVER, true);
        m.Add(ModelParts::RoundedBox({0.18f, 0.08f, 0.26f}, 0.03f, 1), {{s * 0.13f, 0.02f, 0.04f}}, ROBOT);
    }
}

void RingStacker(ObjectModel& model) {
    PosedModel m(model, OnSide(55.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.4f, 0.0f}, {0.46f, 0.04f}, {0.46f, 0.09f}, {0.4f, 0.13f}, {0.0f, 0.13f}}),
          {}, WOOD, true);
    m.Add(mf::Cylinder(0.06f, 1.0f, 12), {{0.0f, 0.6f, 0.0f}}, WOOD, true);
    // Running height of the pile, starting at the top of the wooden base. Each ring rests on this
    // value and then raises it.
    float y = 0.13f;
    for (std::size_t i = 0; i < RAINBOW.size(); ++i) {
        // Each ring is a fat squashed donut a little smaller than the one below.
        float outer = 0.44f - 0.06f * static_cast<float>(i);
        // The hole keeps a radius of 0.07, just clear of the 0.06 post, and the tube takes half of
        // what remains. For the first ring, outer is 0.44, minor 0.185 and height 0.266, so the
        // next begins at about 0.396. The outer radius shrinks by 0.06 a step: an eighth colour
        // would make it 0.02 and turn minor negative.
        float minor = (outer - 0.07f) * 0.5f;
        float height = 2.0f * minor * 0.72f;
        m.Add(mf::Torus(0.07f + minor, minor, 24, 10), {{0.0f, y + height * 0.5f, 0.0f}, {}, {1.0f, 0.72f, 1.0f}},
              RAINBOW[i]);
        y += height;
    }
    // After five rings y is about 1.03. The ball then spans roughly 1.0 to 1.26 and hides the
    // post's top at 1.1.
    AddBall(m, {0.0f, y + 0.1f, 0.0f}, 0.13f, STACKER_TOP, false, 18);
}

void NestingDoll(ObjectModel& model) {
    PosedModel m(model, OnBack(72.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.3f, 0.0f},
                             {0.36f, 0.05f},
                             {0.4f, 0.18f},
                             {0.4f, 0.32f},
                             {0.35f, 0.46f},
                             {0.3f, 0.55f},
                             {0.3f, 0.6f},
                             {0.33f, 0.7f},
                             {0.33f, 0.8f},
                             {0.28f, 0.9f},
                             {0.18f, 0.97f},
                             {0.0f, 1.0f}}),
          {}, DOLL);
    m.Add(mf::Sphere(0.5f, 20, 12), {{0.0f, 0.74f, 0.26f}, {}, {0.38f, 0.32f, 0.18f}}, CREAM, true);
    // The scale acts before the rotation, so shrinking z flattens the ring's height once it stands
    // up: 0.19 * 0.86 = 0.163, close to the face's half height of 0.16.
    m.Add(mf::Torus(0.19f, 0.025f, 24, 6), {{0.0f, 0.74f, 0.3f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.86f}}, APRON);
    for (float s : {-1.0f, 1.0f}) {
        AddBall(m, {s * 0.07f, 0.77f, 0.345f}, 0.03f, INK, true, 10);
        m.Add(mf::Sphere(0.5f, 10, 7), {{s * 0.12f, 0.7f, 0.33f}, {}, {0.08f, 0.07f, 0.04f}}, BLUSH, true);
    }
    AddBall(m, {0.0f, 0.68f, 0.35f}, 0.022f, DOLL, false, 8);
    // The front reaches z = 0.41, only 0.01 beyond the body's radius of 0.4 at this height, and
    // the flower is placed on that point.
    m.Add(mf::Sphere(0.5f, 20, 12), {{0.0f, 0.27f, 0.31f}, {}, {0.5f, 0.4f, 0.2f}}, APRON);
    m.Add(ModelParts::Extrude(ModelParts::StarOutline(5, 0.1f, 0.05f), 0.04f), {{0.0f, 0.3f, 0.41f}}, FLOWER);
    AddBall(m, {0.0f, 0.3f, 0.43f}, 0.03f, APRON, false, 10);
}

void ToyBrick(ObjectModel& model) {
    PosedModel m(model);
    m.Add(ModelParts::RoundedBox({1.0f, 0.4f, 0.5f}, 0.04f, 2), {{0.0f, 0.2f, 0.0f}}, BRICK);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Studs are 0.25 apart in both directions and centred: x = -0.375 to 0.375 and z =
            // -0.125 to 0.125. Centres at y = 0.45 put their undersides on the brick's top at 0.4.
            Vector3 at{-0.375f + 0.25f * static_cast<float>(i), 0.45f, -0.125f + 0.25f * static_cast<float>(j)};
            m.Add(mf::Cylinder(0.085f, 0.1f, 16), {at}, BRICK);
        }
    }
}

void RockingHorse(ObjectModel& model) {
    PosedModel m(model, OnBack(78.0f));
    for (float s : {-1.0f, 1.0f}) {
        // The circle's centre is one radius up, so its lowest point touches y = 0 at 270 degrees.
        // Going 32 degrees either way puts the tips at about x = -0.61 and 0.61, y = 0.17. The
        // feet, at 0.33 out and y = 0.06, land on this curve.
        auto rocker =
            ArcPath({0.0f, 1.15f, s * 0.16f}, 1.15f, Vector3::Right(), Vector3::Up(), 238.0f, 302.0f, 14, ArcRadians);
        m.Add(Tube(rocker, 0.045f, 0.045f, 8), {}, ROCKER);
        for (float f : {-1.0f, 1.0f})
            AddRod(m, {f * 0.24f, 0.46f, s * 0.07f}, {f * 0.33f, 0.06f, s * 0.16f}, 0.04f, HORSE, false, 10);
        AddEye(m, {0.43f, 0.95f, s * 0.075f}, 0.035f, {0.3f, 0.2f, s * 1.0f}, EYE);
        m.Add(mf::Cone(0.04f, 0.1f, 10), {{0.3f, 1.04f, s * 0.05f}, {0.0f, 0.0f, 15.0f}}, HORSE);
        // The grip starts inside the head, whose radius is 0.1, and sticks out 0.06 on each side.
        AddRod(m, {0.38f, 0.89f, s * 0.08f}, {0.38f, 0.89f, s * 0.16f}, 0.02f, SILVER, true, 8);
    }
    AddLimb(m, {-0.24f, 0.52f, 0.0f}, {0.2f, 0.52f, 0.0f}, 0.16f, HORSE, false, 16);
    AddLimb(m, {0.2f, 0.58f, 0.0f}, {0.33f, 0.86f, 0.0f}, 0.11f, HORSE, false, 14);
    AddLimb(m, {0.34f, 0.92f, 0.0f}, {0.55f, 0.82f, 0.0f}, 0.1f, HORSE, false, 14);
    for (int i = 0; i < 5; ++i) {
        // Dividing by 4 lets five tufts include both ends of the neck line. They are about 0.1
        // apart and 0.12 across, so they merge into one mane.
        float t = static_cast<float>(i) / 4.0f;
        AddBall(m, {0.13f + 0.14f * t, 0.64f + 0.38f * t, 0.0f}, 0.06f, MANE, false, 10);
    }
    AddLimb(m, {-0.4f, 0.58f, 0.0f}, {-0.55f, 0.36f, 0.0f}, 0.05f, MANE, false, 10);
    // Centred on the top of the barrel, 0.52 + 0.16 = 0.68, so the lower half of the saddle sinks
    // into the back.
    m.Add(ModelParts::RoundedBox({0.26f, 0.08f, 0.36f}, 0.03f, 2), {{0.0f, 0.68f, 0.0f}}, SADDLE);
}

}  // namespace

// The id prefix repeats the theme's own key, and the part after it is chosen separately from the
// display name.
ThemeDesign ToysTheme() {
    return {"toys",
            "Toys",
            {{
                {"toys/teddy", "Teddy Bear", TeddyBear},
                {"toys/top", "Spinning Top", SpinningTop},
                {"toys/yoyo", "Yo-Yo", YoYo},
                {"toys/robot", "Toy Robot", ToyRobot},
                {"toys/stacker", "Ring Stacker", RingStacker},
                {"toys/doll", "Nesting Doll", NestingDoll},
                {"toys/brick", "Toy Brick", ToyBrick},
                {"toys/horse", "Rocking Horse", RockingHorse},
            }}};
}

}  // namespace Designs::PlayParts
