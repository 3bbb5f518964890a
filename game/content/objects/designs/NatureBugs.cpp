/*
 * Builds eight bugs from coloured meshes added straight to the model, and lists them as a theme.
 * Small helpers work out wing angles, body stripes and jointed feelers. Paired parts come from
 * loops over s = -1 and 1: the bugs facing +z flip x offsets and turns about y and z, while the
 * snail and caterpillar, drawn side on, flip z. Those two also put their parts through a pose that
 * lays them down; the others are modelled directly in their final position.
 */
#include <algorithm>
#include <cmath>

#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs::NatureParts {
namespace {

constexpr Color LADYBUG{0.95f, 0.16f, 0.14f};
constexpr Color BEE{1.0f, 0.8f, 0.12f};
constexpr Color BEE_HEAD{0.3f, 0.2f, 0.12f};
constexpr Color WING{0.82f, 0.94f, 1.0f};
constexpr Color BUTTERFLY_FRONT{1.0f, 0.45f, 0.72f};
constexpr Color BUTTERFLY_BACK{0.66f, 0.45f, 1.0f};
constexpr Color BUTTERFLY_SPOT{1.0f, 0.88f, 0.3f};
constexpr Color BUG_BODY{0.3f, 0.2f, 0.36f};
constexpr Color SNAIL_SHELL{1.0f, 0.6f, 0.2f};
constexpr Color SNAIL_SPIRAL{0.78f, 0.36f, 0.12f};
constexpr Color SNAIL_BODY{0.72f, 0.9f, 0.45f};
constexpr Color CATERPILLAR{0.42f, 0.82f, 0.28f};
constexpr Color CATERPILLAR_LIGHT{0.72f, 0.94f, 0.32f};
constexpr Color ANT{0.88f, 0.4f, 0.14f};
constexpr Color SPIDER{0.55f, 0.3f, 0.88f};
constexpr Color SPIDER_MARK{1.0f, 0.72f, 0.2f};
constexpr Color DRAGONFLY{0.1f, 0.7f, 0.78f};
constexpr Color DRAGONFLY_LIGHT{0.35f, 0.88f, 0.7f};

// Euler angles for a flat part drawn in x-y: laid flat with `inPlane` degrees of turn, its outer
// end raised by `tilt` about z, then swept by `yaw`.
Vector3 FlatAngles(float inPlane, float tilt, float yaw) {
    // Combines two turns into one set of Euler angles, since placements take angles: the inner
    // triple turns the part and lays it flat, then the pose tilts and sweeps the result. Simply
    // adding the angles would tilt it about the wrong axis.
    return Pose{Quaternion::Euler({0.0f, yaw, tilt})}.Angles({90.0f, 0.0f, inPlane});
}

// A ring of an ellipsoid body (round section of `radius`, half length `halfLength` along z)
// between z0 and z1, standing a little proud of it: stripes on bees and bugs.
MeshPtr Band(float radius, float halfLength, float z0, float z1) {
    std::vector<Vector2> profile;
    // Six samples follow the ellipse radius * sqrt(1 - t * t). With radius 0.25 and half length
    // 0.36, z = -0.22 gives t = -0.61 and a band radius of about 0.204, the 3% margin included.
    for (int i = 0; i <= 5; ++i) {
        float z = z0 + (z1 - z0) * static_cast<float>(i) / 5.0f;
        float t = z / halfLength;
        // The clamp keeps the root real when z lies past the body's end, where the radius becomes
        // 0. halfLength must not be 0, as it divides z above.
        profile.push_back({1.03f * radius * std::sqrt(std::max(0.0f, 1.0f - t * t)), z});
    }
    // The lathe spins the profile about y, so the caller must turn the band 90 degrees about x to
    // lay it along z.
    return ModelParts::Lathe(profile, 20);
}

// Draws a feeler as two limbs that share the bend point, then a ball 2.4 times their radius at the
// tip, so a radius of 0.014 gives a ball of about 0.034. Points are in model space: a builder that
// uses a pose must pass them already posed.
void Antenna(ObjectModel& m, Vector3 root, Vector3 bend, Vector3 tip, float radius, Color color, bool fixedColor) {
    AddLimb(m, root, bend, radius, color, fixedColor, 6, LIMB_RINGS);
    AddLimb(m, bend, tip, radius, color, fixedColor, 6, LIMB_RINGS);
    m.Add(mf::Sphere(radius * 2.4f, 6, 4), {tip}, color, fixedColor);
}

void Ladybug(ObjectModel& m) {
    const Vector3 centre{0.0f, 0.06f, 0.0f};
    // Must match the dome as drawn: 0.42 wide, 0.3 high and 0.42 * 1.12 = 0.47 long, each from the
    // centre. The spots are placed from these radii, so changing the dome alone would leave them
    // floating or buried.
    const Vector3 radii{0.42f, 0.3f, 0.47f};
    m.Add(mf::Cylinder(0.4f, 0.05f, 24), {{0.0f, 0.05f, 0.0f}, {}, {1.0f, 1.0f, 1.12f}}, INK, true);
    const auto dome = ModelParts::Lathe(DomeProfile(0.42f, 0.3f, 0.0f, 8), 28);
    m.Add(dome, {centre, {}, {1.0f, 1.0f, 1.12f}}, LADYBUG);
    // A thin slice of the same dome, a little proud of it, draws the line between the wing cases.
    m.Add(ModelParts::Lathe(DomeProfile(0.42f, 0.3f, 0.0f, 6), 16),
          {centre + Vector3{0.0f, 0.0f, -0.02f}, {}, {0.06f, 1.03f, 1.1f}}, INK, true);
    const Vector2 spots[] = {{40.0f, 35.0f}, {30.0f, 95.0f}, {45.0f, 145.0f}, {68.0f, 70.0f}};
    for (float s : {-1.0f, 1.0f}) {
        for (Vector2 spot : spots) {
            // Negating the second angle mirrors the spot to the other side. The normal aims the
            // flattened sphere's thin y axis outward, so it lies on the shell like a disc.
            SurfacePoint at = OnEllipsoid(centre, radii, spot.x, s * spot.y);
            m.Add(mf::Sphere(0.5f, 8, 4), {at.position, AimY(at.normal), {0.15f, 0.05f, 0.15f}}, INK, true);
        }
        AddEye(m, {s * 0.08f, 0.17f, 0.56f}, 0.055f, {s * 0.3f, 0.45f, 1.0f}, EYE);
        Antenna(m, {s * 0.05f, 0.22f, 0.55f}, {s * 0.1f, 0.32f, 0.62f}, {s * 0.17f, 0.36f, 0.68f}, 0.014f, INK, true);
        for (int i = 0; i < 3; ++i) {
            float z = 0.22f - 0.2f * static_cast<float>(i);
            AddLimb(m, {s * 0.3f, 0.06f, z}, {s * 0.46f, 0.0f, z - 0.05f}, 0.025f, INK, true, 5, LIMB_RINGS);
        }
    }
    m.Add(mf::Sphere(0.5f, 16, 10), {{0.0f, 0.12f, 0.46f}, {}, {0.32f, 0.22f, 0.22f}}, INK, true);
}

void Bee(ObjectModel& m) {
    const Vector3 centre{0.0f, 0.32f, 0.0f};
    // Half sizes of the body: a sphere of radius 0.5 is scaled by 2R and 2L. Band gets the same
    // two values, which is what makes the stripes fit.
    constexpr float R = 0.25f;
    constexpr float L = 0.36f;
    m.Add(mf::Sphere(0.5f, 24, 16), {centre, {}, {2.0f * R, 2.0f * R, 2.0f * L}}, BEE);
    for (Vector2 band : {Vector2{-0.04f, 0.07f}, Vector2{-0.22f, -0.12f}}) {
        m.Add(Band(R, L, band.x, band.y), {centre, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, INK, true);
    }
    // Turning by -90 degrees about x swings the cone's tip from +y to -z, out of the tail.
    m.Add(mf::Cone(0.05f, 0.12f, 10), {centre + Vector3{0.0f, 0.0f, -0.38f}, {-90.0f, 0.0f, 0.0f}}, INK, true);
    m.Add(mf::Sphere(0.18f, 16, 12), {centre + Vector3{0.0f, 0.04f, 0.36f}}, BEE_HEAD, true);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, centre + Vector3{s * 0.08f, 0.1f, 0.48f}, 0.065f, {s * 0.3f, 0.4f, 1.0f}, EYE);
        Antenna(m, centre + Vector3{s * 0.05f, 0.18f, 0.42f}, centre + Vector3{s * 0.08f, 0.3f, 0.48f},
                centre + Vector3{s * 0.15f, 0.34f, 0.56f}, 0.014f, INK, true);
        m.Add(mf::Sphere(0.5f, 14, 6),
              {centre + Vector3{s * 0.2f, 0.3f, 0.0f}, {0.0f, s * 20.0f, s * 28.0f}, {0.38f, 0.03f, 0.22f}}, WING,
              true);
        m.Add(mf::Sphere(0.5f, 10, 5),
              {centre + Vector3{s * 0.16f, 0.26f, -0.14f}, {0.0f, s * -20.0f, s * 22.0f}, {0.26f, 0.03f, 0.16f}}, WING,
              true);
    }
}

