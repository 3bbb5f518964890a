/*
 * Builds eight kitchen props from simple meshes and offers them as one theme table of builder
 * functions. A builder poses the caller's model once, then adds coloured parts in the prop's own
 * coordinates. The whisk and rolling pin are modelled upright along y and laid down by that pose,
 * while flat outlines become solid through Pillow and round shapes come from Lathe profiles. Parts
 * are not joined by code; they hold together through small overlaps in their measurements.
 */
#include <cmath>
#include <cstdint>

#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs::ThingsParts {
namespace {

// Rotates every point about the origin, anticlockwise for positive degrees, into a new outline.
// Point order is kept, and an empty outline gives an empty result. Turning (1, 0) by -40 gives
// about (0.77, -0.64).
Outline Turn(const Outline& outline, float degrees) {
    const float c = std::cos(Rad(degrees));
    const float s = std::sin(Rad(degrees));
    Outline out;
    for (Vector2 p : outline) out.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    return out;
}

// A deep frying pan with a dark non-stick floor and a long black handle.
void FryingPan(ObjectModel& m) {
    PosedModel t(m, Facing(40.0f));
    const Color enamel{0.95f, 0.25f, 0.2f};
    // The profile goes out under the base, up the outer wall, over the rim and back down inside to
    // a floor at 0.04. That return path makes the pan hollow, so inner and outer points need to
    // stay apart.
    t.Add(mp::Lathe({{0.0f, 0.0f},
                     {0.27f, 0.0f},
                     {0.31f, 0.02f},
                     {0.34f, 0.08f},
                     {0.37f, 0.24f},
                     {0.35f, 0.25f},
                     {0.32f, 0.11f},
                     {0.29f, 0.055f},
                     {0.25f, 0.04f},
                     {0.0f, 0.04f}}),
          {}, enamel);
    // The disc spans heights 0.039 to 0.051, so it is seated in the floor at 0.04 and its top
    // stays visible.
    t.Add(mf::Cylinder(0.265f, 0.012f, 32), {{0.0f, 0.045f, 0.0f}}, RUBBER, true);
    t.Add(Tube(Bezier({0.33f, 0.17f, 0.0f}, {0.55f, 0.22f, 0.0f}, {0.8f, 0.33f, 0.0f}, 8), 0.045f, 0.06f, 12), {},
          RUBBER, true);
    // Shares the handle's end point and end radius of 0.06, which rounds off the tube.
    AddBall(t, {0.8f, 0.33f, 0.0f}, 0.06f, RUBBER, true, 12);
    // Longer than the handle is wide, 0.13 against at most 0.12, so both ends of the pin show. Its
    // direction is almost square to the handle.
    t.Add(mf::Cylinder(0.022f, 0.13f, 10), {{0.72f, 0.3f, 0.0f}, SwingY({-0.4f, 1.0f, 0.0f})}, STEEL, true);
}

// A balloon whisk on its side: four crossed wire loops out of a chunky handle.
void Whisk(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    const Color handle{0.98f, 0.45f, 0.6f};
    const float length = 0.58f;
    const float width = 0.22f;
    const int steps = 14;
    // Each loop crosses the axis and covers two opposite sides, so four loops 45 degrees apart
    // give eight evenly spaced wires.
    for (int loop = 0; loop < 4; ++loop) {
        const float turn = Rad(45.0f * static_cast<float>(loop));
        const Vector3 side{std::cos(turn), 0.0f, std::sin(turn)};
        Path wire;
        for (int i = -steps; i <= steps; ++i) {
            // u is the height fraction: 0 at both ends of the wire and 1 at the middle, where i is
            // 0. The wire therefore climbs one side and comes down the other in 29 points.
            float u = 1.0f - std::abs(static_cast<float>(i)) / static_cast<float>(steps);
            // The power moves the widest point up from u = 0.5 to about 0.6. At u = 0 the radius
            // is 0.025, which keeps the wire ends inside the collar of radius 0.06; at u = 1 it is
            // practically 0.
            float r = width * std::sin(PI * std::pow(u, 1.35f)) + 0.025f * (1.0f - u);
            // The sign switches sides at i = 0. There the radius is practically zero, so the two
            // halves join without a jump.
            float sign = i < 0 ? -1.0f : 1.0f;
            wire.push_back(side * (sign * r) + Vector3{0.0f, u * length, 0.0f});
        }
        t.Add(Tube(wire, 0.014f, 0.014f, 6), {}, STEEL, true);
    }
    t.Add(mf::Cylinder(0.06f, 0.08f, 16), {{0.0f, -0.01f, 0.0f}}, STEEL, true);
    t.Add(mp::Lathe({{0.0f, -0.42f},
                     {0.06f, -0.42f},
                     {0.085f, -0.38f},
                     {0.09f, -0.25f},
                     {0.075f, -0.1f},
                     {0.06f, -0.04f},
                     {0.0f, -0.04f}},
                    20),
          {}, handle);
    t.Add(mf::Torus(0.03f, 0.012f, 12, 6), {{0.0f, -0.43f, 0.0f}, {90.0f, 0.0f, 0.0f}}, STEEL, true);
}

// A rolling pin: a fat painted barrel turning between two wooden handles.
void RollingPin(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, 90.0f});
    const Color barrel{0.35f, 0.72f, 1.0f};
    t.Add(mp::Lathe({{0.0f, -0.3f}, {0.14f, -0.3f}, {0.17f, -0.28f}, {0.17f, 0.28f}, {0.14f, 0.3f}, {0.0f, 0.3f}}), {},
          barrel);
    for (float y : {-0.18f, 0.18f}) t.Add(mf::Torus(0.17f, 0.012f, 32, 6), {{0.0f, y, 0.0f}}, WHITE, true);
    // The handle is described once for the upper end, and side becomes its y scale, so -1 mirrors
    // it to the other end. It starts at 0.29, just inside the barrel's end at 0.3.
    for (float side : {-1.0f, 1.0f}) {
        t.Add(mp::Lathe({{0.0f, 0.29f},
                         {0.05f, 0.29f},
                         {0.045f, 0.36f},
                         {0.06f, 0.42f},
                         {0.075f, 0.47f},
                         {0.06f, 0.51f},
                         {0.0f, 0.52f}},
                        20),
              {{}, {}, {1.0f, side, 1.0f}}, WOOD, true);
    }
}

