/*
 * Builds the eight garden models from coloured meshes and lists them in the table that GardenTheme
 * returns. A builder works in an upright frame, with y as height, and turns its parts through a
 * single Pose so that the most telling outline faces the viewer; WaterLily alone is built directly
 * in its final position. Parts are meant to overlap: stems, spouts and rods begin inside the body
 * they join, which hides the seams. The builders share the palette and the Leaf helper but no
 * changing state, so they can run in any order.
 */
#include <cmath>

#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs::NatureParts {
namespace {

// Several colours are borrowed across models, so a change can spread: BEARD also paints the boot's
// cuff and spots, TULIP the band on the flower pot, TYRE the barrow's hand grips, and HOLE both
// the birdhouse door and the boot's opening.
constexpr Color STEM_GREEN{0.3f, 0.72f, 0.25f};
constexpr Color LEAF_GREEN{0.36f, 0.8f, 0.3f};
constexpr Color PAD_GREEN{0.28f, 0.7f, 0.32f};
constexpr Color TULIP{0.96f, 0.2f, 0.3f};
constexpr Color TULIP_INNER{1.0f, 0.42f, 0.48f};
constexpr Color LILY{1.0f, 0.56f, 0.78f};
constexpr Color LILY_INNER{1.0f, 0.78f, 0.9f};
constexpr Color POLLEN{1.0f, 0.84f, 0.2f};
constexpr Color CAN{0.25f, 0.62f, 0.98f};
constexpr Color CAN_DARK{0.16f, 0.44f, 0.82f};
constexpr Color METAL{0.78f, 0.8f, 0.84f};
constexpr Color TERRACOTTA{0.92f, 0.46f, 0.24f};
constexpr Color SOIL{0.36f, 0.22f, 0.12f};
constexpr Color GNOME_HAT{0.95f, 0.18f, 0.2f};
constexpr Color GNOME_COAT{0.22f, 0.5f, 0.92f};
constexpr Color SKIN{1.0f, 0.8f, 0.66f};
constexpr Color BEARD{0.98f, 0.98f, 0.96f};
constexpr Color BOOT_BROWN{0.45f, 0.26f, 0.14f};
constexpr Color BUCKLE{1.0f, 0.84f, 0.2f};
constexpr Color HOUSE{0.36f, 0.86f, 0.7f};
constexpr Color ROOF{0.95f, 0.3f, 0.25f};
constexpr Color HOLE{0.12f, 0.08f, 0.06f};
constexpr Color WOOD{0.7f, 0.48f, 0.28f};
constexpr Color BARROW{0.55f, 0.42f, 0.98f};
constexpr Color TYRE{0.16f, 0.16f, 0.18f};
constexpr Color WELLY{1.0f, 0.82f, 0.15f};
constexpr Color SOLE{0.3f, 0.24f, 0.2f};

// The leaf's length runs along y and it is placed by its middle, so callers who want it to grow
// from a point shift it by half its length.
MeshPtr Leaf(float length, float width, float depth = 0.04f) {
    return ModelParts::Extrude(ModelParts::LeafOutline(length, width, 14), depth);
}

// A cut tulip lying on its side: the cup, its pointed petals and two long leaves all show.
void Tulip(ObjectModel& m) {
    const Pose pose = TippedBack(90.0f);
    // The profile climbs to 0.88 at the lip and then drops to 0.84 at the centre, leaving a
    // shallow hollow in the top of the cup.
    m.Add(ModelParts::Lathe({{0.0f, 0.48f},
                             {0.12f, 0.5f},
                             {0.2f, 0.56f},
                             {0.24f, 0.66f},
                             {0.24f, 0.78f},
                             {0.2f, 0.88f},
                             {0.12f, 0.86f},
                             {0.0f, 0.84f}},
                            24),
          pose.Place({}), TULIP);
    for (int i = 0; i < 6; ++i) {
        // Even steps give three large outer petals at 0, 120 and 240 degrees, and odd steps give
        // three smaller pink ones in the gaps between them.
        bool outer = i % 2 == 0;
        float a = 60.0f * static_cast<float>(i);
        float r = outer ? 0.19f : 0.14f;
        // Here a is in degrees for the turn below, so it is divided by RAD2DEG for the sine and
        // cosine. With sine on x and cosine on z, a = 0 lies on +z, the way a flat leaf faces, and
        // the same angle then turns the petal outward. At 60 degrees an inner petal sits at x =
        // 0.12, z = 0.07.
        Vector3 at{r * std::sin(a / RAD2DEG), outer ? 0.73f : 0.76f, r * std::cos(a / RAD2DEG)};
        // Outer petals are half a unit long and centred at 0.73, so their points reach about 0.97,
        // above the cup's lip at 0.88.
        m.Add(Leaf(outer ? 0.5f : 0.42f, outer ? 0.3f : 0.24f, 0.05f), pose.Place(at, {outer ? 12.0f : 6.0f, a, 0.0f}),
              outer ? TULIP : TULIP_INNER);
    }
    // The stem runs 0.04 past the bottom of the cup at 0.48, so the two stay joined.
    AddRod(m, pose({0.0f, 0.0f, 0.0f}), pose({0.0f, 0.52f, 0.0f}), 0.035f, STEM_GREEN, true, 10);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(Leaf(0.56f, 0.18f), pose.Place({s * 0.12f, 0.28f, 0.0f}, {0.0f, s * 20.0f, s * -24.0f}), LEAF_GREEN,
              true);
    }
}

