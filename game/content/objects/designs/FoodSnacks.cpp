/*
 * Builds the eight designs of the snacks theme, from hot dog to dumpling, by layering simple
 * solids around a main body. Each function poses the model once and then adds parts in the
 * design's own coordinates; repeated parts such as fries, rice grains and puffs reuse one mesh
 * with varied placements. Offsets and thicknesses are chosen together so that layers show past one
 * another instead of sharing a surface, which makes neighbouring numbers depend on each other.
 * SnacksTheme hands the functions out as pointers and builds nothing itself.
 */
#include <cmath>

#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs::FoodParts {
namespace {

constexpr Color BUN{0.96f, 0.7f, 0.34f};
constexpr Color MUSTARD{1.0f, 0.84f, 0.1f};
constexpr Color LETTUCE{0.4f, 0.8f, 0.25f};
constexpr Color TOMATO{0.94f, 0.22f, 0.18f};

void HotDog(ObjectModel& model) {
    PosedModel m(model, Upright());
    auto half = mf::Capsule(0.17f, 1.0f, 20, 6);
    // The halves are centred 0.11 either side of the middle with a radius of 0.17, so they overlap
    // along the centre line, and the ellipsoid below fills the groove between their undersides.
    for (float side : {-1.0f, 1.0f}) m.Add(half, {{0.0f, 0.0f, side * 0.11f}, {0.0f, 0.0f, 90.0f}}, BUN, true);
    AddEllipsoid(m, {0.0f, -0.07f, 0.0f}, {0.47f, 0.11f, 0.2f}, BUN, true);
    m.Add(mf::Capsule(0.12f, 1.14f, 18, 6), {{0.0f, 0.08f, 0.0f}, {0.0f, 0.0f, 90.0f}}, {0.86f, 0.3f, 0.2f});
    std::vector<Vector3> zigzag;
    // Thirteen points run from x = -0.42 to 0.42, swinging 0.06 to either side. At that swing the
    // sausage's surface is at about y = 0.184, and the mustard's underside at 0.195 - 0.024 =
    // 0.171, so the line stays in contact even at its widest.
    for (int i = 0; i <= 12; ++i) zigzag.push_back({-0.42f + 0.07f * static_cast<float>(i), 0.195f, i % 2 == 0 ? -0.06f : 0.06f});
    m.Add(Tube(Smooth(zigzag, 3), {0.024f}, 6), {}, MUSTARD, true);
}

void Taco(ObjectModel& model) {
    PosedModel m(model, TippedBack(75.0f));
    const Color shell{1.0f, 0.78f, 0.3f};
    // Two half-moon walls leaning apart, joined along the curved fold, filling on top.
    std::vector<Vector2> wall = SectorOutline(0.5f, 180.0f, 360.0f, 20);
    // SectorOutline puts the centre first. For a half circle that point lies on the straight edge
    // between the arc's two ends, so dropping it leaves the shape unchanged and removes a needless
    // vertex.
    wall.erase(wall.begin());
    for (float side : {-1.0f, 1.0f}) m.Add(ModelParts::Extrude(wall, 0.05f), {{0.0f, 0.0f, side * 0.16f}, {side * 12.0f, 0.0f, 0.0f}}, shell);
    std::vector<Vector3> fold = Arc({0.0f, 0.0f, 0.0f}, 0.45f, 180.0f, 360.0f, 24, true);
    std::vector<float> radii;
    radii.reserve(fold.size());
    // The tube widens towards the open ends to follow the gap between the leaning walls. At the
    // bottom y = -0.45 and the radius is 0.08; at the ends y = 0 and it is 0.17, close to the
    // walls' offset of 0.16.
    for (const Vector3& p : fold) radii.push_back(0.08f + 0.09f * (1.0f - std::abs(p.y) / 0.45f));
    m.Add(Tube(fold, radii, 12), {}, shell);
    for (int i = 0; i < 6; ++i) {
        float x = -0.34f + 0.136f * static_cast<float>(i);
        AddEllipsoid(m, {x, 0.03f, i % 2 == 0 ? 0.05f : -0.05f}, {0.1f, 0.07f, 0.09f}, LETTUCE, true, 10, 6);
        // Meat goes between neighbouring lettuce clumps, about half a step along. Six clumps have
        // five gaps, so the last clump gets none.
        if (i < 5) AddEllipsoid(m, {x + 0.07f, 0.0f, 0.0f}, {0.07f, 0.06f, 0.07f}, {0.55f, 0.28f, 0.14f}, true, 10, 6);
    }
    auto cube = mf::Cube({0.07f, 0.07f, 0.07f});
    for (int i = 0; i < 4; ++i) {
        m.Add(cube, {{-0.26f + 0.17f * static_cast<float>(i), 0.09f, i % 2 == 0 ? -0.03f : 0.04f}, {20.0f, 35.0f * static_cast<float>(i), 10.0f}},
              TOMATO, true);
    }
    auto shred = ModelParts::RoundedBox({0.14f, 0.025f, 0.025f}, 0.01f, 1);
    for (int i = 0; i < 5; ++i) {
        m.Add(shred, {{-0.3f + 0.15f * static_cast<float>(i), 0.1f, i % 2 == 0 ? 0.02f : -0.04f}, {0.0f, 50.0f * static_cast<float>(i) - 60.0f, 0.0f}},
              MUSTARD, true);
    }
}

void Fries(ObjectModel& model) {
    PosedModel m(model, TippedBack(50.0f));
    m.Add(ModelParts::Extrude({{-0.22f, 0.0f}, {0.22f, 0.0f}, {0.3f, 0.52f}, {0.15f, 0.46f}, {0.0f, 0.44f}, {-0.15f, 0.46f}, {-0.3f, 0.52f}},
                              0.3f),
          {}, {0.92f, 0.14f, 0.16f});
    m.Add(ModelParts::Extrude(ModelParts::StarOutline(5, 0.1f, 0.045f), 0.02f), {{0.0f, 0.24f, 0.155f}}, MUSTARD, true);
    auto fry = ModelParts::RoundedBox({0.07f, 0.5f, 0.07f}, 0.015f, 1);
    const Color potato{1.0f, 0.83f, 0.32f};
    for (int i = 0; i < 11; ++i) {
        // Fries stand in two staggered rows, and their tilt grows with distance from the middle:
        // at x = 0.22 the turn is -9.9 degrees, which leans the top outwards. The lowest centre is
        // 0.55 and half a fry is 0.25, so the bottoms start near 0.3, hidden below the carton's
        // lowest rim at 0.44.
        float x = -0.22f + 0.044f * static_cast<float>(i);
        float z = i % 2 == 0 ? -0.05f : 0.05f;
        float y = 0.55f + 0.05f * static_cast<float>(i % 3);
        m.Add(fry, {{x, y, z}, {z * 60.0f, 0.0f, -x * 45.0f}}, potato, true);
    }
}

void SushiRoll(ObjectModel& model) {
    PosedModel m(model, Upright());
    // Each layer inwards is 0.02 taller than the one around it, so it stands 0.01 proud at both
    // ends. That lets the rice and fillings show on the cut faces without sharing a plane with the
    // wrapper.
    m.Add(mf::Cylinder(0.45f, 0.5f, 32), {}, {0.12f, 0.2f, 0.14f}, true);
    m.Add(mf::Cylinder(0.39f, 0.52f, 32), {}, CREAM, true);
    m.Add(mf::Cylinder(0.16f, 0.54f, 20), {{0.03f, 0.0f, 0.03f}}, {1.0f, 0.5f, 0.3f});
    m.Add(mf::Cube({0.1f, 0.54f, 0.1f}), {{-0.14f, 0.0f, -0.12f}, {0.0f, 20.0f, 0.0f}}, LETTUCE, true);
    m.Add(mf::Cube({0.11f, 0.54f, 0.09f}), {{0.14f, 0.0f, -0.16f}, {0.0f, -25.0f, 0.0f}}, {1.0f, 0.88f, 0.3f}, true);
    // Grains on both cut faces give the rice its texture.
    auto grain = mf::Sphere(1.0f, 6, 4);
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 10; ++k) {
            // Side shifts the angle by 10 degrees one way or the other, so the two ends are not
            // mirror images. The height 0.26 is half the rice cylinder's 0.52, and the radii stay
            // between the fillings and the rice's edge at 0.39.
            float a = 36.0f * static_cast<float>(k) + side * 10.0f;
            float r = k % 2 == 0 ? 0.3f : 0.34f;
            m.Add(grain, {Around(a, r, side * 0.26f), {0.0f, a + 70.0f, 0.0f}, {0.025f, 0.012f, 0.045f}}, Color::White(), true);
        }
    }
}

