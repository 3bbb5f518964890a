/*
 * Builds eight toy vehicles from simple meshes and lists them as one theme. Each builder picks a
 * pose with Facing, then adds parts in the vehicle's own space, where x runs from tail to nose, y
 * is up and z goes across; the pose turns them all together. Loops over a side of -1 and 1 mirror
 * parts across z. Parts added with a final true keep their colour, while the main paint is left
 * free to change hue. Parts overlap on purpose, so that joints are buried inside a neighbour.
 */
#include <cmath>

#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs::ThingsParts {
namespace {

constexpr Color HEADLIGHT{1.0f, 0.95f, 0.6f};
constexpr Color TAIL_LIGHT{0.9f, 0.1f, 0.1f};
// Vehicles drive along +x; these turn a part's y axis along x or z.
constexpr Vector3 ALONG_X{0.0f, 0.0f, 90.0f};
// Both turns suit parts that are alike at each end. ALONG_X takes +y to -x, so a part that must
// point forwards uses -90 about z instead.
constexpr Vector3 ALONG_Z{90.0f, 0.0f, 0.0f};

// A window pane on a side (z) face of a body.
void SideWindow(const PosedModel& t, Vector3 centre, float width, float height) {
    // The pane is centred on the given point, so a centre right on the body's face leaves half its
    // 0.02 thickness showing.
    t.Add(mf::Cube({width, height, 0.02f}), {centre}, GLASS, true);
}

// A pane on a front or back (x) face.
void EndWindow(const PosedModel& t, Vector3 centre, float width, float height) {
    // Width runs along z here, since the thin side of the box faces x.
    t.Add(mf::Cube({0.02f, height, width}), {centre}, GLASS, true);
}

// A bubbly little car: round-roofed cabin, big windows and headlights.
void Car(ObjectModel& m) {
    // The yaw of -20 swings the nose a little towards the viewer, so the front shows as well as
    // the side.
    PosedModel t(m, Facing(60.0f, -20.0f));
    const Color paint{0.95f, 0.18f, 0.2f};
    t.Add(mp::RoundedBox({0.95f, 0.26f, 0.5f}, 0.11f, 3), {{0.0f, 0.22f, 0.0f}}, paint);
    // The cabin starts at y 0.3 and the body ends at 0.35, so they sink into each other. Moving
    // one means moving the panes too, as they sit on the cabin's faces.
    t.Add(mp::RoundedBox({0.52f, 0.26f, 0.46f}, 0.12f, 3), {{-0.06f, 0.43f, 0.0f}}, paint);
    for (float side : {-1.0f, 1.0f}) {
        SideWindow(t, {-0.2f, 0.45f, side * 0.23f}, 0.18f, 0.14f);
        SideWindow(t, {0.07f, 0.45f, side * 0.23f}, 0.18f, 0.14f);
        AddBall(t, {0.46f, 0.25f, side * 0.16f}, 0.05f, HEADLIGHT, true, 10);
        t.Add(mf::Cube({0.02f, 0.05f, 0.08f}), {{-0.475f, 0.26f, side * 0.17f}}, TAIL_LIGHT, true);
        // Centre height equals the radius, so the tyres rest on y 0, below the body's underside at
        // 0.09.
        for (float x : {-0.28f, 0.28f}) AddWheel(t, {x, 0.13f, side * 0.22f}, 0.13f, 0.11f, STEEL);
    }
    EndWindow(t, {0.2f, 0.45f, 0.0f}, 0.38f, 0.15f);
    EndWindow(t, {-0.32f, 0.45f, 0.0f}, 0.38f, 0.13f);
    for (float x : {-0.48f, 0.48f})
        t.Add(mp::RoundedBox({0.05f, 0.06f, 0.52f}, 0.025f, 1), {{x, 0.15f, 0.0f}}, STEEL, true);
}

// A yellow school bus: a long box of windows behind a short hood.
void SchoolBus(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f, -20.0f));
    const Color paint{1.0f, 0.78f, 0.08f};
    t.Add(mp::RoundedBox({0.84f, 0.44f, 0.42f}, 0.08f, 3), {{-0.08f, 0.33f, 0.0f}}, paint);
    t.Add(mp::RoundedBox({0.2f, 0.22f, 0.38f}, 0.06f, 2), {{0.38f, 0.22f, 0.0f}}, paint);
    // Slightly larger than the bus body, so the stripe stands just proud of its faces instead of
    // flickering in the same plane.
    t.Add(mf::Cube({0.85f, 0.03f, 0.425f}), {{-0.08f, 0.25f, 0.0f}}, INK, true);
    for (float side : {-1.0f, 1.0f}) {
        // Centres run from -0.4 to 0.11 in steps of 0.17, which leaves 0.04 between panes. The
        // last pane ends at 0.175, short of the door, which starts at 0.21.
        for (int i = 0; i < 4; ++i)
            SideWindow(t, {-0.4f + 0.17f * static_cast<float>(i), 0.43f, side * 0.21f}, 0.13f, 0.13f);
        for (float x : {-0.3f, 0.32f}) AddWheel(t, {x, 0.12f, side * 0.19f}, 0.12f, 0.09f, STEEL);
        AddBall(t, {0.48f, 0.25f, side * 0.13f}, 0.04f, HEADLIGHT, true, 10);
        AddBall(t, {0.3f, 0.56f, side * 0.14f}, 0.025f, TAIL_LIGHT, true, 8);
    }
    // The door is on the +z side only, the one Facing turns to the viewer.
    t.Add(mf::Cube({0.1f, 0.3f, 0.02f}), {{0.26f, 0.3f, 0.21f}}, GLASS, true);
    // Its lower edge is at 0.365, clear of the hood's top at 0.33.
    EndWindow(t, {0.34f, 0.44f, 0.0f}, 0.34f, 0.15f);
    t.Add(mp::RoundedBox({0.05f, 0.06f, 0.42f}, 0.025f, 1), {{0.49f, 0.15f, 0.0f}}, INK, true);
}