void WaterLily(ObjectModel& m) {
    std::vector<Vector2> pad;
    // The arc runs from 18 to 342 degrees, and the centre point added after it turns the missing
    // 36 degrees into the notch of the pad. The loop includes 28 so that the last point reaches
    // 342.
    for (int i = 0; i <= 28; ++i) {
        float a = (18.0f + 324.0f * static_cast<float>(i) / 28.0f) / RAD2DEG;
        pad.push_back({0.46f * std::cos(a), 0.46f * std::sin(a)});
    }
    pad.push_back({0.0f, 0.0f});
    // The pad is most of what shows, so it turns with the flower and the two keep their contrast.
    m.Add(ModelParts::Extrude(pad, 0.06f), {{}, {90.0f, 0.0f, 0.0f}}, PAD_GREEN);
    // Adds one ring of petals, with elevation and offset in degrees. A petal at angle 0 and
    // elevation 30 points along (0, 0.5, 0.87); its middle lies half a length out from a base just
    // off the centre, so the petals open from the heart of the flower.
    auto ring = [&m](int count, float elevation, float length, float width, float offset, Color color) {
        for (int i = 0; i < count; ++i) {
            float a = (offset + 360.0f * static_cast<float>(i) / static_cast<float>(count)) / RAD2DEG;
            Vector3 dir{std::cos(elevation / RAD2DEG) * std::sin(a), std::sin(elevation / RAD2DEG),
                        std::cos(elevation / RAD2DEG) * std::cos(a)};
            Vector3 base{0.05f * std::sin(a), 0.04f, 0.05f * std::cos(a)};
            m.Add(Leaf(length, width), {base + dir * (length * 0.5f), AimY(dir)}, color);
        }
    };
    // Each further ring is steeper, shorter and has fewer petals, which closes the flower towards
    // its middle. The lowest petals reach about 0.40 from the centre and stay within the pad's
    // 0.46.
    ring(8, 30.0f, 0.4f, 0.17f, 0.0f, LILY);
    ring(6, 55.0f, 0.34f, 0.15f, 30.0f, LILY);
    ring(5, 75.0f, 0.26f, 0.12f, 10.0f, LILY_INNER);
    m.Add(mf::Sphere(0.5f, 14, 8), {{0.0f, 0.1f, 0.0f}, {}, {0.14f, 0.1f, 0.14f}}, POLLEN, true);
}

