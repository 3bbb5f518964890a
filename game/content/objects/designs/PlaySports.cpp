/*
 * Builds eight sports objects out of simple meshes and lists them as one theme. Each builder wraps
 * the ObjectModel it is given in a PosedModel holding the resting pose, then adds parts in
 * untilted coordinates, so the positions inside a builder can be reasoned about before any lean.
 * Parts are deliberately sunk into their neighbours to hide ends and joints, which means that
 * moving or resizing one part often calls for matching changes in others. SportsTheme ties ids and
 * display names to the builders, which are private to this unit and leave it only through that
 * table.
 */
#include <cmath>

#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs::PlayParts {
namespace {

constexpr Color BASKETBALL{1.0f, 0.5f, 0.12f};
constexpr Color LEATHER{0.72f, 0.34f, 0.16f};
constexpr Color PIN_STRIPE{0.96f, 0.16f, 0.2f};
constexpr Color CORK{1.0f, 0.96f, 0.9f};
constexpr Color CORK_BAND{0.2f, 0.45f, 1.0f};
constexpr Color FEATHER{1.0f, 1.0f, 0.97f};
constexpr Color WEIGHT{0.22f, 0.62f, 1.0f};
constexpr Color GLOVE{0.95f, 0.14f, 0.16f};
constexpr Color KETTLEBELL{0.96f, 0.32f, 0.62f};
constexpr Color WHISTLE{1.0f, 0.8f, 0.12f};

void Basketball(ObjectModel& model) {
    PosedModel m(model, {20.0f, 0.0f, 15.0f});
    // The two great-circle rings use this same radius of 0.5, so half of each 0.016 tube is buried
    // and the other half shows as a raised seam.
    m.Add(mf::Sphere(0.5f, 32, 20), {}, BASKETBALL);
    // Two great circles and two curved side seams, as on a real ball.
    m.Add(mf::Torus(0.5f, 0.016f, 48, 5), {}, INK, true);
    m.Add(mf::Torus(0.5f, 0.016f, 48, 5), {{}, {0.0f, 0.0f, 90.0f}}, INK, true);
    for (float s : {-1.0f, 1.0f}) {
        // A plane 0.3 from the centre cuts a sphere of radius 0.5 in a circle of radius sqrt(0.25
        // - 0.09) = 0.4, so these rings lie on the skin. A different offset needs its own radius.
        m.Add(mf::Torus(0.4f, 0.016f, 40, 5), {{0.0f, 0.0f, s * 0.3f}, {90.0f, 0.0f, 0.0f}}, INK, true);
    }
}

void Football(ObjectModel& model) {
    PosedModel m(model, {0.0f, 20.0f, 0.0f});
    std::vector<Vector2> profile;
    // Thirteen samples with both ends included: t goes from 0 to 1 while y goes from -0.5 to 0.5,
    // which makes the ball one unit long.
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        float y = -0.5f + t;
        // Pointed ends: the radius follows a sine raised to a power below one.
        float r = 0.31f * std::pow(Hump(t), 0.8f);
        profile.push_back({r, y});
    }
    // Lies along x with its laces up.
    const Vector3 alongX{0.0f, 0.0f, 90.0f};
    m.Add(ModelParts::Lathe(profile, 28), {{}, alongX}, LEATHER);
    for (float s : {-1.0f, 1.0f}) {
        // Repeats the profile's radius formula at t = 0.2 and 0.8, the places that end up at x =
        // -0.3 and 0.3, so the rings hug the leather. Change both formulas together.
        float r = 0.31f * std::pow(Hump(0.5f + s * 0.3f), 0.8f);
        m.Add(mf::Torus(r, 0.02f, 28, 5), {{s * 0.3f, 0.0f, 0.0f}, alongX}, WHITE, true);
    }
    m.Add(ModelParts::RoundedBox({0.34f, 0.03f, 0.04f}, 0.014f, 1), {{0.0f, 0.31f, 0.0f}}, WHITE, true);
    for (int i = 0; i < 5; ++i) {
        // Crossbars land at x = -0.12, -0.06, 0, 0.06 and 0.12, inside the lace strip, which
        // reaches 0.17 either way.
        float x = -0.12f + 0.06f * static_cast<float>(i);
        m.Add(ModelParts::RoundedBox({0.025f, 0.03f, 0.13f}, 0.01f, 1), {{x, 0.305f, 0.0f}}, WHITE, true);
    }
}