// A steam engine: boiler with a tall funnel, a cab with a roof and three wheels a side.
void SteamTrain(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f, -20.0f));
    const Color paint{0.15f, 0.65f, 0.35f};
    const Color trim{0.95f, 0.2f, 0.2f};
    t.Add(mp::RoundedBox({0.92f, 0.09f, 0.34f}, 0.03f, 1), {{0.0f, 0.17f, 0.0f}}, INK, true);
    t.Add(mf::Cylinder(0.16f, 0.56f, 24), {{0.15f, 0.36f, 0.0f}, ALONG_X}, paint);
    t.Add(mf::Cylinder(0.165f, 0.08f, 24), {{0.43f, 0.36f, 0.0f}, ALONG_X}, RUBBER, true);
    for (float x : {0.0f, 0.25f}) t.Add(mf::Torus(0.165f, 0.012f, 20, 4), {{x, 0.36f, 0.0f}, ALONG_X}, GOLD, true);
    AddBall(t, {0.48f, 0.38f, 0.0f}, 0.05f, HEADLIGHT, true, 12);
    // The funnel's foot starts at 0.46, below the boiler's top at 0.52, because the boiler curves
    // away under it and a higher foot would show a gap at the sides.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.06f, 0.0f}, {0.06f, 0.1f}, {0.1f, 0.2f}, {0.1f, 0.24f}, {0.0f, 0.24f}}, 20),
          {{0.33f, 0.46f, 0.0f}}, INK, true);
    t.Add(mp::Lathe(DomeProfile(0.07f, 0.07f, 0.0f, 4), 12), {{0.08f, 0.5f, 0.0f}}, GOLD, true);
    t.Add(mp::RoundedBox({0.3f, 0.44f, 0.34f}, 0.04f, 1), {{-0.3f, 0.42f, 0.0f}}, paint);
    t.Add(mp::RoundedBox({0.38f, 0.05f, 0.42f}, 0.02f, 1), {{-0.3f, 0.66f, 0.0f}}, trim);
    for (float side : {-1.0f, 1.0f}) {
        SideWindow(t, {-0.3f, 0.5f, side * 0.17f}, 0.16f, 0.14f);
        // Wheels 0.26 apart and 0.24 across leave a gap of 0.02. Passing false lets the hubs
        // change hue along with the red trim.
        for (float x : {-0.28f, -0.02f, 0.24f}) AddWheel(t, {x, 0.13f, side * 0.17f}, 0.12f, 0.07f, trim, false);
    }
    // A wedge with its upright back just inside the chassis end at 0.46, sloping down to a low
    // edge at x 0.59.
    t.Add(mp::Extrude({{0.0f, 0.0f}, {0.0f, 0.16f}, {0.14f, 0.0f}}, 0.3f), {{0.45f, 0.1f, 0.0f}}, trim);
}

