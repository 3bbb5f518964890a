/*
 * Builds eight space props from simple meshes and offers them as one theme table. A builder sets
 * the pose once through PosedModel, and the parts it adds afterwards share that pose, including
 * those added by the SolarPanel helper for the satellite and the rover. Paired parts come from
 * loops over side = -1 and 1, which mirror positions across the middle. Positions and sizes are
 * tuned by hand so that neighbouring parts overlap slightly.
 */
#include <algorithm>
#include <cmath>

#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs::ThingsParts {
namespace {

// Shared by the saucer's lamps and one of the astronaut's buttons, so a change recolours both
// props.
constexpr Color LIGHT{1.0f, 0.9f, 0.35f};
constexpr Color PANEL{0.2f, 0.42f, 0.95f};

// The band of a sphere of `radius` between heights y0 and y1, for striped planets.
MeshPtr SphereBand(float radius, float y0, float y1, int steps = 4) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        float y = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps);
        // At the poles rounding could push the difference just below zero, and sqrt would then
        // return NaN; the clamp prevents that.
        profile.push_back({std::sqrt(std::max(0.0f, radius * radius - y * y)), y});
    }
    return mp::Lathe(profile, 32);
}

// A solar panel lying in x-z: a blue slab with a light grid.
void SolarPanel(const PosedModel& t, Vector3 centre, float width, float depth) {
    t.Add(mf::Cube({width, 0.025f, depth}), {centre}, PANEL);
    // Places lines at one and two thirds of the width: for a width of 0.6 centred on 0 they fall
    // at -0.1 and 0.1. With the long bar added afterwards this makes six cells. The lines are 0.03
    // thick against 0.025, so they show above and below the slab.
    for (int i = 1; i < 3; ++i) {
        float x = centre.x - width * 0.5f + width * static_cast<float>(i) / 3.0f;
        t.Add(mf::Cube({0.012f, 0.03f, depth}), {{x, centre.y, centre.z}}, STEEL, true);
    }
    t.Add(mf::Cube({width, 0.03f, 0.012f}), {centre}, STEEL, true);
}

// A striped gas giant inside a tilted double ring.
void RingedPlanet(ObjectModel& m) {
    PosedModel t(m, Facing(75.0f, 0.0f, 20.0f));
    const float radius = 0.32f;
    const Color bands[] = {
        {1.0f, 0.62f, 0.25f}, {1.0f, 0.86f, 0.6f}, {1.0f, 0.62f, 0.25f}, {0.9f, 0.38f, 0.25f}, {1.0f, 0.62f, 0.25f}};
    // Five bands need six edges, and band i fills the space from edge i to edge i + 1. Adding a
    // stripe means extending both arrays and the loop bound. The first and last edges are the
    // poles, which closes the sphere.
    const float edges[] = {-radius, -0.19f, -0.07f, 0.07f, 0.19f, radius};
    for (int i = 0; i < 5; ++i) t.Add(SphereBand(radius, edges[i], edges[i + 1]), {}, bands[i]);
    // The small y scale flattens the torus into a disc-like ring. Both rings lie level with the
    // planet's equator, and the tilt comes from the pose, so planet and rings lean together.
    t.Add(mf::Torus(0.47f, 0.06f, 40, 8), {{}, {}, {1.0f, 0.22f, 1.0f}}, {0.75f, 0.6f, 1.0f});
    t.Add(mf::Torus(0.58f, 0.045f, 40, 8), {{}, {}, {1.0f, 0.22f, 1.0f}}, {0.55f, 0.45f, 0.95f});
}