// On its side, so the spout and the handle make its outline.
void WateringCan(ObjectModel& m) {
    // The pose is a pure turn with no shift. That is what lets pose(...) serve below for positions
    // and for directions alike.
    const Pose pose{Quaternion::Euler({80.0f, 0.0f, 0.0f})};
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.26f, 0.0f},
                             {0.28f, 0.03f},
                             {0.28f, 0.42f},
                             {0.25f, 0.48f},
                             {0.13f, 0.53f},
                             {0.13f, 0.58f},
                             {0.0f, 0.57f}},
                            32),
          pose.Place({}), CAN);
    // Both hoops repeat radii from the profile, 0.28 for the wall and 0.13 for the neck, so half
    // their thickness shows. A change to the profile has to be copied here.
    m.Add(mf::Torus(0.28f, 0.025f, 28, 6), pose.Place({0.0f, 0.06f, 0.0f}), CAN_DARK);
    m.Add(mf::Torus(0.13f, 0.025f, 20, 6), pose.Place({0.0f, 0.575f, 0.0f}), CAN_DARK);
    // The spout begins at x = 0.2, inside the wall at 0.28, so its lower end is hidden.
    const Vector3 spoutBase{0.2f, 0.12f, 0.0f};
    const Vector3 spoutTip{0.62f, 0.56f, 0.0f};
    AddRod(m, pose(spoutBase), pose(spoutTip), 0.045f, CAN, false, 12);
    Vector3 dir = (spoutTip - spoutBase).Normalized();
    // The cone is aimed back down the spout so that its wide end faces out. It is 0.13 long and
    // centred 0.04 past the tip, which puts that wide end at 0.04 + 0.065 = 0.105, exactly where
    // the metal disc closes it.
    m.Add(mf::Cone(0.1f, 0.13f, 16), {pose(spoutTip + dir * 0.04f), AimY(pose(dir * -1.0f))}, CAN_DARK);
    m.Add(mf::Cylinder(0.1f, 0.02f, 16), {pose(spoutTip + dir * 0.105f), AimY(pose(dir))}, METAL, true);
    // A full ring stood upright makes the handle. It spans x from -0.30 to 0.14 and y from 0.24 to
    // 0.68, so part of it is buried in the can and the rest arches behind and above.
    m.Add(mf::Torus(0.22f, 0.035f, 24, 8), pose.Place({-0.08f, 0.46f, 0.0f}, {90.0f, 0.0f, 0.0f}), CAN_DARK);
}

// Fallen on its side, so the pot's taper and the sprout make the outline.
void FlowerPot(ObjectModel& m) {
    const Pose pose = TippedBack(95.0f);
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.25f, 0.0f},
                             {0.27f, 0.02f},
                             {0.33f, 0.44f},
                             {0.38f, 0.45f},
                             {0.39f, 0.48f},
                             {0.39f, 0.6f},
                             {0.37f, 0.62f},
                             {0.33f, 0.62f},
                             {0.0f, 0.6f}},
                            32),
          pose.Place({}), TERRACOTTA);
    // The soil's top is at 0.615, just under the rim at 0.62, and its radius of 0.32 fits inside
    // the 0.33 opening.
    m.Add(mf::Cylinder(0.32f, 0.03f, 28), pose.Place({0.0f, 0.6f, 0.0f}), SOIL, true);
    AddRod(m, pose({0.0f, 0.6f, 0.0f}), pose({0.02f, 0.84f, 0.0f}), 0.028f, STEM_GREEN, true, 10);
    for (float s : {-1.0f, 1.0f}) {
        Vector3 dir = Vector3{s * 0.85f, 0.5f, s * 0.1f}.Normalized();
        // The leaf is 0.3 long, so a shift of 0.15 starts it at the stem's tip. The point and the
        // direction are both posed before use, so no pose.Place is needed.
        m.Add(Leaf(0.3f, 0.2f, 0.04f), {pose(Vector3{0.02f, 0.84f, 0.0f} + dir * 0.15f), AimY(pose(dir))}, LEAF_GREEN,
              true);
    }
    // A painted band keeps the pot from reading as a plain cup.
    m.Add(mf::Torus(0.385f, 0.02f, 28, 6), pose.Place({0.0f, 0.54f, 0.0f}), TULIP);
}