void Butterfly(ObjectModel& m) {
    AddLimb(m, {0.0f, 0.1f, -0.3f}, {0.0f, 0.1f, 0.22f}, 0.06f, BUG_BODY, true, 12, LIMB_RINGS);
    m.Add(mf::Sphere(0.09f, 14, 10), {{0.0f, 0.12f, 0.32f}}, BUG_BODY, true);
    const auto wing = ModelParts::Extrude(ModelParts::CircleOutline(0.5f, 20), 0.05f);
    const auto spot = ModelParts::Extrude(ModelParts::CircleOutline(0.5f, 14), 0.02f);
    for (float s : {-1.0f, 1.0f}) {
        Vector3 front = FlatAngles(s * 20.0f, s * 26.0f, 0.0f);
        Vector3 back = FlatAngles(s * -30.0f, s * 26.0f, 0.0f);
        m.Add(wing, {{s * 0.27f, 0.22f, 0.1f}, front, {0.5f, 0.4f, 1.0f}}, BUTTERFLY_FRONT);
        // The spot lies 0.06 further out and 0.05 higher than the wing. The 26 degree slope climbs
        // only 0.029 over that distance, so the spot sits above the wing's own plane.
        m.Add(spot, {{s * 0.33f, 0.27f, 0.13f}, front, {0.18f, 0.15f, 1.0f}}, BUTTERFLY_SPOT);
        m.Add(wing, {{s * 0.22f, 0.19f, -0.17f}, back, {0.34f, 0.28f, 1.0f}}, BUTTERFLY_BACK);
        m.Add(spot, {{s * 0.25f, 0.22f, -0.2f}, back, {0.1f, 0.09f, 1.0f}}, EYE_WHITE, true);
        AddEye(m, {s * 0.05f, 0.17f, 0.37f}, 0.04f, {s * 0.4f, 0.5f, 1.0f}, EYE);
        Antenna(m, {s * 0.03f, 0.18f, 0.36f}, {s * 0.08f, 0.26f, 0.46f}, {s * 0.15f, 0.28f, 0.56f}, 0.013f, BUG_BODY,
                true);
    }
}