void BowlingPin(ObjectModel& model) {
    PosedModel m(model, OnSide(70.0f));
    // Each pair is a radius and a height. Starting and ending on radius 0 closes the base and the
    // crown without extra caps.
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.15f, 0.0f},
                             {0.2f, 0.07f},
                             {0.24f, 0.2f},
                             {0.25f, 0.32f},
                             {0.22f, 0.46f},
                             {0.15f, 0.59f},
                             {0.1f, 0.67f},
                             {0.1f, 0.73f},
                             {0.13f, 0.81f},
                             {0.14f, 0.88f},
                             {0.12f, 0.95f},
                             {0.07f, 0.99f},
                             {0.0f, 1.0f}}),
          {}, WHITE, true);
    // At y = 0.64 the neck is still about 0.119 wide in radius, so the ring, reaching 0.1 + 0.024
    // = 0.124, only just shows; thinner tubing would vanish into the pin there.
    for (float y : {0.64f, 0.72f}) m.Add(mf::Torus(0.1f, 0.024f, 24, 6), {{0.0f, y, 0.0f}}, PIN_STRIPE);
}

void Shuttlecock(ObjectModel& model) {
    PosedModel m(model, OnSide(60.0f));
    // Turned upside down, the dome has its rim at y = 0.16, where the band begins, and its tip at
    // y = 0.
    m.Add(ModelParts::Lathe(DomeProfile(0.15f, 0.16f, 0.0f), 24), {{0.0f, 0.16f, 0.0f}, {180.0f, 0.0f, 0.0f}}, CORK,
          true);
    m.Add(mf::Cylinder(0.15f, 0.08f, 24), {{0.0f, 0.2f, 0.0f}}, CORK_BAND);
    // The skirt is an open cone with a wall, so it reads as hollow from any side.
    m.Add(ModelParts::Lathe({{0.13f, 0.22f}, {0.44f, 0.88f}, {0.41f, 0.88f}, {0.11f, 0.26f}, {0.0f, 0.26f}}, 32), {},
          FEATHER, true);
    for (int i = 0; i < 12; ++i) {
        // Twelve ribs, 30 degrees apart. They start at radius 0.145 and end at 0.45, slightly
        // outside the skirt's 0.13 and 0.44, so they stay visible along its outer wall.
        float a = 2.0f * PI * static_cast<float>(i) / 12.0f;
        Vector3 dir{std::cos(a), 0.0f, std::sin(a)};
        AddRod(m, dir * 0.145f + Vector3{0.0f, 0.22f, 0.0f}, dir * 0.45f + Vector3{0.0f, 0.86f, 0.0f}, 0.012f,
               CORK_BAND, false, 5);
    }
    m.Add(mf::Torus(0.43f, 0.02f, 32, 5), {{0.0f, 0.88f, 0.0f}}, CORK_BAND);
    m.Add(mf::Torus(0.27f, 0.015f, 32, 5), {{0.0f, 0.55f, 0.0f}}, CORK_BAND);
}

void Dumbbell(ObjectModel& model) {
    PosedModel m(model, {0.0f, 15.0f, 0.0f});
    const Vector3 alongX{0.0f, 0.0f, 90.0f};
    m.Add(mf::Cylinder(0.055f, 0.5f, 16), {{}, alongX}, SILVER, true);
    m.Add(mf::Capsule(0.075f, 0.3f, 16, 4), {{}, alongX}, CHARCOAL, true);
    // Six segments turn the circle outline into a hexagon. The mesh is built once and added at
    // both ends.
    auto hex = ModelParts::Extrude(ModelParts::CircleOutline(0.25f, 6), 0.24f);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(hex, {{s * 0.38f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}}, WEIGHT);
        // The hub is 0.26 long, covering x = 0.25 to 0.51. Its inner end therefore meets the bar,
        // which stops at 0.25.
        m.Add(mf::Cylinder(0.1f, 0.26f, 16), {{s * 0.38f, 0.0f, 0.0f}, alongX}, SILVER, true);
    }
}

void BoxingGlove(ObjectModel& model) {
    PosedModel m(model, {0.0f, -30.0f, 0.0f});
    // A sphere of radius 0.5 is one unit across, so its scale reads directly as width, height and
    // depth. Here z runs from -0.25 to 0.49, and the cuff, ending at -0.18, overlaps the back.
    m.Add(mf::Sphere(0.5f, 24, 16), {{0.0f, 0.0f, 0.12f}, {}, {0.62f, 0.54f, 0.74f}}, GLOVE);
    m.Add(mf::Sphere(0.5f, 20, 12), {{0.0f, 0.06f, 0.28f}, {}, {0.58f, 0.5f, 0.48f}}, GLOVE);
    AddLimb(m, {0.28f, -0.04f, -0.04f}, {0.26f, 0.04f, 0.24f}, 0.1f, GLOVE, false, 14);
    m.Add(mf::Cylinder(0.22f, 0.3f, 24), {{0.0f, -0.02f, -0.33f}, {90.0f, 0.0f, 0.0f}}, GLOVE);
    m.Add(mf::Cylinder(0.235f, 0.08f, 24), {{0.0f, -0.02f, -0.26f}, {90.0f, 0.0f, 0.0f}}, WHITE, true);
    // Laces cross over the back of the cuff.
    for (int i = 0; i < 3; ++i) {
        // Three crossings at z = -0.4, -0.33 and -0.26. Their height of 0.215 is just above the
        // cuff's top at 0.2 and level with the top of the white band.
        float z = -0.4f + 0.07f * static_cast<float>(i);
        for (float s : {-1.0f, 1.0f}) {
            m.Add(mf::Cylinder(0.012f, 0.12f, 5), {{0.0f, 0.215f, z}, {0.0f, s * 40.0f, 90.0f}}, WHITE, true);
        }
    }
}