// A flying saucer: a wide disc with rim lights under a glass dome.
void Ufo(ObjectModel& m) {
    PosedModel t(m, Facing(65.0f));
    const Color hull{0.6f, 0.4f, 0.95f};
    t.Add(mp::Lathe({{0.0f, -0.1f},
                     {0.2f, -0.1f},
                     {0.42f, -0.04f},
                     {0.5f, 0.0f},
                     {0.42f, 0.05f},
                     {0.25f, 0.08f},
                     {0.0f, 0.08f}}),
          {}, hull);
    t.Add(mf::Torus(0.47f, 0.02f, 40, 6), {{0.0f, 0.0f, 0.0f}, {}, {1.0f, 0.8f, 1.0f}}, STEEL, true);
    // The dome starts at 0.07, just below the hull's top at 0.08, so its edge is sunk in the hull.
    t.Add(mp::Lathe(DomeProfile(0.22f, 0.22f, 0.07f, 8), 24), {}, GLASS, true);
    t.Add(mf::Sphere(0.5f, 10, 6), {{-0.07f, 0.22f, 0.1f}, {}, {0.08f, 0.05f, 0.05f}}, WHITE, true);
    for (int i = 0; i < 8; ++i) {
        // The extra 22.5 degrees is half a step, which puts the front between two lamps. At
        // distance 0.4 the hull's surface is about 0.054 high, so lamps centred at 0.055 are half
        // sunk.
        float a = Rad(45.0f * static_cast<float>(i) + 22.5f);
        AddBall(t, {0.4f * std::cos(a), 0.055f, 0.4f * std::sin(a)}, 0.035f, LIGHT, true, 10);
    }
    t.Add(mf::Cylinder(0.12f, 0.03f, 20), {{0.0f, -0.11f, 0.0f}}, LIGHT, true);
}

// A chibi astronaut: round helmet with a gold visor, a backpack, gloves and boots.
void Astronaut(ObjectModel& m) {
    PosedModel t(m, Facing(75.0f));
    const Color accent{1.0f, 0.45f, 0.15f};
    const Color visor{1.0f, 0.75f, 0.2f};
    t.Add(mp::RoundedBox({0.38f, 0.34f, 0.28f}, 0.1f, 2), {{0.0f, 0.36f, 0.0f}}, WHITE, true);
    t.Add(mf::Sphere(0.25f, 20, 14), {{0.0f, 0.7f, 0.0f}}, WHITE, true);
    // The visor reaches z = 0.29 while the helmet ends at 0.25, so only its front bulges out and
    // the rest stays hidden inside.
    t.Add(mf::Sphere(0.5f, 20, 12), {{0.0f, 0.71f, 0.13f}, {}, {0.38f, 0.28f, 0.32f}}, visor);
    t.Add(mf::Sphere(0.5f, 8, 5), {{-0.08f, 0.77f, 0.27f}, {}, {0.07f, 0.04f, 0.03f}}, WHITE, true);
    t.Add(mf::Torus(0.17f, 0.035f, 20, 6), {{0.0f, 0.5f, 0.0f}}, accent);
    // The backpack's front at z = -0.12 lies inside the body, whose back is at -0.14, so the two
    // touch without a gap.
    t.Add(mp::RoundedBox({0.3f, 0.36f, 0.12f}, 0.05f, 1), {{0.0f, 0.42f, -0.18f}}, accent);
    t.Add(mp::RoundedBox({0.16f, 0.1f, 0.03f}, 0.02f, 1), {{0.0f, 0.38f, 0.14f}}, PANEL);
    AddBall(t, {-0.04f, 0.38f, 0.155f}, 0.022f, {0.95f, 0.2f, 0.2f}, true, 8);
    AddBall(t, {0.04f, 0.38f, 0.155f}, 0.022f, LIGHT, true, 8);
    for (float side : {-1.0f, 1.0f}) {
        AddLimb(t, {side * 0.2f, 0.45f, 0.0f}, {side * 0.3f, 0.27f, 0.05f}, 0.07f, WHITE, true, 12, 4, SwingY);
        // The glove's centre is about 0.04 from the end of the arm, and its radius of 0.075 covers
        // that end.
        AddBall(t, {side * 0.31f, 0.23f, 0.06f}, 0.075f, accent, false, 12);
        AddLimb(t, {side * 0.1f, 0.2f, 0.0f}, {side * 0.11f, 0.08f, 0.0f}, 0.085f, WHITE, true, 12, 4, SwingY);
        t.Add(mp::RoundedBox({0.17f, 0.08f, 0.22f}, 0.035f, 1), {{side * 0.11f, 0.02f, 0.03f}}, accent);
    }
}

