/*
 * Builds the eight gem and treasure models and lists them in the table GemsTheme returns. The cut
 * stones follow one path: a flat outline is computed, then Faceted repeats it at a list of scales
 * and heights to form the solid, with y = 0 near the widest part. Crystals, ingots and quartz
 * reuse that method with simpler rings, while the geode and nugget are made from lumpy shapes.
 * AddSparkle takes final coordinates, so a builder that poses its parts can't pass it an upright
 * position.
 */
#include <cmath>

#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs::NatureParts {
namespace {

constexpr Color EMERALD{0.16f, 0.84f, 0.44f};
constexpr Color RUBY{1.0f, 0.18f, 0.34f};
constexpr Color SAPPHIRE{0.22f, 0.52f, 1.0f};
constexpr Color AMETHYST{0.68f, 0.34f, 0.96f};
constexpr Color AMETHYST_LIGHT{0.86f, 0.62f, 1.0f};
constexpr Color ROCK{0.66f, 0.6f, 0.56f};
constexpr Color AGATE{0.96f, 0.94f, 0.98f};
constexpr Color GOLD{1.0f, 0.84f, 0.26f};
constexpr Color GOLD_DEEP{1.0f, 0.7f, 0.14f};
constexpr Color GOLD_LIGHT{1.0f, 0.9f, 0.5f};
constexpr Color QUARTZ{0.24f, 0.9f, 0.86f};
constexpr Color SPARKLE{1.0f, 1.0f, 1.0f};

// The rings of a cut stone: a pointed or keeled pavilion, a thin girdle, a crown of facets and
// a flat table.
std::vector<FacetRing> CutRings(float culet) {
    return {
        {culet, -0.34f, false}, {1.0f, -0.02f, false}, {1.0f, 0.03f, false}, {0.8f, 0.13f, true}, {0.6f, 0.2f, false}};
}

// A four-pointed glint floating over a stone's table.
void AddSparkle(ObjectModel& m, Vector3 at, float size) {
    // The star is turned flat. For size 0.1 it is 0.03 thick, so at the height of 0.215 used on
    // the cut stones its underside just meets the table at 0.2; placed lower, it would sink in.
    m.Add(ModelParts::Extrude(ModelParts::StarOutline(4, size, size * 0.3f), size * 0.3f), {at, {90.0f, 0.0f, 0.0f}},
          SPARKLE, true);
}

void EmeraldCut(ObjectModel& m) {
    constexpr float HX = 0.5f;
    constexpr float HZ = 0.36f;
    constexpr float CUT = 0.13f;
    // A rectangle 1.0 by 0.72 with 0.13 taken off each corner, giving eight points. Keep CUT below
    // HZ, or the short sides cross over.
    const std::vector<Vector2> outline{{HX, -HZ + CUT}, {HX, HZ - CUT},   {HX - CUT, HZ},   {-HX + CUT, HZ},
                                       {-HX, HZ - CUT}, {-HX, -HZ + CUT}, {-HX + CUT, -HZ}, {HX - CUT, -HZ}};
    // Step cut: rings of steps rather than triangular facets.
    m.Add(Faceted(outline,
                  {{0.3f, -0.32f}, {0.64f, -0.17f}, {1.0f, -0.02f}, {1.0f, 0.03f}, {0.86f, 0.12f}, {0.7f, 0.2f}}),
          {{}, {0.0f, 20.0f, 0.0f}}, EMERALD);
    AddSparkle(m, {0.16f, 0.215f, 0.08f}, 0.1f);
}

void Trillion(ObjectModel& m) {
    std::vector<Vector2> outline;
    // Three corners with gently bowed sides between them.
    for (int side = 0; side < 3; ++side) {
        // Stopping at k = 4 leaves the next corner to the following side, so the 15 points hold no
        // duplicates.
        for (int k = 0; k < 5; ++k) {
            float t = static_cast<float>(k) / 5.0f;
            float a = 2.0f * PI * (static_cast<float>(side) + t) / 3.0f + PI * 0.5f;
            // A straight side would come as close as half the corner radius at its middle.
            float r = 0.5f / std::cos((2.0f * t - 1.0f) * PI / 3.0f) + 0.12f * std::sin(PI * t);
            outline.push_back({0.56f * r * std::cos(a), 0.56f * r * std::sin(a)});
        }
    }
    m.Add(Faceted(outline, CutRings(0.0f)), {{}, {0.0f, 10.0f, 0.0f}}, RUBY);
    AddSparkle(m, {-0.08f, 0.215f, 0.1f}, 0.09f);
}

void Teardrop(ObjectModel& m) {
    std::vector<Vector2> outline;
    constexpr int POINTS = 20;
    for (int i = 0; i < POINTS; ++i) {
        float t = 2.0f * PI * static_cast<float>(i) / POINTS;
        // The extra half-angle sine pinches the outline to a point at t = 0 and leaves the far end
        // round. At t = 90 degrees the point is (0.30, 0). The loop stops before a full turn, so
        // the tip isn't repeated.
        outline.push_back({0.42f * std::sin(t) * std::sin(0.5f * t), 0.5f * std::cos(t)});
    }
    m.Add(Faceted(outline, CutRings(0.0f)), {{}, {0.0f, -30.0f, 0.0f}}, SAPPHIRE);
    AddSparkle(m, {0.06f, 0.215f, -0.1f}, 0.09f);
}

// A hexagonal crystal standing on the origin with a six-sided point.
MeshPtr Crystal(float radius, float height, float tip) {
    // The first two rings keep the full outline for straight sides, and the last shrinks to
    // nothing to make the point. Total height is height plus tip.
    return Faceted(ModelParts::CircleOutline(radius, 6), {{1.0f, 0.0f}, {1.0f, height}, {0.0f, height + tip}});
}

// Leant back so the points rise towards the viewer instead of showing only their tips.
void Crystals(ObjectModel& m) {
    const Pose pose = TippedBack(55.0f);
    m.Add(Lumpy(0.16f, 2.3f), pose.Place({0.0f, 0.08f, 0.0f}, {}, {0.8f, 0.3f, 0.64f}), ROCK, true);
    // Lean is in degrees and turns a crystal about its foot, because the mesh stands on the
    // origin. For an outward lean, a base at positive x takes a negative z turn, and one at
    // positive z a positive x turn.
    struct Point {
        Vector3 base;
        Vector3 lean;
        float radius;
        float height;
        Color color;
    };
    const Point points[] = {
        {{0.0f, 0.1f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.12f, 0.46f, AMETHYST},
        {{0.14f, 0.1f, 0.06f}, {10.0f, 0.0f, -32.0f}, 0.09f, 0.32f, AMETHYST_LIGHT},
        {{-0.15f, 0.1f, 0.04f}, {8.0f, 0.0f, 36.0f}, 0.1f, 0.34f, AMETHYST},
        {{0.04f, 0.1f, -0.14f}, {-36.0f, 0.0f, -8.0f}, 0.08f, 0.26f, AMETHYST_LIGHT},
        {{-0.06f, 0.1f, 0.15f}, {34.0f, 0.0f, 12.0f}, 0.07f, 0.22f, AMETHYST_LIGHT},
    };
    for (const Point& p : points) {
        // The point grows with the radius, so thick crystals aren't blunt: a radius of 0.12 gets a
        // tip of 0.168 and stands about 0.63 tall.
        m.Add(Crystal(p.radius, p.height, p.radius * 1.4f), pose.Place(p.base, p.lean), p.color);
    }
}

void Geode(ObjectModel& m) {
    m.Add(Lumpy(0.14f, 4.1f, true), {{}, {}, {1.0f, 0.8f, 0.9f}}, ROCK, true);
    m.Add(mf::Cylinder(0.38f, 0.02f, 24), {{0.0f, 0.005f, 0.0f}, {}, {1.0f, 1.0f, 0.88f}}, AGATE, true);
    // The purple disc tops out at 0.025 and the pale one at 0.015, so the smaller disc stays
    // visible and leaves a pale band round it.
    m.Add(mf::Cylinder(0.31f, 0.03f, 24), {{0.0f, 0.01f, 0.0f}, {}, {1.0f, 1.0f, 0.88f}}, AMETHYST);
    const auto point = mf::Cone(0.05f, 0.1f, 5);
    for (Vector3 d : SpreadDirections(26)) {
        // Only the upper half of the directions is used. Flattened onto the disc, they scatter the
        // points without a separate layout.
        if (d.y < 0.0f) continue;
        Vector3 at{d.x * 0.28f, 0.04f, d.z * 0.25f};
        // Points lean further out the further they are from the middle, up to 25 degrees. A height
        // above 0.6 means a flat distance under 0.8, so the lighter colour gathers in the centre.
        m.Add(point, {at, {d.z * 25.0f, 0.0f, -d.x * 25.0f}}, d.y > 0.6f ? AMETHYST_LIGHT : AMETHYST);
    }
}

void GoldNugget(ObjectModel& m) {
    m.Add(Lumpy(0.24f, 0.7f), {{}, {0.0f, 25.0f, 0.0f}, {1.0f, 0.62f, 0.8f}}, GOLD);
    m.Add(Lumpy(0.3f, 5.2f), {{0.3f, 0.06f, 0.14f}, {0.0f, -30.0f, 0.0f}, {0.5f, 0.42f, 0.46f}}, GOLD);
    m.Add(Lumpy(0.3f, 3.4f), {{-0.3f, 0.02f, -0.12f}, {}, {0.38f, 0.32f, 0.36f}}, GOLD);
    // The sparkle's height is set by hand and doesn't follow the lump, so it has to be moved if
    // the first lump's y scale changes.
    AddSparkle(m, {-0.04f, 0.33f, 0.02f}, 0.1f);
}

// Turned end on and leant back, so the stack shows the tapered ends of its ingots.
void GoldBars(ObjectModel& m) {
    // The right-hand turn applies first, so the stack is yawed by 70 degrees and then leant back
    // as a whole.
    const Pose pose{TippedBack(50.0f).turn * Quaternion::Euler({0.0f, 70.0f, 0.0f})};
    const std::vector<Vector2> outline{{0.45f, 0.19f}, {-0.45f, 0.19f}, {-0.45f, -0.19f}, {0.45f, -0.19f}};
    // The top ring is scaled to 0.8, which gives the sloping sides. The height of 0.22 is repeated
    // in the top bar's position.
    const auto bar = Faceted(outline, {{1.0f, 0.0f}, {0.8f, 0.22f}});
    const auto stamp = ModelParts::RoundedBox({0.3f, 0.02f, 0.1f}, 0.008f, 1);
    // The lower bars leave a gap of 0.1 between their bases. The upper one is 0.38 wide and
    // bridges it, resting on both.
    const Vector3 bars[] = {{0.0f, 0.0f, 0.24f}, {0.0f, 0.0f, -0.24f}, {0.0f, 0.22f, 0.0f}};
    for (Vector3 at : bars) {
        m.Add(bar, pose.Place(at), GOLD_DEEP);
        // At 0.225 above the bar's base, the stamp sinks 0.005 into the top face and stands 0.015
        // above it.
        m.Add(stamp, pose.Place(at + Vector3{0.0f, 0.225f, 0.0f}), GOLD_LIGHT);
    }
    // The star is built here because it needs the pose, which AddSparkle doesn't take. At x = 0.22
    // it lies beyond the stamp, which ends at 0.15.
    m.Add(ModelParts::Extrude(ModelParts::StarOutline(4, 0.1f, 0.03f), 0.03f),
          pose.Place({0.22f, 0.46f, 0.04f}, {90.0f, 0.0f, 0.0f}), SPARKLE, true);
}

// A double-pointed crystal lying on its side.
void Quartz(ObjectModel& m) {
    // The rings mirror each other about 0, so the crystal is one unit long with a 0.26 point at
    // either end. The turn of 85 degrees lays it almost along x.
    m.Add(Faceted(ModelParts::CircleOutline(0.25f, 6), {{0.0f, -0.5f}, {1.0f, -0.24f}, {1.0f, 0.24f}, {0.0f, 0.5f}}),
          {{}, {20.0f, 0.0f, 85.0f}}, QUARTZ);
}

}  // namespace

// The builders are passed as functions, so no gem is built until one of them is called with a
// model.
ThemeDesign GemsTheme() {
    return {"gems",
            "Gems",
            {{
                {"gems/emeraldcut", "Emerald Cut", EmeraldCut},
                {"gems/trillion", "Trillion", Trillion},
                {"gems/teardrop", "Teardrop", Teardrop},
                {"gems/crystals", "Crystals", Crystals},
                {"gems/geode", "Geode", Geode},
                {"gems/goldnugget", "Gold Nugget", GoldNugget},
                {"gems/goldbars", "Gold Bars", GoldBars},
                {"gems/quartz", "Quartz", Quartz},
            }}};
}

}  // namespace Designs::NatureParts