void Popcorn(ObjectModel& model) {
    PosedModel m(model, TippedBack(50.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.23f, 0.0f}, {0.31f, 0.56f}, {0.33f, 0.575f}, {0.0f, 0.575f}}, 32), {}, CREAM, true);
    const Color red{0.94f, 0.16f, 0.2f};
    // Stripes lean out with the bucket's side.
    const float lean = std::atan(0.08f / 0.56f) * 180.0f / PI;
    auto stripe = mf::Cube({0.1f, 0.57f, 0.02f});
    for (int k = 0; k < 8; ++k) {
        float a = 45.0f * static_cast<float>(k);
        // The yaw equals the angle given to Around, so the stripe's thin side faces straight out.
        // Halfway up, the bucket's radius is about 0.271, so a stripe 0.02 thick centred at 0.272
        // shows roughly 0.01 outside.
        m.Add(stripe, {Around(a, 0.272f, 0.285f), {lean, a, 0.0f}}, red);
    }
    m.Add(mf::Torus(0.325f, 0.02f, 32, 6), {{0.0f, 0.575f, 0.0f}}, red);
    // One lumpy mesh serves the whole heap: eight puffs round the rim, five higher and closer in,
    // and one on top. Different turns bring different lumps to the front, so the copies don't look
    // alike.
    auto puff = Lumpy(0.28f, 0.9f, 10, 7);
    const Color white{1.0f, 0.97f, 0.82f};
    const Color butter{1.0f, 0.86f, 0.42f};
    for (int k = 0; k < 8; ++k) {
        float a = 45.0f * static_cast<float>(k);
        m.Add(puff, {Around(a, 0.22f, 0.63f), {30.0f * static_cast<float>(k), a, 0.0f}, Vector3::One() * 0.24f}, k % 3 == 0 ? butter : white,
              true);
    }
    for (int k = 0; k < 5; ++k) {
        float a = 72.0f * static_cast<float>(k) + 20.0f;
        m.Add(puff, {Around(a, 0.11f, 0.74f), {0.0f, a, 40.0f * static_cast<float>(k)}, Vector3::One() * 0.25f}, k % 2 == 0 ? white : butter,
              true);
    }
    m.Add(puff, {{0.0f, 0.83f, 0.0f}, {20.0f, 0.0f, 0.0f}, Vector3::One() * 0.24f}, white, true);
}