// The crust-and-crumb outline of a slice of bread, about 0.5 across.
Outline BreadSlice() {
    // Lists the right half only, from bottom to top, with both ends on x = 0 for the mirroring.
    // The widest point, 0.25, gives the full width of 0.5.
    return Mirrored({{0.0f, -0.2f},
                     {0.17f, -0.2f},
                     {0.19f, -0.18f},
                     {0.19f, 0.04f},
                     {0.23f, 0.09f},
                     {0.25f, 0.15f},
                     {0.23f, 0.21f},
                     {0.16f, 0.25f},
                     {0.07f, 0.26f},
                     {0.0f, 0.255f}});
}

// A toaster with two slices of toast popping out of its slots.
void Toaster(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f));
    const Color body{0.2f, 0.78f, 0.78f};
    const Color crust{0.72f, 0.42f, 0.16f};
    const Color crumb{0.98f, 0.8f, 0.5f};
    t.Add(mp::RoundedBox({0.82f, 0.52f, 0.46f}, 0.14f, 4), {}, body);
    t.Add(mf::Cube({0.84f, 0.06f, 0.47f}), {{0.0f, -0.16f, 0.0f}}, STEEL, true);
    const Outline slice = BreadSlice();
    for (float z : {-0.09f, 0.09f}) {
        // The body's top is at 0.26. The dark strip spans 0.245 to 0.265, so it shows just above
        // the surface.
        t.Add(mf::Cube({0.56f, 0.02f, 0.08f}), {{0.0f, 0.255f, z}}, INK, true);
        // The slice reaches down to 0.1, well inside the body, so only the part above 0.26 appears
        // to pop out.
        t.Add(Pillow(slice, 0.05f, 0.015f), {{0.0f, 0.3f, z}}, crust, true);
        // The same outline at 84 percent leaves a border of crust. Its depth of 0.06 against 0.05
        // brings the crumb out on both faces; with equal depths the two would compete for the same
        // surface.
        t.Add(Pillow(slice, 0.06f, 0.001f), {{0.0f, 0.3f, z}, {}, {0.84f, 0.84f, 1.0f}}, crumb, true);
    }
    t.Add(mp::RoundedBox({0.08f, 0.05f, 0.12f}, 0.02f, 2), {{0.45f, 0.1f, 0.0f}}, RUBBER, true);
    t.Add(mf::Cylinder(0.05f, 0.04f, 16), {{0.22f, -0.02f, 0.24f}, {90.0f, 0.0f, 0.0f}}, WHITE, true);
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.15f, 0.15f}) t.Add(mf::Cylinder(0.04f, 0.05f, 10), {{x, -0.27f, z}}, RUBBER, true);
}

