/*
 * Builds eight fantasy props out of simple meshes and offers them as one theme. Each builder wraps
 * the caller's ObjectModel in a PosedModel that sets how the prop is turned, then adds coloured
 * parts, placed by position, rotation in degrees and scale. Lathe spins a radius-and-height
 * profile round y, Pillow gives depth to a flat x-y outline, and Tube follows a path. Parts join
 * only because their numbers overlap, so moving or resizing one usually means adjusting its
 * neighbours.
 */
#include <algorithm>
#include <cmath>

#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs::ThingsParts {
namespace {

constexpr Color STONE{0.64f, 0.64f, 0.7f};
constexpr Color MOSS{0.36f, 0.7f, 0.25f};

// A rectangle in x-y with a round top: doors and windows.
Outline ArchOutline(float width, float height, int steps = 8) {
    const float r = width * 0.5f;
    Outline outline{{-r, 0.0f}, {r, 0.0f}};
    for (int i = 0; i <= steps; ++i) {
        float a = PI * static_cast<float>(i) / static_cast<float>(steps);
        outline.push_back({r * std::cos(a), height - r + r * std::sin(a)});
    }
    return outline;
}

// A round stone tower with battlements, a pointed roof and a pennant.
void CastleTower(ObjectModel& m) {
    PosedModel t(m, Facing(80.0f));
    const Color stone{0.88f, 0.82f, 0.74f};
    const Color roof{0.3f, 0.45f, 0.95f};
    const Color pennant{0.95f, 0.25f, 0.3f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.27f, 0.0f}, {0.245f, 0.56f}, {0.0f, 0.56f}}), {}, stone);
    // The ledge spans heights 0.54 to 0.62, overlapping the wall top at 0.56 so no gap shows.
    t.Add(mf::Cylinder(0.3f, 0.08f, 32), {{0.0f, 0.58f, 0.0f}}, stone);
    for (int i = 0; i < 8; ++i) {
        // The angle stays in degrees for the part's rotation and goes through Rad only for sin and
        // cos. Heading 0 faces +z and 90 faces +x, so the same angle both places a block and turns
        // it outward.
        float a = 45.0f * static_cast<float>(i);
        Vector3 out{std::sin(Rad(a)), 0.0f, std::cos(Rad(a))};
        t.Add(mf::Cube({0.11f, 0.09f, 0.08f}), {out * 0.26f + Vector3{0.0f, 0.66f, 0.0f}, {0.0f, a, 0.0f}}, stone);
    }
    // The cone runs from 0.62, the top of the ledge, to 1.06; the flagpole starts at 1.04, inside
    // its tip.
    t.Add(mf::Cone(0.22f, 0.44f, 24), {{0.0f, 0.84f, 0.0f}}, roof);
    AddRod(t, {0.0f, 1.04f, 0.0f}, {0.0f, 1.2f, 0.0f}, 0.012f, DARK_WOOD, true, 6, SwingY);
    t.Add(Pillow({{0.0f, 1.12f}, {0.0f, 1.2f}, {0.16f, 1.16f}}, 0.015f, 0.006f), {}, pennant);
    // The wall narrows by 0.025 over 0.56, a lean of about 2.5 degrees, which the tilt matches. At
    // height 0.36 its radius is about 0.254, hence z = 0.255.
    t.Add(Pillow(ArchOutline(0.1f, 0.15f), 0.03f, 0.008f), {{0.0f, 0.36f, 0.255f}, {-2.5f, 0.0f, 0.0f}}, INK, true);
    t.Add(Pillow(ArchOutline(0.15f, 0.2f), 0.03f, 0.01f), {{0.0f, 0.0f, 0.268f}, {-2.5f, 0.0f, 0.0f}}, DARK_WOOD, true);
    // x is a heading in degrees and y a height on the wall.
    const Vector2 bricks[] = {{-40.0f, 0.14f}, {35.0f, 0.28f}, {-25.0f, 0.46f}, {60.0f, 0.1f}, {-70.0f, 0.34f}};
    for (Vector2 brick : bricks) {
        Vector3 out{std::sin(Rad(brick.x)), 0.0f, std::cos(Rad(brick.x))};
        // Repeats the taper of the wall profile, so it must change with it. At height 0.28 the
        // radius is 0.2575, and the brick, centred there, is half sunk.
        float r = 0.27f - 0.025f * brick.y / 0.56f;
        t.Add(mp::RoundedBox({0.1f, 0.05f, 0.03f}, 0.012f, 1),
              {out * r + Vector3{0.0f, brick.y, 0.0f}, {0.0f, brick.x, 0.0f}}, {0.78f, 0.7f, 0.62f});
    }
}