// A propeller plane: round fuselage, straight wings, a tail fin and a bubble cockpit.
void Airplane(ObjectModel& m) {
    // The plane points along x, so the roll of 10 about z lifts its nose.
    PosedModel t(m, Facing(30.0f, -20.0f, 10.0f));
    const Color body{0.25f, 0.6f, 1.0f};
    const Color wings{1.0f, 0.82f, 0.15f};
    // The profile runs from tail to nose, and the turn of -90 takes its +y to +x. It stops open at
    // radius 0.09, where the white cone of the same radius covers the hole.
    t.Add(mp::Lathe({{0.0f, -0.5f},
                     {0.06f, -0.48f},
                     {0.1f, -0.3f},
                     {0.14f, 0.0f},
                     {0.14f, 0.25f},
                     {0.12f, 0.4f},
                     {0.09f, 0.45f}}),
          {{}, {0.0f, 0.0f, -90.0f}}, body);
    t.Add(mf::Cone(0.09f, 0.12f, 16), {{0.51f, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f}}, WHITE, true);
    t.Add(Pillow(mp::RoundedRectOutline(0.26f, 1.0f, 0.12f), 0.05f, 0.015f), {{0.05f, -0.04f, 0.0f}, FLAT}, wings);
    t.Add(Pillow(mp::RoundedRectOutline(0.14f, 0.4f, 0.06f), 0.04f, 0.01f), {{-0.4f, 0.02f, 0.0f}, FLAT}, wings);
    // The fin's outline is already in the plane's own x-y coordinates, so it needs no placement.
    t.Add(Pillow({{-0.5f, 0.02f}, {-0.3f, 0.02f}, {-0.42f, 0.3f}, {-0.5f, 0.3f}}, 0.04f, 0.015f), {}, wings);
    // A sphere of radius 0.5 is 1 across, so the scale reads as the finished size. The canopy tops
    // out at y 0.18, above a fuselage of radius 0.14.
    t.Add(mf::Sphere(0.5f, 20, 12), {{0.16f, 0.1f, 0.0f}, {}, {0.26f, 0.16f, 0.18f}}, GLASS, true);
    // The turn about y sets the propeller across the nose, just ahead of the cone.
    t.Add(Pillow(mp::RoundedRectOutline(0.06f, 0.36f, 0.03f), 0.02f, 0.01f),
          {{0.58f, 0.0f, 0.0f}, {0.0f, 90.0f, 15.0f}}, INK, true);
    for (float x : {-0.12f, -0.02f})
        for (float side : {-1.0f, 1.0f}) t.Add(mf::Sphere(0.025f, 8, 5), {{x, 0.06f, side * 0.135f}}, WHITE, true);
}

// A helicopter: a round cabin with a glass nose, a tail boom and crossed rotor blades.
void Helicopter(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f, -20.0f));
    const Color body{1.0f, 0.5f, 0.12f};
    t.Add(mf::Sphere(0.5f, 24, 16), {{0.08f, 0.27f, 0.0f}, {}, {0.54f, 0.4f, 0.4f}}, body);
    // The glass reaches x 0.37 and the cabin 0.35, so it breaks through at the nose while its back
    // stays buried.
    t.Add(mf::Sphere(0.5f, 20, 12), {{0.2f, 0.3f, 0.0f}, {}, {0.34f, 0.28f, 0.32f}}, GLASS, true);
    // The thick end starts inside the cabin, which hides the open joint.
    t.Add(Tube({{-0.12f, 0.3f, 0.0f}, {-0.6f, 0.36f, 0.0f}}, 0.08f, 0.035f, 14), {}, body);
    t.Add(Pillow({{-0.66f, 0.3f}, {-0.56f, 0.3f}, {-0.6f, 0.52f}, {-0.68f, 0.52f}}, 0.04f, 0.015f), {}, body);
    // Two crossed bars make the tail rotor, set off to z 0.05 so they clear the fin and the boom.
    for (float angle : {0.0f, 90.0f})
        t.Add(mp::RoundedBox({0.2f, 0.03f, 0.02f}, 0.008f, 1), {{-0.62f, 0.4f, 0.05f}, {0.0f, 0.0f, angle}}, INK, true);
    t.Add(mf::Cylinder(0.035f, 0.1f, 12), {{0.08f, 0.5f, 0.0f}}, RUBBER, true);
    // Each bar passes through the mast and makes two blades, so two bars 90 degrees apart give
    // four. Starting at 30 keeps them out of line with the body.
    for (float angle : {30.0f, 120.0f})
        t.Add(mp::RoundedBox({0.96f, 0.025f, 0.07f}, 0.012f, 1), {{0.08f, 0.56f, 0.0f}, {0.0f, angle, 0.0f}}, INK,
              true);
    t.Add(mf::Cylinder(0.05f, 0.03f, 14), {{0.08f, 0.58f, 0.0f}}, body);
    for (float side : {-1.0f, 1.0f}) {
        // The last point rises by 0.04 to turn the skid's front tip up.
        Path skid{{-0.22f, 0.02f, side * 0.18f}, {0.3f, 0.02f, side * 0.18f}, {0.36f, 0.06f, side * 0.18f}};
        t.Add(Tube(skid, 0.022f, 0.022f, 8), {}, DARK_STEEL, true);
        for (float x : {-0.1f, 0.2f})
            AddRod(t, {x, 0.02f, side * 0.18f}, {x, 0.14f, side * 0.12f}, 0.016f, DARK_STEEL, true, 8, SwingY);
    }
}