void Sandwich(ObjectModel& model) {
    PosedModel m(model, TippedBack(70.0f));
    const std::vector<Vector2> slice = RoundedPolygon({{-0.5f, -0.4f}, {0.5f, -0.4f}, {0.0f, 0.45f}}, 0.12f, 5);
    const std::vector<Vector2> crumb = ScaledOutline(slice, 0.86f, 0.86f);
    for (float side : {-1.0f, 1.0f}) {
        // A slice fills z from 0.07 to 0.19, and its crumb, 0.01 thicker, shows 0.005 past both
        // faces. The inner crumb faces at 0.065 and -0.065 bound the room for the fillings, whose
        // three sheets, 0.04 thick and 0.045 apart, fill exactly that range.
        m.Add(ModelParts::Extrude(slice, 0.12f), {{0.0f, 0.0f, side * 0.13f}}, {0.86f, 0.55f, 0.24f}, true);
        m.Add(ModelParts::Extrude(crumb, 0.13f), {{0.0f, -0.02f, side * 0.13f}}, {1.0f, 0.92f, 0.7f}, true);
    }
    // Frilly lettuce, then tomato and cheese between the slices.
    std::vector<Vector2> frill;
    const std::vector<Vector2> wide = ScaledOutline(slice, 1.08f, 1.08f);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // The wave changes the scale by up to 3.5 percent. Even at its lowest, 1.08 * 0.965 =
        // 1.042, the lettuce still reaches past the bread.
        float wave = 1.0f + 0.035f * std::sin(static_cast<float>(i) * 2.1f);
        frill.push_back(wide[i] * wave);
    }
    m.Add(ModelParts::Extrude(frill, 0.04f), {{0.0f, -0.01f, -0.045f}}, LETTUCE, true);
    m.Add(ModelParts::Extrude(ScaledOutline(slice, 1.03f, 1.03f), 0.04f), {{0.0f, -0.01f, 0.0f}}, TOMATO);
    m.Add(ModelParts::Extrude(ScaledOutline(slice, 1.06f, 1.0f), 0.04f), {{0.0f, 0.0f, 0.045f}, {0.0f, 0.0f, 8.0f}},
          {1.0f, 0.8f, 0.2f});
}