// A stock pot with a domed lid, a knob and two loop handles.
void CookingPot(ObjectModel& m) {
    PosedModel t(m, Facing(50.0f));
    const Color enamel{0.25f, 0.45f, 0.95f};
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.33f, 0.0f}, {0.36f, 0.03f}, {0.36f, 0.42f}, {0.0f, 0.42f}}), {}, enamel);
    t.Add(mf::Torus(0.365f, 0.02f, 32, 8), {{0.0f, 0.42f, 0.0f}}, STEEL, true);
    // The dome starts at 0.42, exactly where the pot's flat top closes, and the steel ring covers
    // the seam. It rises to 0.54, and the knob's stem starts at 0.53 to overlap it.
    t.Add(mp::Lathe(DomeProfile(0.355f, 0.12f, 0.42f, 8)), {}, enamel);
    t.Add(mf::Cylinder(0.03f, 0.06f, 10), {{0.0f, 0.56f, 0.0f}}, STEEL, true);
    t.Add(mf::Sphere(0.07f, 16, 10), {{0.0f, 0.6f, 0.0f}, {}, {1.0f, 0.7f, 1.0f}}, RUBBER, true);
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying Right by side mirrors the loop. At 80 degrees its ends lie at x = 0.34 + 0.1
        // * cos 80, about 0.357, inside the wall at 0.36, while the middle reaches 0.44.
        Path loop =
            ArcPath({side * 0.34f, 0.35f, 0.0f}, 0.1f, Vector3::Right() * side, Vector3::Forward(), -80.0f, 80.0f, 10);
        t.Add(Tube(loop, 0.03f, 0.03f, 10), {}, RUBBER, true);
    }
    for (float a : {-30.0f, 30.0f})
        t.Add(mf::Sphere(0.02f, 8, 5), {{0.365f * std::sin(Rad(a)), 0.3f, 0.365f * std::cos(Rad(a))}}, STEEL, true);
}