// A satellite: a gold-foil body between two solar wings, with a dish on top.
void Satellite(ObjectModel& m) {
    PosedModel t(m, Facing(45.0f, 25.0f));
    const Color foil{1.0f, 0.72f, 0.18f};
    t.Add(mp::RoundedBox({0.32f, 0.32f, 0.34f}, 0.04f, 2), {}, foil);
    for (float side : {-1.0f, 1.0f}) {
        // The rod bridges the gap exactly: the body's side is at 0.16, and a panel 0.32 wide
        // centred at 0.4 begins at 0.24. Change these numbers together.
        AddRod(t, {side * 0.16f, 0.0f, 0.0f}, {side * 0.24f, 0.0f, 0.0f}, 0.025f, DARK_STEEL, true, 8, SwingY);
        SolarPanel(t, {side * 0.4f, 0.0f, 0.0f}, 0.32f, 0.34f);
    }
    // The profile runs out along the underside to the rim and returns along the upper face, ending
    // at 0.03 on the axis, which leaves a thin open bowl.
    t.Add(
        mp::Lathe(
            {{0.0f, 0.0f}, {0.08f, 0.01f}, {0.16f, 0.06f}, {0.19f, 0.1f}, {0.17f, 0.1f}, {0.08f, 0.04f}, {0.0f, 0.03f}},
            24),
        {{0.0f, 0.2f, 0.0f}}, WHITE, true);
    AddRod(t, {0.0f, 0.16f, 0.0f}, {0.0f, 0.21f, 0.0f}, 0.03f, DARK_STEEL, true, 8, SwingY);
    // Starts at 0.22, within the thickness of the dish, which spans 0.2 to 0.23 at its centre.
    AddRod(t, {0.0f, 0.22f, 0.0f}, {0.0f, 0.34f, 0.0f}, 0.012f, DARK_STEEL, true, 6, SwingY);
    AddBall(t, {0.0f, 0.35f, 0.0f}, 0.025f, {0.95f, 0.2f, 0.2f}, true, 8);
}

// A little green alien: a big head with two eyes and a grin, bobbly antennae, a small body.
void Alien(ObjectModel& m) {
    PosedModel t(m, Facing(70.0f));
    const Color skin{0.45f, 0.88f, 0.3f};
    const Color bobble{1.0f, 0.4f, 0.75f};
    t.Add(mf::Sphere(0.5f, 28, 18), {{0.0f, 0.56f, 0.0f}, {}, {0.56f, 0.46f, 0.46f}}, skin);
    for (float side : {-1.0f, 1.0f}) {
        AddEye(t, {side * 0.11f, 0.6f, 0.17f}, 0.085f, {side * 0.1f, 0.0f, 1.0f}, EYE);
        // Starts at height 0.76, just under the head's surface at that spot, so the root of the
        // antenna is hidden.
        t.Add(Tube(Bezier({side * 0.1f, 0.76f, 0.0f}, {side * 0.14f, 0.88f, 0.0f}, {side * 0.2f, 0.93f, 0.0f}, 5),
                   0.022f, 0.018f, 8),
              {}, skin);
        AddBall(t, {side * 0.2f, 0.94f, 0.0f}, 0.05f, bobble, false, 12);
        AddLimb(t, {side * 0.12f, 0.24f, 0.0f}, {side * 0.26f, 0.14f, 0.04f}, 0.045f, skin, false, 10, 4, SwingY);
        AddLimb(t, {side * 0.07f, 0.1f, 0.0f}, {side * 0.09f, 0.01f, 0.02f}, 0.055f, skin, false, 10, 4, SwingY);
    }
    // Angles from 200 to 340 degrees trace the lower part of a circle, which gives a smile.
    Path grin = ArcPath({0.0f, 0.5f, 0.17f}, 0.08f, Vector3::Right(), Vector3::Up(), 200.0f, 340.0f, 8);
    // Bends the flat arc round the face: the middle comes forward to z = 0.23, while the ends stay
    // near 0.174. Dividing by the arc's own radius of 0.08 keeps the factor between 0 and 1, so
    // change both together.
    for (Vector3& p : grin) p.z = 0.17f + 0.06f * (1.0f - std::abs(p.x) / 0.08f);
    t.Add(Tube(grin, 0.014f, 0.014f, 6), {}, INK, true);
    t.Add(mf::Sphere(0.5f, 20, 12), {{0.0f, 0.2f, 0.0f}, {}, {0.26f, 0.26f, 0.22f}}, skin);
    t.Add(mf::Sphere(0.5f, 14, 8), {{0.0f, 0.2f, 0.09f}, {}, {0.14f, 0.14f, 0.06f}}, {0.75f, 0.98f, 0.55f});
}