// A round-bellied potion flask, half full, with a cork and a gold string.
void Potion(ObjectModel& m) {
    PosedModel t(m, Facing(70.0f));
    const Color brew{0.75f, 0.25f, 0.95f};
    const Outline flask{{0.0f, 0.0f},  {0.18f, 0.01f}, {0.29f, 0.08f}, {0.34f, 0.22f}, {0.3f, 0.38f},   {0.2f, 0.47f},
                        {0.11f, 0.5f}, {0.09f, 0.53f}, {0.09f, 0.68f}, {0.115f, 0.7f}, {0.115f, 0.73f}, {0.0f, 0.73f}};
    t.Add(mp::Lathe(flask), {}, GLASS, true);
    // Runs slightly outside the flask, 0.344 against 0.34 at height 0.22, so the brew is not
    // hidden inside the glass surface. The last point returns to the axis at 0.3 and gives the
    // liquid a flat top.
    t.Add(
        mp::Lathe({{0.0f, -0.004f}, {0.184f, 0.006f}, {0.294f, 0.077f}, {0.344f, 0.22f}, {0.327f, 0.3f}, {0.0f, 0.3f}}),
        {}, brew);
    t.Add(mp::Lathe({{0.0f, 0.69f}, {0.07f, 0.69f}, {0.085f, 0.84f}, {0.07f, 0.86f}, {0.0f, 0.86f}}, 16), {}, WOOD,
          true);
    t.Add(mf::Torus(0.095f, 0.016f, 16, 6), {{0.0f, 0.6f, 0.0f}}, GOLD, true);
    // A sphere of radius 0.5 is one unit across, so its scale reads directly as the finished size.
    // SwingY turns the thin y side along the given direction, which lays the highlight against the
    // belly.
    t.Add(mf::Sphere(0.5f, 10, 6), {{-0.17f, 0.3f, 0.22f}, SwingY({-0.5f, 0.3f, 0.8f}), {0.08f, 0.03f, 0.15f}}, WHITE,
          true);
    for (Vector3 bubble : {Vector3{0.12f, 0.38f, 0.24f}, Vector3{0.02f, 0.44f, 0.19f}, Vector3{0.2f, 0.33f, 0.2f}})
        AddBall(t, bubble, 0.03f, {0.9f, 0.6f, 1.0f}, false, 8);
}

// A sword stuck fast in a mossy rock: a jewelled gold guard, a wrapped grip and a pommel.
void SwordInStone(ObjectModel& m) {
    PosedModel t(m, Facing(80.0f));
    const Color grip{0.2f, 0.45f, 0.95f};
    const Color jewel{0.95f, 0.15f, 0.3f};
    t.Add(mf::Sphere(0.5f, 24, 14), {{0.0f, 0.12f, 0.0f}, {}, {0.6f, 0.3f, 0.48f}}, STONE, true);
    t.Add(mf::Sphere(0.5f, 16, 10), {{-0.2f, 0.08f, 0.1f}, {}, {0.3f, 0.22f, 0.28f}}, STONE, true);
    t.Add(mf::Sphere(0.5f, 16, 10), {{0.2f, 0.07f, -0.08f}, {}, {0.28f, 0.2f, 0.26f}}, STONE, true);
    t.Add(mf::Sphere(0.5f, 14, 8), {{0.1f, 0.25f, 0.07f}, {}, {0.22f, 0.06f, 0.17f}}, MOSS, true);
    t.Add(mf::Sphere(0.5f, 12, 8), {{-0.23f, 0.17f, 0.13f}, {}, {0.14f, 0.05f, 0.12f}}, MOSS, true);
    // The blade starts at 0.18, below the rock's top at 0.27, so it looks stuck in. Its upper end
    // at 0.72 reaches 0.01 into the guard, which begins at 0.71.
    const Outline blade{{-0.075f, 0.18f}, {0.075f, 0.18f}, {0.075f, 0.72f}, {-0.075f, 0.72f}};
    t.Add(Pillow(blade, 0.05f, 0.014f), {}, STEEL, true);
    t.Add(mf::Cube({0.024f, 0.46f, 0.066f}), {{0.0f, 0.48f, 0.0f}}, DARK_STEEL, true);
    t.Add(mp::RoundedBox({0.5f, 0.08f, 0.12f}, 0.035f, 2), {{0.0f, 0.75f, 0.0f}}, GOLD, true);
    for (float side : {-1.0f, 1.0f}) AddBall(t, {side * 0.26f, 0.77f, 0.0f}, 0.055f, GOLD, true, 12);
    t.Add(mf::Sphere(0.05f, 12, 8), {{0.0f, 0.75f, 0.065f}}, jewel);
    AddRod(t, {0.0f, 0.79f, 0.0f}, {0.0f, 1.02f, 0.0f}, 0.05f, grip, false, 12, SwingY);
    for (float y : {0.84f, 0.91f, 0.98f})
        t.Add(mf::Torus(0.051f, 0.012f, 12, 4), {{0.0f, y, 0.0f}}, {0.12f, 0.3f, 0.7f});
    AddBall(t, {0.0f, 1.07f, 0.0f}, 0.07f, GOLD, true, 14);
}