// Drawn side on with the head at +x, then laid down so its outline shows from above.
void Snail(ObjectModel& m) {
    // Place poses a mesh together with its own angles and scale; bare points and eye directions
    // for the limb and eye helpers go through pose() instead. A point left unposed would stay
    // behind in the side-on drawing.
    const Pose pose = TippedBack(100.0f);
    AddLimb(m, pose({-0.42f, 0.08f, 0.0f}), pose({0.28f, 0.08f, 0.0f}), 0.09f, SNAIL_BODY, false, LIMB_SEGMENTS,
            LIMB_RINGS);
    AddLimb(m, pose({0.28f, 0.08f, 0.0f}), pose({0.4f, 0.28f, 0.0f}), 0.1f, SNAIL_BODY, false, LIMB_SEGMENTS,
            LIMB_RINGS);
    const Vector3 shell{-0.08f, 0.4f, 0.0f};
    m.Add(mf::Sphere(0.5f, 24, 16), pose.Place(shell, {}, {0.62f, 0.62f, 0.46f}), SNAIL_SHELL);
    for (float s : {-1.0f, 1.0f}) {
        // Shrinking rings drawn off-centre read as the shell's spiral.
        m.Add(mf::Torus(0.2f, 0.028f, 24, 6), pose.Place(shell + Vector3{0.01f, 0.0f, s * 0.16f}, {90.0f, 0.0f, 0.0f}),
              SNAIL_SPIRAL);
        // Rings move further out along z as they shrink, to follow the shell's curve. At 0.2 from
        // its centre the shell is about 0.176 deep, and the larger ring at 0.16 with tube radius
        // 0.028 reaches 0.188, so it just shows.
        m.Add(mf::Torus(0.1f, 0.026f, 18, 6), pose.Place(shell + Vector3{0.04f, 0.03f, s * 0.21f}, {90.0f, 0.0f, 0.0f}),
              SNAIL_SPIRAL);
        m.Add(mf::Sphere(0.035f, 8, 6), pose.Place(shell + Vector3{0.05f, 0.04f, s * 0.23f}), SNAIL_SPIRAL);
        Vector3 stalkTop{0.47f, 0.5f, s * 0.08f};
        AddLimb(m, pose({0.4f, 0.32f, s * 0.04f}), pose(stalkTop), 0.022f, SNAIL_BODY, false, 8, LIMB_RINGS);
        AddEye(m, pose(stalkTop), 0.055f, pose({0.6f, 0.2f, s * 0.5f}), EYE);
    }
    m.Add(mf::Sphere(0.04f, 8, 5), pose.Place({0.46f, 0.26f, 0.06f}), BLUSH, true);
}