// A sailboat: a round red hull, a wooden deck, a white mainsail and a coloured jib.
void Sailboat(ObjectModel& m) {
    // A tilt of 80 points the mast almost straight away from the viewer, so a camera above sees
    // the sails nearly face on.
    PosedModel t(m, Facing(80.0f, -20.0f));
    const Color hull{0.9f, 0.15f, 0.25f};
    const Color jib{1.0f, 0.6f, 0.1f};
    // A round bowl squashed to 0.42 across z: 1.0 long and 0.42 wide. The white band needs the
    // same squash, or it would stand far out from the sides.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.25f, 0.03f}, {0.4f, 0.1f}, {0.48f, 0.18f}, {0.5f, 0.25f}}),
          {{}, {}, {1.0f, 1.0f, 0.42f}}, hull);
    t.Add(mf::Torus(0.495f, 0.018f, 32, 6), {{0.0f, 0.2f, 0.0f}, {}, {1.0f, 1.0f, 0.42f}}, WHITE, true);
    t.Add(mf::Cylinder(0.47f, 0.02f, 32), {{0.0f, 0.255f, 0.0f}, {}, {1.0f, 1.0f, 0.4f}}, WOOD, true);
    AddRod(t, {0.05f, 0.25f, 0.0f}, {0.05f, 0.98f, 0.0f}, 0.018f, WHITE, true, 8, SwingY);
    AddRod(t, {0.05f, 0.34f, 0.0f}, {-0.38f, 0.34f, 0.0f}, 0.016f, WOOD, true, 8, SwingY);
    // The mainsail ends at x 0.03 and the jib starts at 0.08, leaving the mast at 0.05 free
    // between them. The jib's points run clockwise, which Pillow turns round itself.
    t.Add(Pillow({{0.03f, 0.36f}, {0.03f, 0.92f}, {-0.36f, 0.36f}}, 0.03f, 0.01f), {}, WHITE, true);
    t.Add(Pillow({{0.08f, 0.32f}, {0.08f, 0.86f}, {0.42f, 0.32f}}, 0.03f, 0.01f), {}, jib);
    t.Add(Pillow({{0.06f, 0.9f}, {0.06f, 1.0f}, {0.22f, 0.95f}}, 0.02f, 0.008f), {}, jib);
    for (float x : {-0.2f, 0.2f}) t.Add(mf::Cylinder(0.035f, 0.02f, 12), {{x, 0.16f, 0.2f}, ALONG_Z}, GLASS, true);
}

// A farm tractor: big back wheels, small front ones, a hood, a glass cab and a smoke stack.
void Tractor(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f, -20.0f));
    const Color paint{0.2f, 0.7f, 0.2f};
    const Color hub{1.0f, 0.8f, 0.1f};
    t.Add(mp::RoundedBox({0.56f, 0.24f, 0.28f}, 0.07f, 3), {{0.18f, 0.33f, 0.0f}}, paint);
    t.Add(mf::Cube({0.02f, 0.16f, 0.2f}), {{0.465f, 0.32f, 0.0f}}, DARK_STEEL, true);
    t.Add(mp::RoundedBox({0.34f, 0.36f, 0.34f}, 0.05f, 2), {{-0.2f, 0.56f, 0.0f}}, paint);
    t.Add(mp::RoundedBox({0.42f, 0.05f, 0.42f}, 0.02f, 1), {{-0.2f, 0.76f, 0.0f}}, WHITE, true);
    for (float side : {-1.0f, 1.0f}) {
        SideWindow(t, {-0.2f, 0.6f, side * 0.17f}, 0.24f, 0.18f);
        // Each wheel's height equals its own radius, 0.27 at the back and 0.15 in front, so both
        // sizes stand on the same ground. Change the two numbers together.
        AddWheel(t, {-0.22f, 0.27f, side * 0.25f}, 0.27f, 0.15f, hub, false);
        AddWheel(t, {0.3f, 0.15f, side * 0.2f}, 0.15f, 0.1f, hub, false);
    }
    EndWindow(t, {-0.03f, 0.6f, 0.0f}, 0.26f, 0.18f);
    // The stack starts at 0.44, just under the hood's top at 0.45, so no gap shows at its foot.
    AddRod(t, {0.3f, 0.44f, 0.0f}, {0.3f, 0.64f, 0.0f}, 0.025f, INK, true, 10, SwingY);
    t.Add(mf::Cylinder(0.035f, 0.03f, 10), {{0.3f, 0.65f, 0.0f}}, INK, true);
}