// A comet: an icy head trailing three tapering streaks and a few sparks.
void Comet(ObjectModel& m) {
    PosedModel t(m, Facing(35.0f, 25.0f));
    const Color ice{0.45f, 0.85f, 1.0f};
    const Color flame{1.0f, 0.55f, 0.15f};
    const Color glow{1.0f, 0.88f, 0.3f};
    // The tail and the two streaks begin inside the head. The tail's start, for instance, reaches
    // at most 0.02 + 0.19 = 0.21 from the head's centre, against a radius of 0.25.
    t.Add(Tube(Bezier({0.3f, 0.0f, 0.0f}, {-0.1f, 0.0f, 0.04f}, {-0.46f, 0.0f, -0.04f}, 10), 0.19f, 0.03f, 18), {},
          glow);
    for (float side : {-1.0f, 1.0f}) {
        Path streak = Bezier({0.3f, 0.02f, side * 0.1f}, {0.0f, 0.03f, side * 0.22f}, {-0.3f, 0.05f, side * 0.3f}, 8);
        t.Add(Tube(streak, 0.12f, 0.02f, 14), {}, flame);
    }
    const Vector3 head{0.32f, 0.0f, 0.0f};
    AddBall(t, head, 0.25f, ice, false, 24);
    for (Vector3 dent : {Vector3{0.3f, 0.16f, 0.12f}, Vector3{0.44f, 0.08f, -0.1f}, Vector3{0.4f, 0.12f, 0.16f}}) {
        // Only the direction of each listed point counts, so it need not lie on the surface, but
        // it must differ from the head's centre. The mark is then set 0.005 under the surface, and
        // its half thickness of 0.0125 lets it show.
        Vector3 out = (dent - head).Normalized();
        t.Add(mf::Sphere(0.5f, 10, 6), {head + out * 0.245f, SwingY(out), {0.08f, 0.025f, 0.08f}}, {0.3f, 0.6f, 0.9f});
    }
    for (Vector3 spark : {Vector3{-0.15f, 0.05f, 0.3f}, Vector3{-0.4f, 0.0f, -0.22f}, Vector3{0.05f, 0.0f, -0.32f}})
        AddBall(t, spark, 0.04f, glow, false, 8);
}

// A telescope on a wooden tripod, tilted up at the sky.
void Telescope(ObjectModel& m) {
    PosedModel t(m, Facing(45.0f, 20.0f));
    const Color tube{0.25f, 0.4f, 0.95f};
    const Vector3 pivot{0.0f, 0.52f, 0.0f};
    // Must be of unit length, because later lines multiply it by distances along the tube.
    const Vector3 aim = Vector3{0.82f, 0.57f, 0.0f}.Normalized();
    // Steps back 0.36 along the aim so that the pivot falls near the middle of the 0.74 long tube.
    // The tube, lens, bands and eyepiece are all measured from this point, so they move together
    // when the aim changes.
    const Vector3 base = pivot - aim * 0.36f;
    t.Add(mp::Lathe({{0.0f, 0.0f},
                     {0.05f, 0.0f},
                     {0.05f, 0.08f},
                     {0.09f, 0.1f},
                     {0.1f, 0.55f},
                     {0.13f, 0.58f},
                     {0.13f, 0.74f},
                     {0.0f, 0.74f}},
                    24),
          {base, SwingY(aim)}, tube);
    // Spans 0.735 to 0.755 along the tube, so the lens shows just past the closed end at 0.74. Its
    // radius of 0.11 leaves a border inside the 0.13 hood.
    t.Add(mf::Cylinder(0.11f, 0.02f, 20), {base + aim * 0.745f, SwingY(aim)}, GLASS, true);
    for (float along : {0.3f, 0.6f})
        t.Add(mf::Torus(0.112f, 0.015f, 20, 6), {base + aim * along, SwingY(aim)}, GOLD, true);
    t.Add(mf::Cylinder(0.04f, 0.1f, 12), {base - aim * 0.04f, SwingY(aim)}, INK, true);
    t.Add(mf::Sphere(0.07f, 14, 8), {pivot - Vector3{0.0f, 0.06f, 0.0f}}, DARK_STEEL, true);
    for (int i = 0; i < 3; ++i) {
        // Legs stand 120 degrees apart, at 30, 150 and 270. Their tops start inside the mount ball
        // and their feet reach y = 0.
        float a = Rad(120.0f * static_cast<float>(i) + 30.0f);
        AddRod(t, pivot - Vector3{0.0f, 0.08f, 0.0f}, {0.34f * std::cos(a), 0.0f, 0.34f * std::sin(a)}, 0.025f, WOOD,
               true, 8, SwingY);
    }
}