void Drumstick(ObjectModel& model) {
    PosedModel m(model, Lying());
    const std::vector<Vector2> meat{{0.0f, 0.0f},  {0.2f, 0.02f},  {0.3f, 0.13f},  {0.32f, 0.28f},
                                    {0.26f, 0.42f}, {0.15f, 0.54f}, {0.09f, 0.6f}, {0.0f, 0.62f}};
    m.Add(ModelParts::Lathe(meat, 32), {}, {0.86f, 0.45f, 0.15f});
    // Crispy flakes on the skin.
    auto flake = mf::Sphere(1.0f, 8, 5);
    for (int k = 0; k < 9; ++k) {
        float y = 0.1f + 0.045f * static_cast<float>(k);
        float a = 80.0f * static_cast<float>(k);
        // The flakes climb in a spiral, taking their distance from the same profile that was
        // lathed, so they follow the skin if the profile changes. For k = 4, y is 0.28, where the
        // profile's radius is 0.32, and the flake is centred at 0.31, sunk a little.
        m.Add(flake, {Around(a, ProfileRadius(meat, y) - 0.01f, y), {0.0f, a, 0.0f}, {0.06f, 0.04f, 0.03f}}, {0.95f, 0.62f, 0.25f});
    }
    // The bone starts at 0.5, inside the meat that ends at 0.62, so no gap shows at the joint. The
    // two knobs overlap each other and cover the rod's far end.
    AddRod(m, {0.0f, 0.5f, 0.0f}, {0.0f, 0.86f, 0.0f}, 0.055f, CREAM, true);
    for (float side : {-1.0f, 1.0f}) AddEllipsoid(m, {side * 0.055f, 0.89f, 0.0f}, {0.075f, 0.075f, 0.075f}, CREAM, true, 12, 8);
}

void Dumpling(ObjectModel& model) {
    // A half-moon seen side on, its rim pinched into pleats along the curve.
    PosedModel m(model, TippedBack(90.0f));
    const Color dough{0.98f, 0.93f, 0.8f};
    AddEllipsoid(m, {0.0f, -0.05f, 0.0f}, {0.5f, 0.34f, 0.22f}, dough, false, 24, 14);
    AddEllipsoid(m, {0.0f, -0.3f, 0.0f}, {0.4f, 0.08f, 0.17f}, {0.93f, 0.66f, 0.3f});
    auto pleat = mf::Sphere(1.0f, 10, 6);
    for (int k = 0; k < 9; ++k) {
        // Nine pleats step from 20 to 160 degrees along an ellipse just inside the body's outline,
        // which keeps them partly buried. The middle one, k = 4, is at 90 degrees and y = 0.26,
        // with the body's top at 0.29.
        float t = (20.0f + 17.5f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        Vector3 rim{0.46f * std::cos(t), -0.05f + 0.31f * std::sin(t), 0.0f};
        float tilt = std::atan2(0.46f * std::sin(t), 0.31f * std::cos(t)) * 180.0f / PI;
        m.Add(pleat, {rim, {0.0f, 0.0f, -tilt}, {0.06f, 0.1f, 0.11f}}, dough);
    }
}

}  // namespace

// Pairs ids and display names with the design functions above; the functions are stored, not run.
ThemeDesign SnacksTheme() {
    return {"snacks",
            "Snacks",
            {{
                {"snacks/hotdog", "Hot Dog", HotDog},
                {"snacks/taco", "Taco", Taco},
                {"snacks/fries", "Fries", Fries},
                {"snacks/sushiroll", "Sushi Roll", SushiRoll},
                {"snacks/popcorn", "Popcorn", Popcorn},
                {"snacks/sandwich", "Sandwich", Sandwich},
                {"snacks/drumstick", "Drumstick", Drumstick},
                {"snacks/dumpling", "Dumpling", Dumpling},
            }}};
}

}  // namespace Designs::FoodParts