// Drawn side on with the head at +x, arched mid-crawl, then laid down to show its outline.
void Caterpillar(ObjectModel& m) {
    const Pose pose = TippedBack(90.0f);
    constexpr int SEGMENTS = 5;
    for (int i = 0; i < SEGMENTS; ++i) {
        // Dividing by SEGMENTS - 1 makes t reach 1 at the last ball, so at least two segments are
        // needed.
        float t = static_cast<float>(i) / static_cast<float>(SEGMENTS - 1);
        // A sine arch: both ends stay at 0.16 and the middle rises. For i = 2, t = 0.5 gives x =
        // -0.14, y = 0.30 and a radius of 0.16. Neighbouring centres are under 0.2 apart, so the
        // balls overlap into one body.
        Vector3 at{-0.44f + 0.6f * t, 0.16f + 0.14f * std::sin(PI * t), 0.0f};
        float r = 0.15f + 0.02f * t;
        m.Add(mf::Sphere(r, 14, 10), pose.Place(at), i % 2 == 0 ? CATERPILLAR : CATERPILLAR_LIGHT);
        for (float s : {-1.0f, 1.0f}) {
            m.Add(mf::Sphere(0.04f, 6, 4), pose.Place(at + Vector3{0.0f, -r * 0.85f, s * 0.08f}), BUG_BODY, true);
        }
    }
    const Vector3 head{0.34f, 0.26f, 0.0f};
    m.Add(mf::Sphere(0.21f, 20, 12), pose.Place(head), CATERPILLAR);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, pose(head + Vector3{0.15f, 0.06f, s * 0.08f}), 0.06f, pose({1.0f, 0.2f, s * 0.35f}), EYE);
        m.Add(mf::Sphere(0.04f, 8, 5), pose.Place(head + Vector3{0.15f, -0.07f, s * 0.13f}), BLUSH, true);
        Antenna(m, pose(head + Vector3{0.02f, 0.19f, s * 0.05f}), pose(head + Vector3{0.06f, 0.3f, s * 0.08f}),
                pose(head + Vector3{0.14f, 0.35f, s * 0.1f}), 0.015f, BUG_BODY, true);
    }
}

void Ant(ObjectModel& m) {
    m.Add(mf::Sphere(0.5f, 22, 14), {{0.0f, 0.24f, -0.3f}, {-10.0f, 0.0f, 0.0f}, {0.36f, 0.32f, 0.44f}}, ANT);
    m.Add(mf::Sphere(0.5f, 16, 10), {{0.0f, 0.24f, 0.02f}, {}, {0.17f, 0.15f, 0.24f}}, ANT);
    m.Add(mf::Sphere(0.5f, 20, 14), {{0.0f, 0.28f, 0.28f}, {}, {0.28f, 0.25f, 0.25f}}, ANT);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, {s * 0.075f, 0.34f, 0.37f}, 0.055f, {s * 0.3f, 0.4f, 1.0f}, EYE);
        Antenna(m, {s * 0.05f, 0.38f, 0.32f}, {s * 0.12f, 0.5f, 0.4f}, {s * 0.19f, 0.48f, 0.54f}, 0.016f, ANT, false);
        // The three arrays run in step, front leg first: entry i of each describes one leg. Both
        // limbs use the same knee point, which keeps the joint closed.
        const Vector3 hips[] = {{s * 0.05f, 0.22f, 0.08f}, {s * 0.06f, 0.22f, 0.02f}, {s * 0.05f, 0.22f, -0.04f}};
        const Vector3 knees[] = {{s * 0.26f, 0.3f, 0.2f}, {s * 0.3f, 0.3f, 0.02f}, {s * 0.26f, 0.3f, -0.18f}};
        const Vector3 feet[] = {{s * 0.36f, 0.02f, 0.32f}, {s * 0.42f, 0.02f, 0.02f}, {s * 0.36f, 0.02f, -0.3f}};
        for (int i = 0; i < 3; ++i) {
            AddLimb(m, hips[i], knees[i], 0.03f, ANT, false, 6, LIMB_RINGS);
            AddLimb(m, knees[i], feet[i], 0.026f, ANT, false, 6, LIMB_RINGS);
        }
    }
}