// A knight's shield lying face up: a steel rim, a coloured field with a cross and a boss.
void Shield(ObjectModel& m) {
    PosedModel t(m, Facing(90.0f));
    const Color field{0.2f, 0.45f, 0.95f};
    const Color cross{1.0f, 0.82f, 0.2f};
    // Only the right half is listed, from the bottom point to the top one. Both ends lie on x = 0
    // so that the halves meet without a gap.
    const Outline outline = Mirrored(
        {{0.0f, -0.5f}, {0.2f, -0.36f}, {0.34f, -0.14f}, {0.41f, 0.1f}, {0.42f, 0.42f}, {0.21f, 0.45f}, {0.0f, 0.46f}});
    Outline face = outline;
    // Works on a copy, as the full outline is still needed for the rim. The bottom moves from -0.5
    // to -0.43 and the top from 0.46 to about 0.415, leaving steel visible all round.
    for (Vector2& p : face) p = Vector2{p.x * 0.86f, p.y * 0.88f + 0.01f};
    t.Add(Pillow(outline, 0.14f, 0.03f), {}, STEEL, true);
    t.Add(Pillow(face, 0.18f, 0.02f), {}, field);
    // The layers get growing depths, 0.14, 0.18 and 0.2, so each shows in front of the one before.
    // The two bars can share a depth because they also share a colour.
    t.Add(Pillow(mp::RoundedRectOutline(0.13f, 0.74f, 0.04f), 0.2f, 0.01f), {{0.0f, 0.02f, 0.0f}}, cross);
    t.Add(Pillow(mp::RoundedRectOutline(0.6f, 0.13f, 0.04f), 0.2f, 0.01f), {{0.0f, 0.13f, 0.0f}}, cross);
    t.Add(mp::Lathe(DomeProfile(0.11f, 0.08f, 0.0f, 6), 20), {{0.0f, 0.13f, 0.095f}, {90.0f, 0.0f, 0.0f}}, GOLD, true);
    for (Vector2 rivet : {Vector2{-0.395f, 0.38f}, Vector2{0.395f, 0.38f}, Vector2{-0.365f, -0.1f},
                          Vector2{0.365f, -0.1f}, Vector2{0.0f, -0.46f}})
        AddBall(t, {rivet.x, rivet.y, 0.07f}, 0.025f, WHITE, true, 8);
    // The arc bulges backwards. Its ends stand 0.14 * cos 70, about 0.048, behind its centre, at z
    // near -0.068, so they meet the back of a rim slab 0.14 deep.
    Path strap = ArcPath({0.0f, 0.05f, -0.02f}, 0.14f, Vector3::Back(), Vector3::Up(), -70.0f, 70.0f, 8);
    t.Add(Tube(strap, 0.035f, 0.035f, 8), {}, DARK_WOOD, true);
}