// A spotted oven mitt lying flat, its thumb out, with a stitched white cuff and a hanging loop.
void OvenMitt(ObjectModel& m) {
    PosedModel t(m, Upright());
    const Color fabric{0.96f, 0.2f, 0.3f};
    t.Add(Pillow(mp::RoundedRectOutline(0.5f, 0.72f, 0.245f), 0.3f, 0.04f), {{0.0f, 0.0f, 0.08f}, FLAT}, fabric);
    // The thumb is turned as an outline before it gains depth, so the part itself needs only the
    // FLAT rotation used by the palm and cuff.
    t.Add(Pillow(Turn(mp::RoundedRectOutline(0.19f, 0.4f, 0.09f), -40.0f), 0.25f, 0.035f),
          {{0.27f, 0.0f, -0.05f}, FLAT}, fabric);
    t.Add(Pillow(mp::RoundedRectOutline(0.6f, 0.22f, 0.08f), 0.33f, 0.03f), {{0.0f, 0.0f, -0.37f}, FLAT}, WHITE, true);
    // The stitches are 0.34 tall against the cuff's depth of 0.33, so they show on both faces.
    for (float x : {-0.15f, 0.0f, 0.15f}) t.Add(mf::Cube({0.012f, 0.34f, 0.2f}), {{x, 0.0f, -0.37f}}, STEEL, true);
    for (Vector2 dot : {Vector2{-0.1f, 0.25f}, Vector2{0.1f, 0.12f}, Vector2{-0.08f, -0.02f}, Vector2{0.08f, 0.34f},
                        Vector2{0.12f, -0.12f}})
        t.Add(mf::Sphere(0.045f, 10, 6), {{dot.x, 0.17f, dot.y}, {}, {1.0f, 0.35f, 1.0f}}, WHITE, true);
    // The arc runs 20 degrees past a half circle at each end, which brings its ends forward to
    // about z = -0.48, the cuff's edge.
    Path loop = ArcPath({-0.18f, 0.0f, -0.5f}, 0.06f, Vector3::Right(), Vector3::Back(), -20.0f, 200.0f, 10);
    t.Add(Tube(loop, 0.018f, 0.018f, 8), {}, fabric);
}

// A blender: a chunky base with buttons under a glass jug half full of smoothie.
void Blender(ObjectModel& m) {
    PosedModel t(m, Facing(70.0f));
    const Color body{1.0f, 0.55f, 0.12f};
    const Color smoothie{0.98f, 0.35f, 0.6f};
    // Eight segments make the base an octagon. Turning it by 22.5 degrees, half a segment, puts a
    // flat face rather than a corner at the front for the buttons.
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.24f, 0.0f}, {0.27f, 0.03f}, {0.26f, 0.2f}, {0.2f, 0.26f}, {0.0f, 0.26f}}, 8),
          {{}, {0.0f, 22.5f, 0.0f}}, body);
    for (int i = -1; i <= 1; ++i) {
        t.Add(mf::Cylinder(0.028f, 0.04f, 12), {{0.08f * static_cast<float>(i), 0.12f, 0.255f}, {90.0f, 0.0f, 0.0f}},
              i == 0 ? INK : WHITE, true);
    }
    // The jug has no bottom of its own; it stands on the base's top at 0.26, which closes it off.
    const Outline jug{{0.14f, 0.26f}, {0.17f, 0.4f}, {0.21f, 0.6f}, {0.23f, 0.78f}, {0.235f, 0.8f}, {0.0f, 0.8f}};
    t.Add(mp::Lathe(jug), {}, GLASS, true);
    // Kept slightly wider than the jug, 0.175 against 0.17 at height 0.4, so the drink is not
    // hidden inside the glass. It closes flat at 0.53.
    t.Add(mp::Lathe({{0.145f, 0.27f}, {0.175f, 0.4f}, {0.205f, 0.53f}, {0.0f, 0.53f}}), {}, smoothie);
    t.Add(mp::Lathe({{0.0f, 0.79f}, {0.25f, 0.79f}, {0.25f, 0.84f}, {0.1f, 0.86f}, {0.0f, 0.86f}}), {}, RUBBER, true);
    t.Add(mf::Cylinder(0.06f, 0.06f, 14), {{0.0f, 0.89f, 0.0f}}, body);
    Path handle{
        {0.2f, 0.72f, 0.0f}, {0.33f, 0.7f, 0.0f}, {0.36f, 0.58f, 0.0f}, {0.33f, 0.42f, 0.0f}, {0.18f, 0.38f, 0.0f}};
    t.Add(Tube(handle, 0.035f, 0.035f, 10), {}, RUBBER, true);
}