void Spider(ObjectModel& m) {
    m.Add(mf::Sphere(0.27f, 22, 14), {{0.0f, 0.3f, -0.14f}}, SPIDER);
    m.Add(mf::Sphere(0.5f, 12, 6), {{0.0f, 0.5f, -0.18f}, {-25.0f, 0.0f, 0.0f}, {0.18f, 0.06f, 0.2f}}, SPIDER_MARK);
    m.Add(mf::Sphere(0.18f, 20, 14), {{0.0f, 0.27f, 0.18f}}, SPIDER);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, {s * 0.075f, 0.35f, 0.31f}, 0.06f, {s * 0.3f, 0.45f, 1.0f}, EYE);
        for (int i = 0; i < 4; ++i) {
            float z = 0.26f - 0.13f * static_cast<float>(i);
            // One z value spreads the whole leg: halved and shifted at the hip, then multiplied by
            // 1.5 at the knee and 2 at the foot. The front leg, z = 0.26, runs from 0.19 to 0.39
            // to 0.52, so the legs fan out from a narrow root.
            Vector3 hip{s * 0.1f, 0.27f, z * 0.5f + 0.06f};
            Vector3 knee{s * 0.36f, 0.44f, z * 1.5f};
            Vector3 foot{s * 0.56f, 0.02f, z * 2.0f};
            AddLimb(m, hip, knee, 0.032f, SPIDER, false, 6, LIMB_RINGS);
            AddLimb(m, knee, foot, 0.028f, SPIDER, false, 6, LIMB_RINGS);
        }
    }
}

void Dragonfly(ObjectModel& m) {
    m.Add(mf::Sphere(0.5f, 16, 12), {{0.0f, 0.2f, 0.24f}, {}, {0.2f, 0.2f, 0.26f}}, DRAGONFLY);
    const Vector3 tail[] = {{0.0f, 0.2f, 0.12f}, {0.0f, 0.21f, -0.14f}, {0.0f, 0.27f, -0.38f}, {0.0f, 0.4f, -0.56f}};
    for (int i = 0; i < 3; ++i) {
        // Three limbs join four points, so the loop ends one short of the array to keep tail[i +
        // 1] in range. The radius tapers through 0.06, 0.052 and 0.044.
        AddLimb(m, tail[i], tail[i + 1], 0.06f - 0.008f * static_cast<float>(i),
                i % 2 == 0 ? DRAGONFLY_LIGHT : DRAGONFLY, false, 10, LIMB_RINGS);
    }
    m.Add(mf::Sphere(0.12f, 16, 10), {{0.0f, 0.22f, 0.4f}}, DRAGONFLY);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, {s * 0.08f, 0.28f, 0.44f}, 0.085f, {s * 0.5f, 0.5f, 1.0f}, EYE);
        // Rolled by 30 degrees, the wing's inner end comes down to about x = 0.05, y = 0.245,
        // level with the thorax. The front and rear pairs yaw in opposite senses, which spreads
        // their tips apart.
        m.Add(mf::Sphere(0.5f, 16, 6), {{s * 0.25f, 0.36f, 0.3f}, {0.0f, s * -10.0f, s * 30.0f}, {0.46f, 0.03f, 0.14f}},
              WING, true);
        m.Add(mf::Sphere(0.5f, 16, 6), {{s * 0.24f, 0.36f, 0.12f}, {0.0f, s * 12.0f, s * 30.0f}, {0.44f, 0.03f, 0.13f}},
              WING, true);
    }
}

}  // namespace

ThemeDesign BugsTheme() {
    return {"bugs",
            "Bugs",
            {{
                {"bugs/ladybug", "Ladybug", Ladybug},
                {"bugs/bee", "Bee", Bee},
                {"bugs/butterfly", "Butterfly", Butterfly},
                {"bugs/snail", "Snail", Snail},
                {"bugs/caterpillar", "Caterpillar", Caterpillar},
                {"bugs/ant", "Ant", Ant},
                {"bugs/spider", "Spider", Spider},
                {"bugs/dragonfly", "Dragonfly", Dragonfly},
            }}};
}

}  // namespace Designs::NatureParts