// A magic wand: a dark stick with gold bands topped by a puffy star, with sparkles around.
void Wand(ObjectModel& m) {
    PosedModel t(m, Facing(90.0f));
    const Color star{1.0f, 0.82f, 0.15f};
    const Color sparkle{1.0f, 0.45f, 0.8f};
    AddLimb(t, {-0.35f, -0.35f, 0.0f}, {0.12f, 0.12f, 0.0f}, 0.045f, DARK_WOOD, true, 12, 4, SwingY);
    // The stick runs along the x = y diagonal, so one number gives both coordinates, and the -45
    // degree turn lines the ring's axis up with it.
    for (float along : {-0.3f, -0.22f})
        t.Add(mf::Torus(0.047f, 0.014f, 12, 4), {{along, along, 0.0f}, {0.0f, 0.0f, -45.0f}}, GOLD, true);
    // The stick ends about 0.113 from the star's centre, within the inner radius of 0.15, so its
    // end is covered whichever way the star is turned.
    t.Add(Pillow(mp::StarOutline(5, 0.3f, 0.15f), 0.3f, 0.04f, 4), {{0.2f, 0.2f, 0.0f}, {0.0f, 0.0f, -12.0f}}, star);
    for (Vector3 at : {Vector3{-0.1f, 0.34f, 0.0f}, Vector3{0.42f, -0.12f, 0.0f}, Vector3{-0.26f, 0.1f, 0.0f}}) {
        t.Add(Pillow(mp::StarOutline(4, 0.075f, 0.025f), 0.05f, 0.012f, 2), {at}, sparkle);
    }
}

// A dragon's egg: pointed and covered in rows of scales, with a crack across its top.
void DragonEgg(ObjectModel& m) {
    PosedModel t(m, Facing(55.0f, 0.0f, 15.0f));
    const Color shell{0.15f, 0.7f, 0.55f};
    const Color scale{0.5f, 0.95f, 0.7f};
    const Outline egg{{0.0f, 0.0f},   {0.15f, 0.02f}, {0.26f, 0.09f}, {0.32f, 0.2f},  {0.335f, 0.33f},
                      {0.32f, 0.46f}, {0.28f, 0.6f},  {0.21f, 0.73f}, {0.12f, 0.83f}, {0.0f, 0.88f}};
    t.Add(mp::Lathe(egg), {}, shell);
    // Each row holds the position passed to OnProfile and the number of scales, stored as a float
    // to share the array and cast back below.
    const float rows[][2] = {{0.2f, 8.0f}, {0.36f, 8.0f}, {0.52f, 7.0f}, {0.66f, 6.0f}};
    for (int r = 0; r < 4; ++r) {
        const int count = static_cast<int>(rows[r][1]);
        for (int i = 0; i < count; ++i) {
            // Odd rows shift by half a step so their scales sit between regular positions. Row 1
            // has 8 scales 45 degrees apart and starts at 22.5.
            float a = 360.0f * (static_cast<float>(i) + 0.5f * static_cast<float>(r % 2)) / static_cast<float>(count);
            SurfacePoint p = OnProfile(egg, rows[r][0], a);
            t.Add(mf::Sphere(0.5f, 8, 5), {p.position, SwingY(p.normal), {0.11f, 0.035f, 0.1f}}, scale);
        }
    }
    Path crack;
    for (int i = 0; i <= 8; ++i) {
        float a = -50.0f + 12.5f * static_cast<float>(i);
        // Nine points run from -50 to 50 degrees and alternate between 0.635 and 0.565, which
        // makes the zigzag.
        SurfacePoint p = OnProfile(egg, 0.6f + (i % 2 == 0 ? 0.035f : -0.035f), a);
        // A small lift along the normal keeps the line from sinking into the shell.
        crack.push_back(p.position + p.normal * 0.004f);
    }
    t.Add(Tube(crack, 0.014f, 0.014f, 6), {}, INK, true);
}