// Lying on his back, so the face, beard and hat all show from above.
void Gnome(ObjectModel& m) {
    const Pose pose = TippedBack(95.0f);
    m.Add(ModelParts::Lathe({{0.0f, 0.06f}, {0.23f, 0.06f}, {0.25f, 0.1f}, {0.2f, 0.42f}, {0.0f, 0.46f}}, 28),
          pose.Place({}), GNOME_COAT);
    // The belt's radius of 0.24 barely clears the coat, which is about 0.234 wide at this height.
    // A fatter coat would swallow it.
    m.Add(mf::Cylinder(0.24f, 0.05f, 24), pose.Place({0.0f, 0.2f, 0.0f}), INK, true);
    m.Add(ModelParts::RoundedBox({0.09f, 0.07f, 0.04f}, 0.015f), pose.Place({0.0f, 0.2f, 0.24f}), BUCKLE, true);
    m.Add(mf::Sphere(0.15f, 20, 14), pose.Place({0.0f, 0.52f, 0.0f}), SKIN, true);
    // Turned upside down, the cone has its wide end at 0.51 under the face and its tip at 0.21.
    // The z scale flattens it against the chest.
    m.Add(mf::Cone(0.15f, 0.3f, 20), pose.Place({0.0f, 0.36f, 0.08f}, {180.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.7f}), BEARD,
          true);
    m.Add(mf::Sphere(0.05f, 12, 8), pose.Place({0.0f, 0.5f, 0.15f}), BLUSH, true);
    for (float s : {-1.0f, 1.0f}) {
        AddBeadEye(m, pose({s * 0.055f, 0.56f, 0.125f}), 0.022f);
        m.Add(mf::Sphere(0.5f, 12, 8), pose.Place({s * 0.1f, 0.05f, 0.05f}, {}, {0.13f, 0.09f, 0.18f}), BOOT_BROWN,
              true);
        AddLimb(m, pose({s * 0.17f, 0.38f, 0.0f}), pose({s * 0.2f, 0.26f, 0.08f}), 0.045f, GNOME_COAT, false,
                LIMB_SEGMENTS, LIMB_RINGS);
        m.Add(mf::Sphere(0.045f, 10, 6), pose.Place({s * 0.2f, 0.24f, 0.1f}), SKIN, true);
    }
    // The hat is centred at 0.8 and 0.44 tall, so its brim comes down to about 0.58, just above
    // the eyes at 0.56. Its radius of 0.17 is wider than the head's 0.15, which lets it cover the
    // crown.
    m.Add(mf::Cone(0.17f, 0.44f, 24), pose.Place({0.0f, 0.8f, -0.02f}, {-8.0f, 0.0f, 0.0f}), GNOME_HAT);
}

// Lying on its back with the door up: a roof alone would read as any little house.
void Birdhouse(ObjectModel& m) {
    const Pose pose = TippedBack(100.0f);
    m.Add(ModelParts::RoundedBox({0.5f, 0.5f, 0.46f}, 0.04f, 3), pose.Place({0.0f, 0.25f, 0.0f}), HOUSE);
    // The gable starts at 0.48, a little below the box's top at 0.5, so the two parts merge.
    m.Add(ModelParts::Extrude({{-0.25f, 0.48f}, {0.25f, 0.48f}, {0.0f, 0.7f}}, 0.44f), pose.Place({}), HOUSE);
    for (float s : {-1.0f, 1.0f}) {
        // The panels slope at 38 degrees, close to the gable's 41, and are longer than its edges,
        // so they meet at the ridge and overhang as eaves.
        m.Add(ModelParts::RoundedBox({0.44f, 0.06f, 0.58f}, 0.025f, 2),
              pose.Place({s * 0.16f, 0.63f, 0.0f}, {0.0f, 0.0f, s * -38.0f}), ROOF);
    }
    // The door is a dark disc rather than a real opening. Its face is at z = 0.24, in front of the
    // wall at 0.23; set level with the wall or behind it, it would not show.
    m.Add(mf::Cylinder(0.085f, 0.04f, 20), pose.Place({0.0f, 0.3f, 0.22f}, {90.0f, 0.0f, 0.0f}), HOLE, true);
    AddRod(m, pose({0.0f, 0.15f, 0.2f}), pose({0.0f, 0.15f, 0.34f}), 0.022f, WOOD, true, 8);
    m.Add(ModelParts::RoundedBox({0.56f, 0.06f, 0.52f}, 0.025f, 2), pose.Place({0.0f, 0.0f, 0.0f}), WOOD, true);
}

