/*
 * Builds eight party objects and returns them as one theme table. A builder opens a PosedModel on
 * the given ObjectModel to tilt the whole object, then adds meshes in local space, with rings,
 * sprays and coils worked out from angles in loops. Scattered pieces come from fixed formulas, not
 * random numbers, so the same call gives the same layout. Path and circle maths is in radians
 * while poses are in degrees, and the two must not be mixed. DiscoTiles is the one helper here
 * that assembles its own mesh from points and indices; DiscoBall calls it twice to get two
 * colours.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs::PlayParts {
namespace {

constexpr Color HAT{0.62f, 0.32f, 1.0f};
constexpr Color HAT_STRIPE{1.0f, 0.84f, 0.2f};
constexpr Color POMPOM{1.0f, 0.4f, 0.62f};
constexpr Color POPPER{0.18f, 0.7f, 1.0f};
// Shared by the popper's pieces and streamers and by the cake's sprinkles. Streamers index the
// first three entries directly, so the list must not get shorter than that.
constexpr std::array<Color, 4> CONFETTI{{
    {1.0f, 0.3f, 0.4f},
    {1.0f, 0.85f, 0.2f},
    {0.35f, 0.85f, 0.4f},
    {0.7f, 0.4f, 1.0f},
}};
constexpr Color DISCO{0.8f, 0.86f, 1.0f};
constexpr Color DISCO_DARK{0.5f, 0.62f, 0.95f};
constexpr Color SPARKLE{1.0f, 0.95f, 0.6f};
// The pinata uses fixed indices up to 4 for its stripes, legs, head and tail, so all five entries
// are needed.
constexpr std::array<Color, 5> FRINGE{{
    {1.0f, 0.32f, 0.5f},
    {1.0f, 0.74f, 0.2f},
    {0.3f, 0.82f, 0.9f},
    {0.56f, 0.86f, 0.3f},
    {0.7f, 0.42f, 1.0f},
}};
constexpr Color BALLOON_DOG{1.0f, 0.32f, 0.58f};
constexpr Color SPONGE{1.0f, 0.86f, 0.56f};
constexpr Color FROSTING{1.0f, 0.42f, 0.64f};
constexpr Color PLATE{1.0f, 0.98f, 0.96f};
constexpr Color CANDLE{0.3f, 0.66f, 1.0f};
constexpr Color FLAME{1.0f, 0.74f, 0.15f};
constexpr Color BOOMBOX{0.2f, 0.78f, 0.72f};
constexpr Color BLOWER{1.0f, 0.36f, 0.3f};

void PartyHat(ObjectModel& model) {
    PosedModel m(model, OnSide(62.0f));
    constexpr float RADIUS = 0.36f;
    constexpr float HEIGHT = 0.9f;
    m.Add(ModelParts::Lathe({{RADIUS, 0.0f}, {0.0f, HEIGHT}}, 32), {}, HAT);
    for (float y : {0.2f, 0.42f, 0.64f}) {
        // The hat narrows in a straight line, so its radius at height y is RADIUS * (1 - y /
        // HEIGHT). At 0.42 that is 0.192, and the extra 0.004 lifts the stripe slightly off the
        // surface.
        m.Add(mf::Torus(RADIUS * (1.0f - y / HEIGHT) + 0.004f, 0.028f, 28, 6), {{0.0f, y, 0.0f}}, HAT_STRIPE);
    }
    // A frill of little puffs round the brim and a pompom on the tip.
    constexpr int PUFFS = 14;
    for (int i = 0; i < PUFFS; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / PUFFS;
        AddBall(m, {RADIUS * std::cos(a), 0.02f, RADIUS * std::sin(a)}, 0.06f, POMPOM, false, 8);
    }
    for (Vector3 d : {Vector3{0.0f, 1.0f, 0.0f}, Vector3{1.0f, 0.2f, 0.0f}, Vector3{-1.0f, 0.2f, 0.0f},
                      Vector3{0.0f, 0.2f, 1.0f}, Vector3{0.0f, 0.2f, -1.0f}}) {
        // One puff points up and four point outwards around a centre 0.06 above the tip.
        // Normalizing puts all five at the same distance from it, and together they hide the sharp
        // point.
        AddBall(m, Vector3{0.0f, HEIGHT + 0.06f, 0.0f} + d.Normalized() * 0.06f, 0.07f, POMPOM, false, 10);
    }
}

void PartyPopper(ObjectModel& model) {
    PosedModel m(model, OnSide(50.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.04f, 0.02f}, {0.2f, 0.52f}, {0.16f, 0.54f}, {0.0f, 0.5f}}, 28), {},
          POPPER);
    // The wall widens by 0.16 over a height of 0.5, which is the slope of 0.32 used here. The
    // bands come out about 0.006 wider than the wall: at 0.34, 0.149 against 0.142.
    for (float y : {0.16f, 0.34f}) m.Add(mf::Torus(0.04f + 0.32f * y, 0.02f, 24, 5), {{0.0f, y, 0.0f}}, WHITE, true);
    m.Add(mf::Torus(0.19f, 0.028f, 28, 6), {{0.0f, 0.53f, 0.0f}}, GOLD, true);
    m.Add(Tube({{0.0f, 0.02f, 0.0f}, {0.0f, -0.08f, 0.02f}, {0.05f, -0.14f, 0.05f}}, 0.012f, 0.012f, 5), {}, WHITE,
          true);
    // Confetti bursts out of the mouth in a widening spray.
    constexpr int PIECES = 16;
    for (int i = 0; i < PIECES; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / PIECES;
        // A step of 2.4 radians is close to the golden angle of 137.5 degrees, so successive
        // pieces spread round the axis without lining up in spokes.
        float a = static_cast<float>(i) * 2.4f;
        // The remainder makes the height jump about between 0.62 and 0.92 instead of rising
        // steadily with the index.
        float h = 0.62f + 0.3f * std::fmod(t * 2.7f, 1.0f);
        // The square root evens out the spread over the area, and the second factor grows from 0.6
        // at the lowest height to 1.08 at the top, giving the widening shape. For i = 4, t is
        // 0.281, h is 0.848 and r comes to about 0.17.
        float r = (0.06f + 0.22f * std::sqrt(t)) * (0.6f + (h - 0.62f) * 1.6f);
        Vector3 at{r * std::cos(a), h, r * std::sin(a)};
        const Color& c = CONFETTI[static_cast<std::size_t>(i) % CONFETTI.size()];
        if (i % 2 == 0) {
            m.Add(mf::Cube({0.07f, 0.02f, 0.05f}), {at, {a * 40.0f, a * 25.0f, a * 60.0f}}, c);
        } else {
            AddBall(m, at, 0.03f, c, false, 6);
        }
    }
    for (int k = 0; k < 3; ++k) {
        float a0 = 2.0f * PI * static_cast<float>(k) / 3.0f;
        std::vector<Vector3> curl;
        for (int i = 0; i <= 14; ++i) {
            float t = static_cast<float>(i) / 14.0f;
            // A streamer makes one and a half turns as it rises from 0.55 to 0.91. Its axis also
            // drifts outwards by up to 0.24 along a0, so the three, set 120 degrees apart, lean
            // away from each other as they widen.
            float a = a0 + t * 3.0f * PI;
            float spread = 0.05f + 0.18f * t;
            curl.push_back({0.12f * t * std::cos(a0) * 2.0f + spread * std::cos(a), 0.55f + 0.36f * t,
                            0.12f * t * std::sin(a0) * 2.0f + spread * std::sin(a)});
        }
        m.Add(Tube(curl, 0.014f, 0.014f, 5), {}, CONFETTI[static_cast<std::size_t>(k)]);
    }
}

// A ball of flat mirror tiles in a checker of two shades; `odd` picks which half of the tiles.
MeshPtr DiscoTiles(bool odd) {
    // The segment count must be even. Otherwise the last and first tiles of a ring would have the
    // same parity and the checker would break at the seam.
    constexpr int SEGMENTS = 16;
    constexpr int RINGS = 10;
    std::vector<Vector3> points;
    std::vector<std::uint32_t> indices;
    auto at = [](int ring, int segment) {
        float phi = PI * static_cast<float>(ring) / RINGS;
        float theta = 2.0f * PI * static_cast<float>(segment) / SEGMENTS;
        return Vector3{0.5f * std::sin(phi) * std::cos(theta), 0.5f * std::cos(phi),
                       0.5f * std::sin(phi) * std::sin(theta)};
    };
    for (int r = 0; r < RINGS; ++r) {
        for (int s = 0; s < SEGMENTS; ++s) {
            // The two values of odd select halves with no tile in common, 80 of the 160 each, so
            // both meshes added at one pose make a full ball.
            if (((r + s) % 2 == 1) != odd) continue;
            auto base = static_cast<std::uint32_t>(points.size());
            // Tiles get four points of their own rather than sharing corners with neighbours,
            // which suits flat shading. At the poles two corners fall together, so one of the
            // tile's two triangles shrinks to practically nothing and the tile looks like a wedge.
            points.insert(points.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    auto mesh = mf::FromTriangles(points, indices, mf::NormalMode::Flat, true);
    return mesh;
}

void DiscoBall(ObjectModel& model) {
    PosedModel m(model, {-20.0f, 10.0f, 0.0f});
    // A mesh is added with a single colour, so the two shades need separate meshes. They must keep
    // the same pose, or their tiles would overlap and leave holes.
    m.Add(DiscoTiles(false), {}, DISCO);
    m.Add(DiscoTiles(true), {}, DISCO_DARK);
    m.Add(mf::Cylinder(0.07f, 0.06f, 12), {{0.0f, 0.52f, 0.0f}}, SILVER, true);
    m.Add(mf::Torus(0.06f, 0.018f, 16, 6), {{0.0f, 0.62f, 0.0f}, {90.0f, 0.0f, 0.0f}}, SILVER, true);
    // Glints around the ball.
    auto sparkle = ModelParts::Extrude(ModelParts::StarOutline(4, 0.1f, 0.03f), 0.03f);
    // One star mesh serves both glints, the second at 0.7 size. They float a little under 0.6 from
    // the centre, clear of the ball's 0.5 radius.
    m.Add(sparkle, {{0.42f, 0.36f, 0.22f}, {0.0f, 30.0f, 0.0f}}, SPARKLE, true);
    m.Add(sparkle, {{-0.4f, -0.3f, 0.3f}, {0.0f, -20.0f, 0.0f}, {0.7f, 0.7f, 1.0f}}, SPARKLE, true);
}

void Pinata(ObjectModel& model) {
    PosedModel m(model, OnBack(76.0f));
    const Vector3 alongX{0.0f, 0.0f, 90.0f};
    // The body is rings of fringe in stripes.
    for (int i = 0; i < 5; ++i) {
        float x = -0.28f + 0.14f * static_cast<float>(i);
        // Rings 0.14 wide at a pitch of 0.14 touch end to end, from -0.35 to 0.35. The white trim
        // sits on the right edge of a ring and covers the seam.
        m.Add(mf::Cylinder(0.22f, 0.14f, 16), {{x, 0.5f, 0.0f}, alongX}, FRINGE[static_cast<std::size_t>(i)]);
        m.Add(mf::Torus(0.22f, 0.025f, 16, 4), {{x + 0.07f, 0.5f, 0.0f}, alongX}, WHITE, true);
    }
    for (float s : {-1.0f, 1.0f}) m.Add(mf::Cylinder(0.2f, 0.02f, 16), {{s * 0.36f, 0.5f, 0.0f}, alongX}, FRINGE[4]);
    for (float fx : {-0.24f, 0.24f}) {
        for (float fz : {-0.12f, 0.12f}) {
            // The legs rise to 0.37, inside the body, whose curved underside is at about 0.316
            // above them, so no gap shows.
            m.Add(mf::Cylinder(0.06f, 0.34f, 10), {{fx, 0.2f, fz}}, FRINGE[1]);
            m.Add(mf::Cylinder(0.065f, 0.05f, 10), {{fx, 0.06f, fz}}, FRINGE[0]);
        }
    }
    m.Add(mf::Cylinder(0.12f, 0.38f, 16), {{0.3f, 0.78f, 0.0f}, {0.0f, 0.0f, -25.0f}}, FRINGE[2]);
    m.Add(ModelParts::RoundedBox({0.32f, 0.2f, 0.22f}, 0.07f, 2), {{0.46f, 0.95f, 0.0f}, {0.0f, 0.0f, -15.0f}},
          FRINGE[3]);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Cone(0.05f, 0.26f, 10), {{0.34f, 1.16f, s * 0.06f}, {s * 12.0f, 0.0f, 10.0f}}, FRINGE[0]);
        AddEye(m, {0.44f, 1.0f, s * 0.11f}, 0.04f, {0.2f, 0.1f, s * 1.0f}, EYE);
    }
    AddBall(m, {0.6f, 0.92f, 0.0f}, 0.05f, INK, true, 10);
    for (int i = 0; i < 3; ++i) {
        float z = -0.04f + 0.04f * static_cast<float>(i);
        // The strands start level, but their ends are 0.03 higher one after the other, which fans
        // the tail out.
        AddRod(m, {-0.38f, 0.55f, z}, {-0.52f, 0.36f + 0.03f * static_cast<float>(i), z}, 0.02f,
               FRINGE[static_cast<std::size_t>(i)], false, 6);
    }
}

void BalloonDog(ObjectModel& model) {
    PosedModel m(model, OnBack(76.0f));
    // Every part is one twisted sausage balloon.
    auto segment = [&m](Vector3 from, Vector3 to, float radius) {
        // The two points are the centres of the rounded ends, so a radius is added at either side:
        // the torso's points are 0.4 apart and with radius 0.1 it is made 0.6 long. Neighbouring
        // segments press into each other this way. The points must differ, because the direction
        // comes from their difference.
        m.Add(mf::Capsule(radius, (to - from).Magnitude() + 2.0f * radius, 14, 5),
              {(from + to) * 0.5f, AimY(to - from)}, BALLOON_DOG);
    };
    segment({-0.22f, 0.42f, 0.0f}, {0.18f, 0.42f, 0.0f}, 0.1f);
    segment({0.24f, 0.48f, 0.0f}, {0.3f, 0.72f, 0.0f}, 0.09f);
    segment({0.34f, 0.8f, 0.0f}, {0.58f, 0.76f, 0.0f}, 0.085f);
    for (float s : {-1.0f, 1.0f}) {
        segment({0.26f, 0.86f, s * 0.07f}, {0.18f, 1.0f, s * 0.16f}, 0.07f);
        segment({0.2f, 0.36f, s * 0.07f}, {0.22f, 0.06f, s * 0.1f}, 0.075f);
        segment({-0.24f, 0.36f, s * 0.07f}, {-0.26f, 0.06f, s * 0.1f}, 0.075f);
    }
    segment({-0.3f, 0.48f, 0.0f}, {-0.4f, 0.66f, 0.0f}, 0.06f);
    AddBall(m, {0.66f, 0.76f, 0.0f}, 0.03f, BALLOON_DOG, false, 8);
    for (float s : {-1.0f, 1.0f}) AddBall(m, {0.42f, 0.86f, s * 0.06f}, 0.022f, INK, true, 8);
}

void BirthdayCake(ObjectModel& model) {
    PosedModel m(model, {-12.0f, 0.0f, 0.0f});
    m.Add(mf::Cylinder(0.5f, 0.03f, 24), {{0.0f, 0.015f, 0.0f}}, PLATE, true);
    m.Add(mf::Cylinder(0.44f, 0.3f, 24), {{0.0f, 0.18f, 0.0f}}, SPONGE, true);
    m.Add(mf::Cylinder(0.3f, 0.22f, 24), {{0.0f, 0.44f, 0.0f}}, SPONGE, true);
    // Frosting caps each tier and drips down its side.
    for (auto [radius, top] : {std::pair{0.44f, 0.33f}, std::pair{0.3f, 0.55f}}) {
        m.Add(ModelParts::Lathe({{radius + 0.015f, top - 0.03f}, {radius + 0.02f, top}, {0.0f, top + 0.012f}}, 24), {},
              FROSTING);
        const int drips = radius > 0.4f ? 12 : 8;
        for (int i = 0; i < drips; ++i) {
            float a = 2.0f * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(drips);
            float length = 0.05f + 0.04f * static_cast<float>(i % 3);
            // A drip is made 0.05 taller than its nominal length, so its upper end reaches to
            // 0.005 below the tier's top and merges with the cap. The longest, 0.13, hangs to
            // 0.185 below the top, which on the upper tier still ends above the lower one.
            Vector3 at{(radius + 0.01f) * std::cos(a), top - 0.03f - length * 0.5f, (radius + 0.01f) * std::sin(a)};
            m.Add(mf::Sphere(0.5f, 8, 5), {at, {}, {0.06f, length + 0.05f, 0.06f}}, FROSTING);
        }
    }
    for (int i = 0; i < 3; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / 3.0f + 0.5f;
        Vector3 base{0.15f * std::cos(a), 0.56f, 0.15f * std::sin(a)};
        m.Add(mf::Cylinder(0.035f, 0.2f, 12), {base + Vector3{0.0f, 0.1f, 0.0f}}, CANDLE);
        m.Add(mf::Torus(0.036f, 0.012f, 12, 4), {base + Vector3{0.0f, 0.1f, 0.0f}}, WHITE, true);
        m.Add(mf::Sphere(0.5f, 8, 5), {base + Vector3{0.0f, 0.27f, 0.0f}, {}, {0.08f, 0.13f, 0.08f}}, FLAME, true);
    }
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * 2.4f;
        // The two radii keep the sprinkles on the open ledge, between the upper tier's frosting at
        // 0.32 and the lower tier's edge at 0.44.
        float r = 0.33f + 0.06f * static_cast<float>(i % 2);
        // The angle is in radians and the pose wants degrees, hence the rough factor of 57.
        m.Add(mf::Cube({0.05f, 0.018f, 0.018f}), {{r * std::cos(a), 0.345f, r * std::sin(a)}, {0.0f, a * 57.0f, 0.0f}},
              CONFETTI[static_cast<std::size_t>(i) % CONFETTI.size()], true);
    }
}

void Boombox(ObjectModel& model) {
    PosedModel m(model, OnBack(62.0f));
    m.Add(ModelParts::RoundedBox({1.0f, 0.52f, 0.3f}, 0.07f, 2), {}, BOOMBOX);
    const Vector3 facing{90.0f, 0.0f, 0.0f};
    for (float s : {-1.0f, 1.0f}) {
        // The front face is at z = 0.15. The speaker disc, ring and cone are centred at 0.15, 0.17
        // and 0.19, so they stack outwards while still overlapping.
        m.Add(mf::Cylinder(0.17f, 0.04f, 24), {{s * 0.3f, -0.04f, 0.15f}, facing}, CHARCOAL, true);
        m.Add(mf::Torus(0.17f, 0.02f, 24, 6), {{s * 0.3f, -0.04f, 0.17f}, facing}, SILVER, true);
        m.Add(mf::Cone(0.07f, 0.06f, 14), {{s * 0.3f, -0.04f, 0.19f}, facing}, SILVER, true);
    }
    m.Add(ModelParts::RoundedBox({0.26f, 0.16f, 0.03f}, 0.02f, 1), {{0.0f, 0.0f, 0.155f}}, INK, true);
    for (float s : {-1.0f, 1.0f})
        m.Add(mf::Cylinder(0.035f, 0.02f, 10), {{s * 0.06f, 0.0f, 0.17f}, facing}, WHITE, true);
    for (int i = 0; i < 4; ++i) {
        float x = -0.15f + 0.1f * static_cast<float>(i);
        m.Add(mf::Cube({0.06f, 0.03f, 0.06f}), {{x, 0.27f, 0.06f}}, i == 0 ? BLOWER : WHITE, true);
    }
    // Starting at 20 and stopping at 160 degrees puts both ends at about x = 0.3 and y = 0.259,
    // right at the case's top of 0.26. The arch peaks at 0.47.
    const Path handle =
        ArcPath({0.0f, 0.15f, -0.04f}, 0.32f, Vector3::Right(), Vector3::Up(), 20.0f, 160.0f, 10, ArcRadians);
    m.Add(Tube(handle, 0.035f, 0.035f, 8), {}, CHARCOAL, true);
}

void PartyBlower(ObjectModel& model) {
    PosedModel m(model, OnBack(80.0f));
    // The paper tube runs out straight from the mouthpiece, then rolls up into a coil.
    std::vector<Vector3> path{{0.02f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}};
    const Vector3 centre{0.52f, 0.22f, 0.0f};
    constexpr int STEPS = 36;
    for (int i = 0; i <= STEPS; ++i) {
        float t = static_cast<float>(i) / STEPS;
        // The coil begins at the bottom of its circle, at (0.52, 0), heading along +x, so it
        // carries on from the straight run without a kink. It then winds one and three quarter
        // turns inwards.
        float a = -0.5f * PI + t * 3.5f * PI;
        // The radius falls from 0.22 to 0.05, about 0.097 for a full turn. The tube is at most
        // 0.09 thick, so the windings just clear each other; more turns or a thicker tube would
        // make them merge.
        float r = 0.22f - 0.17f * t;
        path.push_back(centre + Vector3{r * std::cos(a), r * std::sin(a), 0.0f});
    }
    // Stretching only z by 3.2 turns the round tube into a wide paper strip and leaves the coil's
    // shape alone. The strip then reaches about 0.14 from the middle, which is why the dots below
    // sit at z = 0.15.
    m.Add(Tube(path, 0.045f, 0.04f, 10), {{}, {}, {1.0f, 1.0f, 3.2f}}, BLOWER);
    m.Add(mf::Cylinder(0.05f, 0.2f, 14), {{-0.08f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, WHITE, true);
    // The ring covers the joint at x = 0.02, where the mouthpiece ends and the paper begins.
    m.Add(mf::Torus(0.06f, 0.02f, 14, 5), {{0.02f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, {1.0f, 1.0f, 2.0f}}, GOLD, true);
    for (int i = 0; i < 3; ++i) {
        float a = -0.4f * PI + static_cast<float>(i) * 0.5f;
        AddBall(m, centre + Vector3{0.2f * std::cos(a), 0.2f * std::sin(a), 0.15f}, 0.035f, HAT_STRIPE, false, 8);
    }
}

}  // namespace

// The order of the rows is the order in which the theme lists its designs, and the functions named
// here cannot be reached by name from other sources.
ThemeDesign PartyTheme() {
    return {"party",
            "Party",
            {{
                {"party/hat", "Party Hat", PartyHat},
                {"party/popper", "Party Popper", PartyPopper},
                {"party/disco", "Disco Ball", DiscoBall},
                {"party/pinata", "Pinata", Pinata},
                {"party/balloondog", "Balloon Dog", BalloonDog},
                {"party/cake", "Birthday Cake", BirthdayCake},
                {"party/boombox", "Boombox", Boombox},
                {"party/blower", "Party Blower", PartyBlower},
            }}};
}

}  // namespace Designs::PlayParts