// A pointed wizard's hat: a wide brim, a bent cone, a gold band and stars.
void WizardHat(ObjectModel& m) {
    PosedModel t(m, Facing(75.0f));
    const Color felt{0.45f, 0.3f, 0.9f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.46f, 0.0f}, {0.5f, 0.02f}, {0.47f, 0.045f}, {0.0f, 0.045f}}), {}, felt);
    const Vector3 start{0.0f, 0.03f, 0.0f};
    // This is the middle control point: the curve is drawn towards it without passing through it,
    // which bends the cone.
    const Vector3 bend{0.0f, 0.5f, 0.0f};
    const Vector3 tip{0.24f, 0.74f, -0.04f};
    const float base = 0.27f;
    t.Add(Tube(Bezier(start, bend, tip, 12), base, 0.015f, 24), {}, felt);
    t.Add(mf::Torus(0.255f, 0.035f, 32, 8), {{0.0f, 0.1f, 0.0f}}, GOLD, true);
    const float along[] = {0.3f, 0.55f};
    for (float u : along) {
        // The product is cut to an index, so 0.3 picks point 6 and 0.55 picks point 11. Choose
        // values that are multiples of 1/20, or the star and the radius below will disagree.
        Vector3 centre = Bezier(start, bend, tip, 20)[static_cast<std::size_t>(u * 20.0f)];
        // Follows the tube's taper from 0.27 to 0.015 to find the felt's surface. At 0.3 the
        // radius is about 0.194, which becomes the star's z offset.
        float r = base + (0.015f - base) * u;
        t.Add(Pillow(mp::StarOutline(5, 0.06f, 0.028f), 0.02f, 0.008f), {centre + Vector3{0.0f, 0.0f, r}}, GOLD, true);
    }
    t.Add(Pillow(mp::StarOutline(5, 0.045f, 0.02f), 0.02f, 0.008f), {{0.17f, 0.28f, 0.15f}, {0.0f, 50.0f, 0.0f}}, GOLD,
          true);
}

// A treasure chest: a painted wooden box with a rounded lid, gold bands and a lock.
void TreasureChest(ObjectModel& m) {
    PosedModel t(m, Facing(55.0f));
    const Color wood{0.85f, 0.4f, 0.18f};
    const Vector3 alongX{0.0f, 0.0f, 90.0f};
    t.Add(mp::RoundedBox({0.9f, 0.42f, 0.56f}, 0.05f, 2), {{0.0f, 0.21f, 0.0f}}, wood);
    // Scale acts before rotation, so 0.72 on the cylinder's x squashes what becomes the lid's
    // height: 0.28 * 0.72 gives a rise of about 0.2. Its depth still matches the box's 0.56, and
    // the lower half is hidden inside.
    t.Add(mf::Cylinder(0.28f, 0.9f, 28), {{0.0f, 0.42f, 0.0f}, alongX, {0.72f, 1.0f, 1.0f}}, wood);
    t.Add(mf::Cube({0.92f, 0.04f, 0.58f}), {{0.0f, 0.42f, 0.0f}}, GOLD, true);
    for (float x : {-0.32f, 0.32f}) {
        // Slightly deeper than the box, 0.575 against 0.56, so the straps stand proud of the wood.
        // The lid straps do the same with radius 0.29 over 0.28.
        t.Add(mf::Cube({0.07f, 0.42f, 0.575f}), {{x, 0.21f, 0.0f}}, GOLD, true);
        t.Add(mf::Cylinder(0.29f, 0.07f, 28), {{x, 0.42f, 0.0f}, alongX, {0.72f, 1.0f, 1.0f}}, GOLD, true);
    }
    t.Add(mp::RoundedBox({0.13f, 0.16f, 0.04f}, 0.02f, 1), {{0.0f, 0.38f, 0.29f}}, GOLD, true);
    // The lock plate's front is at z = 0.31. Centring the hole and its slot there lets them stick
    // out by 0.01.
    t.Add(mf::Cylinder(0.022f, 0.02f, 10), {{0.0f, 0.4f, 0.31f}, {90.0f, 0.0f, 0.0f}}, INK, true);
    t.Add(mf::Cube({0.016f, 0.05f, 0.02f}), {{0.0f, 0.37f, 0.31f}}, INK, true);
}

}  // namespace

// Pairs an id and a display name with a builder. The builders are named here, not called, so no
// mesh is made until a caller runs one. They are local to this source, which makes this table the
// way to reach them.
ThemeDesign FantasyTheme() {
    return {"fantasy",
            "Fantasy",
            {{
                {"fantasy/castle_tower", "Castle Tower", CastleTower},
                {"fantasy/potion", "Potion", Potion},
                {"fantasy/sword_in_stone", "Sword in Stone", SwordInStone},
                {"fantasy/shield", "Shield", Shield},
                {"fantasy/wand", "Magic Wand", Wand},
                {"fantasy/dragon_egg", "Dragon Egg", DragonEgg},
                {"fantasy/wizard_hat", "Wizard Hat", WizardHat},
                {"fantasy/treasure_chest", "Treasure Chest", TreasureChest},
            }}};
}

}  // namespace Designs::ThingsParts
