/*
 * Builds eight garments and accessories and lists them as one theme. Soft shapes start as flat
 * outlines that are thickened by Pillow, while straps, seams and handles are paths swept by Tube,
 * and simple meshes supply the trim. Each builder works through a PosedModel carrying the resting
 * pose, so its coordinates are those of the untilted object. Where surfaces would coincide, trim
 * is lifted by a few thousandths or hundredths so that it shows. ClothingTheme publishes the
 * builders, which are otherwise private to this unit.
 */
#include <cmath>

#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs::ThingsParts {
namespace {

// Half an ellipse in x-y above y = 0, closed along its flat side.
Outline HalfEllipse(float halfWidth, float height, int steps = 16) {
    // Yields steps + 1 points, from the right end over the top to the left end; with 16 steps,
    // point 8 is (0, height). The flat side is left to the implied edge from last to first. steps
    // must be at least 1, because the angle divides by it.
    Outline outline;
    for (int i = 0; i <= steps; ++i) {
        float a = PI * static_cast<float>(i) / static_cast<float>(steps);
        outline.push_back({halfWidth * std::cos(a), height * std::sin(a)});
    }
    return outline;
}

// A striped T-shirt lying flat with a round collar.
void TShirt(ObjectModel& m) {
    PosedModel t(m, Upright());
    const Color cotton{0.2f, 0.7f, 1.0f};
    // Only the right half is listed, from the hem's middle up to the neck's middle, with both ends
    // on x = 0 where the mirror image joins. Once laid flat, outline y becomes z.
    const Outline shirt = Mirrored({{0.0f, -0.42f},
                                    {0.27f, -0.42f},
                                    {0.29f, -0.39f},
                                    {0.28f, 0.12f},
                                    {0.42f, 0.02f},
                                    {0.52f, 0.17f},
                                    {0.33f, 0.38f},
                                    {0.14f, 0.42f},
                                    {0.1f, 0.36f},
                                    {0.05f, 0.33f},
                                    {0.0f, 0.32f}});
    t.Add(Pillow(shirt, 0.34f, 0.035f), {{}, FLAT}, cotton);
    // A thickness of 0.34 puts the shirt's top at y = 0.17, so the stripes straddle it. They are
    // 0.54 wide, just inside the torso's 0.56 or so.
    for (float z : {-0.2f, -0.02f}) t.Add(mf::Cube({0.54f, 0.02f, 0.09f}), {{0.0f, 0.17f, z}}, WHITE, true);
    // The half from 180 to 360 degrees dips towards the hem: it runs from x = -0.12 through z =
    // 0.3 to x = 0.12, following the neckline.
    Path collar = ArcPath({0.0f, 0.17f, 0.42f}, 0.12f, Vector3::Right(), Vector3::Forward(), 180.0f, 360.0f, 12);
    t.Add(Tube(collar, 0.03f, 0.03f, 8), {}, WHITE, true);
    for (float side : {-1.0f, 1.0f}) {
        // Midpoint of the sleeve's end, between the outline points (0.42, 0.02) and (0.52, 0.17).
        // The turn of 31 degrees roughly follows that slanted edge, and the box is 0.35 high to
        // enclose the 0.34 thick sleeve.
        Vector3 cuff{side * 0.47f, 0.0f, 0.095f};
        t.Add(mp::RoundedBox({0.05f, 0.35f, 0.2f}, 0.02f, 1), {cuff, {0.0f, side * 31.0f, 0.0f}}, WHITE, true);
    }
}

// A striped sock lying on its side: ribbed cuff, white heel and toe.
void Sock(ObjectModel& m) {
    PosedModel t(m, FLAT);
    const Color wool{0.95f, 0.25f, 0.3f};
    Path sock{{0.0f, 0.38f, 0.0f}, {0.0f, 0.2f, 0.0f}, {0.0f, 0.02f, 0.0f}};
    Path foot = Bezier({0.0f, 0.02f, 0.0f}, {0.0f, -0.22f, 0.0f}, {0.24f, -0.24f, 0.0f}, 6);
    // The curve begins where the leg ends, so its first point is skipped; keeping it would put a
    // zero-length segment in the tube's path.
    sock.insert(sock.end(), foot.begin() + 1, foot.end());
    sock.push_back({0.42f, -0.24f, 0.0f});
    t.Add(Tube(sock, 0.15f, 0.15f, 20), {}, wool);
    // Same radius as the tube, so the white ball rounds off its end as the toe.
    AddBall(t, {0.42f, -0.24f, 0.0f}, 0.15f, WHITE, true, 20);
    // Shifted from the bend towards its outer corner, so white emerges at the heel.
    AddBall(t, {0.03f, -0.19f, 0.0f}, 0.15f, WHITE, true, 20);
    t.Add(mf::Cylinder(0.165f, 0.14f, 24), {{0.0f, 0.39f, 0.0f}}, WHITE, true);
    // Lies just over the cuff's top at y = 0.46 and leaves a white rim of 0.035, which makes the
    // solid cuff look open.
    t.Add(mf::Cylinder(0.13f, 0.01f, 20), {{0.0f, 0.462f, 0.0f}}, INK, true);
    for (float y : {0.34f, 0.39f, 0.44f})
        t.Add(mf::Torus(0.165f, 0.012f, 24, 4), {{0.0f, y, 0.0f}}, {0.86f, 0.86f, 0.84f}, true);
    for (float y : {0.2f, 0.08f}) t.Add(mf::Torus(0.15f, 0.03f, 24, 6), {{0.0f, y, 0.0f}}, {1.0f, 0.8f, 0.15f});
}

// A chunky sneaker: white sole and toe cap, coloured upper, laces and a dark ankle opening.
void Sneaker(ObjectModel& m) {
    PosedModel t(m, Facing(50.0f, -70.0f));
    const Color upper{0.95f, 0.2f, 0.25f};
    const Color stripe{1.0f, 0.85f, 0.2f};
    t.Add(Pillow(mp::RoundedRectOutline(0.36f, 0.92f, 0.17f), 0.1f, 0.025f), {{0.0f, 0.05f, 0.0f}, FLAT}, WHITE, true);
    t.Add(mf::Sphere(0.5f, 24, 14), {{0.0f, 0.14f, 0.1f}, {}, {0.34f, 0.3f, 0.68f}}, upper);
    t.Add(mf::Sphere(0.5f, 24, 14), {{0.0f, 0.26f, -0.22f}, {}, {0.34f, 0.48f, 0.42f}}, upper);
    t.Add(mf::Sphere(0.5f, 16, 10), {{0.0f, 0.12f, 0.3f}, {}, {0.3f, 0.2f, 0.24f}}, WHITE, true);
    // The heel part tops out at y = 0.5 and this flattened sphere at 0.51, so a dark oval shows as
    // the opening.
    t.Add(mf::Sphere(0.5f, 16, 8), {{0.0f, 0.49f, -0.24f}, {}, {0.22f, 0.04f, 0.26f}}, INK, true);
    t.Add(mp::RoundedBox({0.18f, 0.04f, 0.16f}, 0.015f, 1), {{0.0f, 0.44f, -0.05f}, {-35.0f, 0.0f, 0.0f}}, upper);
    for (int i = 0; i < 3; ++i) {
        // Laces step forward and down together, from z = 0.02, y = 0.36 to z = 0.2, y = 0.26,
        // following the slope towards the toe.
        float z = 0.02f + 0.09f * static_cast<float>(i);
        float y = 0.36f - 0.05f * static_cast<float>(i);
        AddLimb(t, {-0.09f, y, z}, {0.09f, y, z}, 0.018f, WHITE, true, 8, 4, SwingY);
    }
    for (float side : {-1.0f, 1.0f}) {
        // Drawn in x-y, then turned 90 degrees about y so that its length runs along the shoe.
        const Outline swoosh{{-0.24f, 0.0f}, {0.1f, 0.0f}, {0.22f, 0.08f}, {0.06f, 0.05f}, {-0.2f, 0.06f}};
        t.Add(Pillow(swoosh, 0.02f, 0.008f), {{side * 0.165f, 0.18f, 0.0f}, {0.0f, 90.0f, 0.0f}}, stripe);
    }
}

// A baseball cap: a round crown with a top button and a badge, and a curved peak.
void BaseballCap(ObjectModel& m) {
    PosedModel t(m, Facing(55.0f, 70.0f));
    const Color crown{0.2f, 0.45f, 1.0f};
    const Color peak{0.95f, 0.25f, 0.2f};
    t.Add(mp::Lathe(DomeProfile(0.4f, 0.32f, 0.0f, 10)), {}, crown);
    AddBall(t, {0.0f, 0.32f, 0.0f}, 0.04f, peak, false, 12);
    // A turn of 90 degrees would lay the peak level; the extra 10 dips its front edge. The
    // straight side, at z = 0.2, stays hidden inside the crown's radius of 0.4.
    t.Add(Pillow(HalfEllipse(0.38f, 0.38f), 0.045f, 0.015f), {{0.0f, 0.03f, 0.2f}, {100.0f, 0.0f, 0.0f}}, peak);
    t.Add(mf::Cylinder(0.09f, 0.03f, 20), {{0.0f, 0.16f, 0.345f}, SwingY({0.0f, 0.6f, 1.0f})}, WHITE, true);
    // Slightly thicker and further forward than the white disc, so the coloured centre is not
    // buried in it.
    t.Add(mf::Cylinder(0.05f, 0.035f, 16), {{0.0f, 0.16f, 0.35f}, SwingY({0.0f, 0.6f, 1.0f})}, peak);
    for (float a : {-60.0f, 0.0f, 60.0f}) {
        // Samples a unit circle in the upright plane facing angle a, which the loop below
        // stretches to the crown. It stops at 84 degrees, under the button.
        Path seam = ArcPath({0.0f, 0.0f, 0.0f}, 1.0f, {std::sin(Rad(a)), 0.0f, std::cos(Rad(a))}, Vector3::Up(), 8.0f,
                            84.0f, 10);
        // Radii of 0.405 and 0.325 hold the seam just outside the crown's 0.4 and 0.32.
        for (Vector3& p : seam) p = Vector3{p.x * 0.405f, p.y * 0.325f, p.z * 0.405f};
        t.Add(Tube(seam, 0.007f, 0.007f, 5), {}, INK, true);
    }
}

// Sunglasses seen from the front: dark lenses in bright frames, arms folded open behind.
void Sunglasses(ObjectModel& m) {
    PosedModel t(m, Facing(70.0f));
    const Color frame{1.0f, 0.3f, 0.6f};
    const Color lens{0.15f, 0.18f, 0.32f};
    for (float side : {-1.0f, 1.0f}) {
        t.Add(Pillow(mp::RoundedRectOutline(0.44f, 0.34f, 0.13f), 0.06f, 0.02f), {{side * 0.25f, 0.0f, 0.0f}}, frame);
        // Its front is at z = 0.045 and the frame's at 0.03. Being 0.08 smaller each way, the lens
        // leaves a rim 0.04 wide.
        t.Add(Pillow(mp::RoundedRectOutline(0.36f, 0.26f, 0.1f), 0.04f, 0.012f), {{side * 0.25f, 0.0f, 0.025f}}, lens,
              true);
        // The offset of -0.08 is not multiplied by side, so both glints fall on the same side of
        // their lens, as from one light.
        t.Add(mf::Sphere(0.5f, 8, 5), {{side * 0.25f - 0.08f, 0.06f, 0.05f}, {0.0f, 0.0f, 35.0f}, {0.1f, 0.04f, 0.02f}},
              WHITE, true);
        t.Add(mp::RoundedBox({0.04f, 0.06f, 0.5f}, 0.015f, 1), {{side * 0.47f, 0.06f, -0.25f}}, frame);
    }
    // The frames leave a gap from x = -0.03 to 0.03. The arc ends near 0.066 on both sides, inside
    // them.
    Path bridge = ArcPath({0.0f, 0.02f, 0.0f}, 0.07f, Vector3::Right(), Vector3::Up(), 20.0f, 160.0f, 8);
    t.Add(Tube(bridge, 0.025f, 0.025f, 8), {}, frame);
}

// A polka-dot bow tie lying flat: two puffy wings and a knot.
void BowTie(ObjectModel& m) {
    PosedModel t(m, Upright());
    const Color silk{0.9f, 0.15f, 0.35f};
    const Outline wing{{0.06f, -0.07f}, {0.38f, -0.22f}, {0.44f, -0.17f},
                       {0.44f, 0.17f},  {0.38f, 0.22f},  {0.06f, 0.07f}};
    for (float side : {-1.0f, 1.0f}) {
        // A scale of -1 in x mirrors the right wing into the left. Both stop at 0.06 from the
        // middle, under the knot, which reaches 0.08.
        t.Add(Pillow(wing, 0.26f, 0.05f), {{}, FLAT, {side, 1.0f, 1.0f}}, silk);
        for (Vector2 dot :
             {Vector2{0.22f, 0.08f}, Vector2{0.34f, -0.06f}, Vector2{0.18f, -0.07f}, Vector2{0.36f, 0.12f}})
            t.Add(mf::Sphere(0.5f, 10, 6), {{side * dot.x, 0.13f, dot.y}, {}, {0.07f, 0.02f, 0.07f}}, WHITE, true);
    }
    t.Add(mp::RoundedBox({0.16f, 0.32f, 0.22f}, 0.06f, 2), {}, {0.75f, 0.1f, 0.28f});
}

// A handbag: a soft trapezoid body, a front flap with a gold clasp, and a round handle.
void Handbag(ObjectModel& m) {
    PosedModel t(m, Facing(60.0f));
    const Color leather{0.98f, 0.45f, 0.65f};
    const Color trim{0.75f, 0.2f, 0.45f};
    const Outline body =
        Mirrored({{0.0f, -0.25f}, {0.35f, -0.25f}, {0.4f, -0.2f}, {0.33f, 0.21f}, {0.28f, 0.25f}, {0.0f, 0.25f}});
    t.Add(Pillow(body, 0.3f, 0.04f), {}, leather);
    Outline flap = HalfEllipse(0.3f, 0.22f);
    // Flips the half ellipse so that it hangs from its straight edge: placed at y = 0.25, it comes
    // down to 0.03, where the clasp sits.
    for (Vector2& p : flap) p.y = -p.y;
    t.Add(Pillow(flap, 0.03f, 0.012f), {{0.0f, 0.25f, 0.17f}}, trim);
    t.Add(mp::RoundedBox({0.1f, 0.07f, 0.05f}, 0.02f, 1), {{0.0f, 0.04f, 0.19f}}, GOLD, true);
    Path handle = ArcPath({0.0f, 0.25f, 0.0f}, 0.22f, Vector3::Right(), Vector3::Up(), 10.0f, 170.0f, 14);
    t.Add(Tube(handle, 0.035f, 0.035f, 10), {}, trim);
    // The handle's ends, 10 degrees above its centre, are at about x = 0.217 and y = 0.288, so the
    // rings circle them. Move these with the arc.
    for (float side : {-1.0f, 1.0f})
        t.Add(mf::Torus(0.04f, 0.014f, 12, 4), {{side * 0.215f, 0.29f, 0.0f}, {0.0f, 0.0f, 90.0f}}, GOLD, true);
}

// A wristwatch: a strap looped as if worn, a gold case, a white dial and two hands.
void Wristwatch(ObjectModel& m) {
    PosedModel t(m, Facing(45.0f, 50.0f));
    const Color strap{0.95f, 0.3f, 0.2f};
    // The scale applies along the ring's own axis before it is turned to x, widening the strap to
    // 0.05 * 2 * 2.6 = 0.26 without changing the loop's radius.
    t.Add(mf::Torus(0.36f, 0.05f, 36, 8), {{}, {0.0f, 0.0f, 90.0f}, {1.0f, 2.6f, 1.0f}}, strap);
    t.Add(mp::RoundedBox({0.12f, 0.06f, 0.06f}, 0.015f, 1), {{0.0f, -0.42f, 0.0f}}, STEEL, true);
    // Height of the case's centre, from which the dial, marks and hands are all measured. The
    // strap's outside is at 0.41, so the case sits sunk into it.
    const float top = 0.42f;
    t.Add(mf::Cylinder(0.25f, 0.1f, 32), {{0.0f, top, 0.0f}}, GOLD, true);
    t.Add(mf::Cylinder(0.205f, 0.104f, 32), {{0.0f, top + 0.002f, 0.0f}}, WHITE, true);
    for (int i = 0; i < 4; ++i) {
        // The same angle places each mark and turns it, so its long side keeps pointing at the
        // centre.
        float a = Rad(90.0f * static_cast<float>(i));
        t.Add(mf::Cube({0.03f, 0.01f, 0.05f}),
              {{0.16f * std::sin(a), top + 0.055f, 0.16f * std::cos(a)}, {0.0f, 90.0f * static_cast<float>(i), 0.0f}},
              INK, true);
    }
    t.Add(mf::Cube({0.025f, 0.012f, 0.14f}), {{0.0f, top + 0.058f, 0.06f}}, INK, true);
    // Raised 0.002 above the other hand so their top faces do not coincide where they cross; the
    // pin above covers the joint.
    t.Add(mf::Cube({0.1f, 0.012f, 0.025f}), {{0.05f, top + 0.06f, 0.0f}}, INK, true);
    t.Add(mf::Cylinder(0.022f, 0.016f, 10), {{0.0f, top + 0.068f, 0.0f}}, strap);
    t.Add(mf::Cylinder(0.035f, 0.05f, 12), {{0.27f, top, 0.0f}, {0.0f, 0.0f, 90.0f}}, GOLD, true);
}

}  // namespace

ThemeDesign ClothingTheme() {
    return {"clothing",
            "Clothing",
            {{
                {"clothing/t_shirt", "T-Shirt", TShirt},
                {"clothing/sock", "Sock", Sock},
                {"clothing/sneaker", "Sneaker", Sneaker},
                {"clothing/baseball_cap", "Baseball Cap", BaseballCap},
                {"clothing/sunglasses", "Sunglasses", Sunglasses},
                {"clothing/bow_tie", "Bow Tie", BowTie},
                {"clothing/handbag", "Handbag", Handbag},
                {"clothing/wristwatch", "Wristwatch", Wristwatch},
            }}};
}

}  // namespace Designs::ThingsParts