// A box grater: a tapered steel tower dotted with holes, a coloured top and handle.
void CheeseGrater(ObjectModel& m) {
    PosedModel t(m, Facing(65.0f));
    const Color plastic{0.55f, 0.3f, 0.95f};
    const float bottom = 0.3f;
    const float top = 0.21f;
    const float height = 0.72f;
    std::vector<Vector3> corners;
    // Writes the four bottom corners first, as 0 to 3, then the four top ones, as 4 to 7, so
    // corner i + 4 stands above corner i. The index list below relies on that order.
    for (float y : {0.0f, height}) {
        float h = y > 0.0f ? top : bottom;
        for (Vector2 c : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}})
            corners.push_back({c.x * h, y, c.y * h});
    }
    // Twelve triangles, two for each of the six sides, wound anticlockwise as seen from outside.
    // Reordering the corners or indices would turn faces inward.
    const std::vector<std::uint32_t> faces{0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                           1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    t.Add(mf::FromTriangles(corners, faces, mf::NormalMode::Flat, true), {}, STEEL, true);
    // Holes on every side: four rows of three, following the slope.
    for (int side = 0; side < 4; ++side) {
        const float turn = Rad(90.0f * static_cast<float>(side));
        const Vector3 out{std::sin(turn), 0.0f, std::cos(turn)};
        const Vector3 across{std::cos(turn), 0.0f, -std::sin(turn)};
        // The wall moves in by 0.09 over a height of 0.72, so its normal leans up by about 7
        // degrees. With plain out, the holes would not lie flat on the slope.
        const Vector3 normal = (out * height + Vector3::Up() * (bottom - top)).Normalized();
        for (int row = 0; row < 4; ++row) {
            float v = 0.15f + 0.2f * static_cast<float>(row);
            // Half the tower's width at this height, about 0.287 in the lowest row and 0.233 in
            // the highest. It also scales the sideways spacing below, so the columns draw together
            // with the taper.
            float half = bottom + (top - bottom) * v;
            for (int col = -1; col <= 1; ++col) {
                Vector3 at =
                    out * half + across * (0.55f * half * static_cast<float>(col)) + Vector3{0.0f, v * height, 0.0f};
                t.Add(mf::Sphere(0.5f, 6, 3), {at, SwingY(normal), {0.06f, 0.02f, 0.06f}}, INK, true);
            }
        }
    }
    t.Add(mp::RoundedBox({0.47f, 0.05f, 0.47f}, 0.02f, 2), {{0.0f, height, 0.0f}}, plastic);
    t.Add(mp::RoundedBox({0.64f, 0.05f, 0.64f}, 0.02f, 2), {{0.0f, 0.015f, 0.0f}}, plastic);
    // A half circle whose ends start at the middle of the plastic cap, which hides the joints.
    Path handle = ArcPath({0.0f, height, 0.0f}, 0.16f, Vector3::Right(), Vector3::Up(), 0.0f, 180.0f, 12);
    t.Add(Tube(handle, 0.04f, 0.04f, 12), {}, plastic);
}

}  // namespace

// Ids carry the theme's own id as a prefix. Only function pointers are stored, so building the
// table creates no meshes, and a new prop needs a row here before callers can reach it.
ThemeDesign KitchenTheme() {
    return {"kitchen",
            "Kitchen",
            {{
                {"kitchen/frying_pan", "Frying Pan", FryingPan},
                {"kitchen/whisk", "Whisk", Whisk},
                {"kitchen/rolling_pin", "Rolling Pin", RollingPin},
                {"kitchen/toaster", "Toaster", Toaster},
                {"kitchen/cooking_pot", "Cooking Pot", CookingPot},
                {"kitchen/oven_mitt", "Oven Mitt", OvenMitt},
                {"kitchen/blender", "Blender", Blender},
                {"kitchen/cheese_grater", "Cheese Grater", CheeseGrater},
            }}};
}

}  // namespace Designs::ThingsParts