void Kettlebell(ObjectModel& model) {
    // On its back, so the handle's loop shows from above.
    PosedModel m(model, OnBack(70.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.26f, 0.0f},
                             {0.4f, 0.1f},
                             {0.46f, 0.28f},
                             {0.42f, 0.46f},
                             {0.3f, 0.58f},
                             {0.14f, 0.63f},
                             {0.0f, 0.64f}}),
          {}, KETTLEBELL);
    m.Add(mf::Cylinder(0.27f, 0.02f, 24), {{0.0f, 0.0f, 0.0f}}, CHARCOAL, true);
    // Both ends sit at y = 0.52 and 0.22 from the axis, where the body's radius is about 0.36, so
    // the tube's ends are hidden inside it.
    std::vector<Vector3> handle{{-0.22f, 0.52f, 0.0f}, {-0.27f, 0.7f, 0.0f}, {-0.23f, 0.86f, 0.0f},
                                {-0.11f, 0.95f, 0.0f}, {0.0f, 0.97f, 0.0f},  {0.11f, 0.95f, 0.0f},
                                {0.23f, 0.86f, 0.0f},  {0.27f, 0.7f, 0.0f},  {0.22f, 0.52f, 0.0f}};
    m.Add(Tube(handle, 0.07f, 0.07f, 12), {}, KETTLEBELL);
    // The body's radius at this height is about 0.456 and the disc's face reaches 0.46, so it
    // barely clears the curve.
    m.Add(mf::Cylinder(0.12f, 0.03f, 20), {{0.0f, 0.3f, 0.445f}, {90.0f, 0.0f, 0.0f}}, WHITE, true);
}

void Whistle(ObjectModel& model) {
    PosedModel m(model, OnBack(80.0f));
    // Side profile: a round drum with the mouthpiece running off its top.
    const Vector3 alongZ{90.0f, 0.0f, 0.0f};
    m.Add(mf::Cylinder(0.3f, 0.36f, 28), {{0.0f, 0.3f, 0.0f}, alongZ}, WHISTLE);
    // Spans y = 0.38 to 0.6, making its top level with the top of the drum, whose centre is 0.3
    // and radius 0.3.
    m.Add(ModelParts::RoundedBox({0.58f, 0.22f, 0.36f}, 0.05f, 2), {{0.3f, 0.49f, 0.0f}}, WHISTLE);
    m.Add(ModelParts::RoundedBox({0.04f, 0.08f, 0.24f}, 0.02f, 1), {{0.59f, 0.5f, 0.0f}}, INK, true);
    m.Add(ModelParts::RoundedBox({0.1f, 0.03f, 0.16f}, 0.012f, 1), {{0.06f, 0.6f, 0.0f}}, INK, true);
    m.Add(mf::Torus(0.1f, 0.025f, 20, 6), {{-0.38f, 0.38f, 0.0f}, alongZ}, SILVER, true);
    // The drum's faces are at z = -0.18 and 0.18; discs 0.02 thick centred at 0.19 rest on them.
    for (float s : {-1.0f, 1.0f}) m.Add(mf::Cylinder(0.1f, 0.02f, 16), {{0.0f, 0.3f, s * 0.19f}, alongZ}, SILVER, true);
}

}  // namespace

// Ids are written out by hand and need not match the display name: "sports/pin" is shown as
// "Bowling Pin".
ThemeDesign SportsTheme() {
    return {"sports",
            "Sports",
            {{
                {"sports/basketball", "Basketball", Basketball},
                {"sports/football", "Football", Football},
                {"sports/pin", "Bowling Pin", BowlingPin},
                {"sports/shuttlecock", "Shuttlecock", Shuttlecock},
                {"sports/dumbbell", "Dumbbell", Dumbbell},
                {"sports/glove", "Boxing Glove", BoxingGlove},
                {"sports/kettlebell", "Kettlebell", Kettlebell},
                {"sports/whistle", "Whistle", Whistle},
            }}};
}

}  // namespace Designs::PlayParts