// A planet rover: a box body on six wheels, a blue solar deck and a camera head on a mast.
void Rover(ObjectModel& m) {
    PosedModel t(m, Facing(55.0f, -20.0f));
    const Color body{1.0f, 0.55f, 0.2f};
    t.Add(mp::RoundedBox({0.56f, 0.16f, 0.34f}, 0.04f, 2), {{0.0f, 0.3f, 0.0f}}, body);
    SolarPanel(t, {-0.04f, 0.4f, 0.0f}, 0.6f, 0.42f);
    AddRod(t, {0.18f, 0.4f, 0.0f}, {0.18f, 0.62f, 0.0f}, 0.025f, DARK_STEEL, true, 8, SwingY);
    // The camera head's underside is at 0.615, a little below the mast's top at 0.62, so the two
    // overlap.
    t.Add(mp::RoundedBox({0.1f, 0.09f, 0.18f}, 0.03f, 2), {{0.2f, 0.66f, 0.0f}}, WHITE, true);
    for (float side : {-1.0f, 1.0f}) {
        // The quarter turn about z points the lens along x, the rover's forward direction. It
        // starts inside the head, whose front is at 0.25, and ends at 0.265.
        t.Add(mf::Cylinder(0.03f, 0.02f, 12), {{0.255f, 0.66f, side * 0.045f}, {0.0f, 0.0f, 90.0f}}, INK, true);
        AddRod(t, {-0.25f, 0.24f, side * 0.17f}, {0.25f, 0.24f, side * 0.17f}, 0.02f, DARK_STEEL, true, 8, SwingY);
        // Three wheels on each side make six. The hub height equals the wheel radius of 0.1, so
        // the wheels just touch y = 0; a larger wheel needs a higher hub. Each strut ends within
        // the wheel's width.
        for (float x : {-0.25f, 0.0f, 0.25f}) {
            AddRod(t, {x, 0.24f, side * 0.17f}, {x, 0.1f, side * 0.2f}, 0.018f, DARK_STEEL, true, 8, SwingY);
            AddWheel(t, {x, 0.1f, side * 0.23f}, 0.1f, 0.08f, body, false);
        }
    }
    AddRod(t, {-0.22f, 0.42f, 0.1f}, {-0.22f, 0.56f, 0.1f}, 0.01f, DARK_STEEL, true, 6, SwingY);
    AddBall(t, {-0.22f, 0.57f, 0.1f}, 0.025f, {0.95f, 0.2f, 0.2f}, true, 8);
}

}  // namespace

// Returns ids, display names and builder pointers by value. Building is left to whoever calls a
// builder, and the model passed in is the one it fills.
ThemeDesign SpaceTheme() {
    return {"space",
            "Space",
            {{
                {"space/ringed_planet", "Ringed Planet", RingedPlanet},
                {"space/ufo", "UFO", Ufo},
                {"space/astronaut", "Astronaut", Astronaut},
                {"space/satellite", "Satellite", Satellite},
                {"space/alien", "Alien", Alien},
                {"space/comet", "Comet", Comet},
                {"space/telescope", "Telescope", Telescope},
                {"space/rover", "Space Rover", Rover},
            }}};
}

}  // namespace Designs::ThingsParts