// Tipped on its side, where the wheel, tray and handles make the outline.
void Wheelbarrow(ObjectModel& m) {
    const Pose pose = TippedBack(100.0f);
    m.Add(ModelParts::Extrude({{-0.2f, 0.28f}, {0.2f, 0.28f}, {0.42f, 0.56f}, {-0.36f, 0.56f}}, 0.5f), pose.Place({}),
          BARROW);
    // The soil is centred on the tray's top edge at 0.56, so its upper half shows as a heap. Its
    // length and width stay inside the tray's.
    m.Add(mf::Sphere(0.5f, 20, 10), pose.Place({0.03f, 0.56f, 0.0f}, {}, {0.72f, 0.16f, 0.44f}), SOIL, true);
    // The hub's height of 0.17 is the wheel's radius plus the tyre's thickness, 0.12 + 0.05, so
    // the tyre meets y = 0, where the legs also end.
    const Vector3 hub{0.42f, 0.17f, 0.0f};
    m.Add(mf::Torus(0.12f, 0.05f, 20, 8), pose.Place(hub, {90.0f, 0.0f, 0.0f}), TYRE, true);
    m.Add(mf::Cylinder(0.06f, 0.1f, 12), pose.Place(hub, {90.0f, 0.0f, 0.0f}), METAL, true);
    for (float s : {-1.0f, 1.0f}) {
        // The struts run at z = 0.07 on either side, which lets them pass the tyre's half width of
        // 0.05.
        AddRod(m, pose({0.16f, 0.3f, s * 0.07f}), pose(hub + Vector3{0.0f, 0.0f, s * 0.07f}), 0.022f, METAL, true, 8);
        AddRod(m, pose({-0.05f, 0.32f, s * 0.2f}), pose({-0.62f, 0.5f, s * 0.22f}), 0.03f, WOOD, true, 10);
        // The grip starts on the handle, before its end at -0.62, and is thicker, so it sleeves
        // the last stretch.
        AddLimb(m, pose({-0.56f, 0.48f, s * 0.22f}), pose({-0.7f, 0.52f, s * 0.22f}), 0.04f, TYRE, true, 10,
                LIMB_RINGS);
        AddRod(m, pose({-0.18f, 0.3f, s * 0.17f}), pose({-0.22f, 0.0f, s * 0.17f}), 0.025f, METAL, true, 8);
    }
}

// A welly lying on its side, which shows the boot's L outline and its spots.
void RainBoot(ObjectModel& m) {
    // Turned the opposite way to the watering can, by -80 degrees instead of 80.
    const Pose pose{Quaternion::Euler({-80.0f, 0.0f, 0.0f})};
    // The shaft spans heights 0.15 to 0.77 and the foot 0.02 to 0.28, so the rounded boxes overlap
    // enough to hide the joint.
    m.Add(ModelParts::RoundedBox({0.3f, 0.62f, 0.34f}, 0.1f, 3), pose.Place({0.0f, 0.46f, 0.0f}), WELLY);
    m.Add(ModelParts::RoundedBox({0.58f, 0.26f, 0.34f}, 0.11f, 3), pose.Place({0.13f, 0.15f, 0.0f}), WELLY);
    m.Add(ModelParts::RoundedBox({0.62f, 0.06f, 0.36f}, 0.03f, 2), pose.Place({0.14f, 0.03f, 0.0f}), SOLE, true);
    m.Add(ModelParts::RoundedBox({0.34f, 0.08f, 0.38f}, 0.035f, 2), pose.Place({0.0f, 0.77f, 0.0f}), BEARD, true);
    // A dark disc stands in for the opening. It rises 0.01 above the cuff's top at 0.81.
    m.Add(mf::Cylinder(0.12f, 0.02f, 16), pose.Place({0.0f, 0.81f, 0.0f}, {}, {1.0f, 1.0f, 1.15f}), HOLE, true);
    const Vector2 dots[] = {{0.0f, 0.58f}, {-0.06f, 0.38f}, {0.07f, 0.26f}, {0.28f, 0.16f}};
    for (Vector2 d : dots) {
        // Shaft and foot are both 0.34 deep, so z = 0.17 is the surface of either, and each spot
        // is repeated on the far side. Changing one depth alone would bury or detach some spots.
        for (float s : {-1.0f, 1.0f}) {
            m.Add(mf::Sphere(0.5f, 8, 5), pose.Place({d.x, d.y, s * 0.17f}, {}, {0.08f, 0.08f, 0.025f}), BEARD, true);
        }
    }
}

}  // namespace

// The rows have the same form as the forest table: id, display name, builder.
ThemeDesign GardenTheme() {
    return {"garden",
            "Garden",
            {{
                {"garden/tulip", "Tulip", Tulip},
                {"garden/waterlily", "Water Lily", WaterLily},
                {"garden/wateringcan", "Watering Can", WateringCan},
                {"garden/flowerpot", "Flower Pot", FlowerPot},
                {"garden/gnome", "Gnome", Gnome},
                {"garden/birdhouse", "Birdhouse", Birdhouse},
                {"garden/wheelbarrow", "Wheelbarrow", Wheelbarrow},
                {"garden/rainboot", "Rain Boot", RainBoot},
            }}};
}

}  // namespace Designs::NatureParts