// A yellow submarine: a round hull, a tower with a periscope, portholes and a propeller.
void Submarine(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f, -20.0f));
    const Color hull{1.0f, 0.82f, 0.1f};
    const Color fins{1.0f, 0.45f, 0.1f};
    t.Add(mf::Capsule(0.2f, 0.9f, 24, 8), {{0.0f, 0.2f, 0.0f}, ALONG_X}, hull);
    // The tower's base at 0.34 lies well below the hull's top at 0.4, so its outer edges stay
    // buried where the hull curves down.
    t.Add(mp::RoundedBox({0.26f, 0.2f, 0.15f}, 0.06f, 2), {{0.04f, 0.44f, 0.0f}}, hull);
    t.Add(Tube({{0.08f, 0.5f, 0.0f}, {0.08f, 0.66f, 0.0f}, {0.18f, 0.66f, 0.0f}}, 0.022f, 0.022f, 8), {}, DARK_STEEL,
          true);
    t.Add(mf::Cylinder(0.03f, 0.03f, 10), {{0.19f, 0.66f, 0.0f}, ALONG_X}, INK, true);
    for (float side : {-1.0f, 1.0f}) {
        for (float x : {-0.16f, 0.04f, 0.24f}) {
            // Pane and ring share one centre near the hull's surface, so they must be moved
            // together.
            t.Add(mf::Cylinder(0.055f, 0.02f, 14), {{x, 0.22f, side * 0.195f}, ALONG_Z}, GLASS, true);
            t.Add(mf::Torus(0.055f, 0.015f, 14, 4), {{x, 0.22f, side * 0.195f}, ALONG_Z}, STEEL, true);
        }
    }
    t.Add(Pillow({{-0.36f, 0.3f}, {-0.26f, 0.3f}, {-0.38f, 0.5f}, {-0.44f, 0.5f}}, 0.04f, 0.015f), {}, fins);
    t.Add(Pillow(mp::RoundedRectOutline(0.1f, 0.4f, 0.05f), 0.03f, 0.01f), {{-0.36f, 0.2f, 0.0f}, FLAT}, fins);
    t.Add(mf::Cone(0.05f, 0.08f, 12), {{-0.48f, 0.2f, 0.0f}, {0.0f, 0.0f, 90.0f}}, DARK_STEEL, true);
    // The blades share one origin on the hull's axis and are a third of a turn apart. Each outline
    // starts at that origin and widens from 0.06 to 0.1 at the tip.
    for (float angle : {0.0f, 120.0f, 240.0f}) {
        Placement blade{{-0.5f, 0.2f, 0.0f}, {0.0f, 90.0f, angle}, Vector3::One()};
        t.Add(Pillow({{-0.03f, 0.0f}, {0.03f, 0.0f}, {0.05f, 0.12f}, {-0.05f, 0.12f}}, 0.015f, 0.006f), blade, fins);
    }
}

}  // namespace

ThemeDesign VehiclesTheme() {
    // The builders are handed over by name and not called, so making the theme builds no meshes.
    // They are local to this file, and this table is the way to reach them.
    return {"vehicles",
            "Vehicles",
            {{
                {"vehicles/car", "Car", Car},
                {"vehicles/school_bus", "School Bus", SchoolBus},
                {"vehicles/steam_train", "Steam Train", SteamTrain},
                {"vehicles/airplane", "Airplane", Airplane},
                {"vehicles/helicopter", "Helicopter", Helicopter},
                {"vehicles/sailboat", "Sailboat", Sailboat},
                {"vehicles/tractor", "Tractor", Tractor},
                {"vehicles/submarine", "Submarine", Submarine},
            }}};
}

}  // namespace Designs::ThingsParts
