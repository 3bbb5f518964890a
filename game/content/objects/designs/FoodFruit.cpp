/*
 * Builds eight fruits, whole or cut, and lists them in one theme. Whole fruits are mostly turned
 * profiles or stretched spheres, with studs, scales or leaves set in rings on the skin. Cut fruits
 * nest layers of different colours, each reaching a little further out than the one beneath so
 * that all of them stay visible. Where a builder looks up the radius from its own profile, the
 * surface parts follow a change of shape; elsewhere they are placed with fixed numbers.
 */
#include <cmath>

#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs::FoodParts {
namespace {

void Pineapple(ObjectModel& model) {
    PosedModel m(model, Lying());
    const std::vector<Vector2> body{{0.0f, 0.0f},   {0.2f, 0.02f},  {0.3f, 0.11f},  {0.34f, 0.28f},
                                    {0.32f, 0.46f}, {0.25f, 0.6f}, {0.14f, 0.67f}, {0.0f, 0.69f}};
    m.Add(ModelParts::Lathe(body, 24), {}, {1.0f, 0.74f, 0.12f});
    // Studs in offset rows give the criss-cross skin.
    auto stud = mf::Sphere(1.0f, 5, 3);
    for (int row = 0; row < 5; ++row) {
        float y = 0.12f + 0.11f * static_cast<float>(row);
        // Read from the same profile as the body, so the studs stay on the skin if the shape
        // changes. The small inset sinks them slightly.
        float r = ProfileRadius(body, y) - 0.006f;
        for (int k = 0; k < 7; ++k) {
            // Odd rows turn by half a step, about 25.7 degrees, so that each stud sits between two
            // in the row below.
            float a = 360.0f / 7.0f * (static_cast<float>(k) + (row % 2 == 0 ? 0.0f : 0.5f));
            m.Add(stud, {Around(a, r, y), {0.0f, a, 0.0f}, {0.065f, 0.05f, 0.03f}}, {0.85f, 0.45f, 0.08f});
        }
    }
    // The crown: a fan of long leaves facing the front, with more round the back for depth.
    const Vector3 top{0.0f, 0.62f, 0.0f};
    const Color dark{0.2f, 0.58f, 0.2f};
    for (int k = 0; k < 5; ++k) {
        // Measured from straight up, which is why sine gives x and cosine gives y. The five leaves
        // fan from -48 to 48 degrees, and the middle one, at 0, is the longest.
        float a = (-48.0f + 24.0f * static_cast<float>(k)) * DEG2RAD;
        float length = k == 2 ? 0.6f : (k == 1 || k == 3 ? 0.52f : 0.42f);
        AddLeaf(m, top, {std::sin(a), std::cos(a), 0.0f}, length, 0.17f, k % 2 == 0 ? LEAF : dark, Vector3::Forward());
    }
    for (int k = 0; k < 5; ++k) {
        float a = 36.0f + 72.0f * static_cast<float>(k);
        // Adding Up to an outward push of 0.55 leans each leaf about 29 degrees from vertical. The
        // leaves start at 0.62, inside the body that ends at 0.69, so their bases are hidden.
        AddLeaf(m, top, Around(a, 0.55f, 0.0f) + Vector3::Up(), 0.42f, 0.15f, k % 2 == 0 ? dark : LEAF);
    }
}

void Coconut(ObjectModel& model) {
    PosedModel m(model, Upright());
    // A half shell lying cut face up; its lip turns in and down to the hollow.
    const std::vector<Vector2> shell{{0.0f, 0.0f},   {0.26f, 0.03f}, {0.43f, 0.13f}, {0.5f, 0.27f}, {0.51f, 0.38f},
                                     {0.49f, 0.43f}, {0.46f, 0.43f}, {0.44f, 0.36f}, {0.38f, 0.31f}, {0.0f, 0.3f}};
    m.Add(ModelParts::Lathe(shell, 32), {}, {0.56f, 0.33f, 0.16f});
    m.Add(mf::Torus(0.44f, 0.035f, 32, 8), {{0.0f, 0.405f, 0.0f}}, CREAM, true);
    // Covers the brown floor of the hollow, which rises from 0.3 to 0.31, and reaches the sloping
    // wall at its top edge.
    m.Add(mf::Cylinder(0.41f, 0.04f, 32), {{0.0f, 0.315f, 0.0f}}, CREAM, true);
    // Fibre tufts on the outside.
    auto tuft = mf::Sphere(1.0f, 6, 4);
    for (int k = 0; k < 9; ++k) {
        float a = 40.0f * static_cast<float>(k);
        float y = k % 2 == 0 ? 0.2f : 0.1f;
        // Fixed radii that suit the shell at the two heights, where it measures about 0.465 and
        // 0.379. They do not follow the profile, so adjust them if the shell changes.
        float r = k % 2 == 0 ? 0.47f : 0.36f;
        m.Add(tuft, {Around(a, r, y), {0.0f, a, 25.0f}, {0.07f, 0.025f, 0.03f}}, {0.4f, 0.22f, 0.1f});
    }
}

void Kiwi(ObjectModel& model) {
    PosedModel m(model, Upright());
    // A thick slice: brown skin round the edge, green flesh, a pale core ringed by seeds.
    m.Add(mf::Cylinder(0.5f, 0.3f, 32), {}, {0.55f, 0.38f, 0.2f}, true);
    // Skin, flesh and core are 0.3, 0.31 and 0.32 thick, so each inner disc stands 0.005 proud of
    // the last on both faces.
    m.Add(mf::Cylinder(0.465f, 0.31f, 32), {}, {0.42f, 0.8f, 0.18f});
    m.Add(mf::Cylinder(0.13f, 0.32f, 20), {{}, {}, {1.35f, 1.0f, 1.0f}}, {0.96f, 0.96f, 0.72f}, true);
    auto seed = mf::Sphere(1.0f, 6, 4);
    // Both cut faces get seeds. At a height of 0.158 they are half sunk into the flesh, which ends
    // at 0.155, and their ring of 0.25 clears the widened core.
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 14; ++k) {
            float a = 360.0f / 14.0f * static_cast<float>(k);
            m.Add(seed, {Around(a, 0.25f, side * 0.158f), {0.0f, a, 0.0f}, {0.022f, 0.014f, 0.045f}}, INK, true);
        }
    }
}

void Mango(ObjectModel& model) {
    PosedModel m(model, Lying());
    // Bands along the fruit ripen from yellow at the tip to red by the stem.
    const std::vector<Vector2> profile{{0.0f, 0.0f},   {0.12f, 0.015f}, {0.2f, 0.05f},  {0.26f, 0.1f},  {0.3f, 0.17f},
                                       {0.325f, 0.26f}, {0.33f, 0.36f},  {0.325f, 0.46f}, {0.31f, 0.56f}, {0.28f, 0.66f},
                                       {0.23f, 0.75f},  {0.16f, 0.82f},  {0.0f, 0.88f}};
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // Small steps read as one smooth blush rather than stripes.
        float t = static_cast<float>(i) / static_cast<float>(profile.size() - 2);
        // Squaring t holds the yellow back from turning early: green is 0.8 at t = 0, still about
        // 0.7 at t = 0.5, and 0.38 at t = 1. The thirteen profile points give twelve bands, so t
        // reaches exactly 1 on the last.
        Color band{1.0f - 0.05f * t, 0.8f - 0.42f * t * t, 0.17f + 0.05f * t};
        // Each band is an open strip that shares its edge points with the next, so the skin stays
        // closed without overlaps.
        m.Add(ModelParts::Lathe({profile[i], profile[i + 1]}, 24), {{}, {}, {1.0f, 1.0f, 0.86f}}, band);
    }
    AddRod(m, {0.0f, 0.84f, 0.0f}, {0.02f, 0.94f, 0.0f}, 0.03f, STEM, true);
    AddLeaf(m, {0.02f, 0.9f, 0.0f}, {0.5f, -0.6f, 0.6f}, 0.46f, 0.17f, LEAF, {0.0f, 0.3f, 1.0f});
}

void Avocado(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    // Half an avocado standing with its cut face towards +z.
    const std::vector<Vector2> pear{{0.0f, 0.0f},  {0.22f, 0.02f}, {0.33f, 0.12f}, {0.36f, 0.25f},
                                    {0.31f, 0.42f}, {0.23f, 0.56f}, {0.16f, 0.67f}, {0.0f, 0.73f}};
    auto shape = ModelParts::Lathe(pear, 32);
    m.Add(shape, {{}, {}, {1.0f, 1.0f, 0.55f}}, {0.2f, 0.42f, 0.12f});
    // Flesh and inner flesh reuse the skin's mesh, smaller but moved forward. The skin reaches z =
    // 0.198, this layer about 0.22 and the next about 0.229, so each shows in front of the last
    // with a rim of the darker colour round it.
    m.Add(shape, {{0.0f, 0.03f, 0.09f}, {}, {0.88f, 0.9f, 0.36f}}, {0.66f, 0.86f, 0.3f});
    m.Add(shape, {{0.0f, 0.08f, 0.11f}, {}, {0.7f, 0.72f, 0.33f}}, {0.86f, 0.93f, 0.45f});
    AddEllipsoid(m, {0.0f, 0.22f, 0.2f}, {0.15f, 0.15f, 0.12f}, {0.58f, 0.34f, 0.16f}, true, 20, 12);
}

void Peach(ObjectModel& model) {
    PosedModel m(model, Upright());
    auto ball = mf::Sphere(1.0f, 24, 16);
    const Color peach{1.0f, 0.68f, 0.42f};
    m.Add(ball, {{-0.06f, 0.0f, 0.0f}, {}, {0.42f, 0.4f, 0.42f}}, peach);
    m.Add(ball, {{0.06f, 0.0f, 0.0f}, {}, {0.42f, 0.4f, 0.42f}}, peach);
    // A blush: this smaller ball is pushed forward and to one side, so it breaks through the
    // front, reaching z = 0.43 against 0.42, and stays inside the peach elsewhere.
    m.Add(ball, {{0.09f, 0.04f, 0.06f}, {}, {0.36f, 0.35f, 0.37f}}, {1.0f, 0.54f, 0.42f});
    // The crease runs from the stem down the front.
    std::vector<Vector3> crease;
    for (int i = 0; i <= 14; ++i) {
        float t = (-40.0f + 130.0f * static_cast<float>(i) / 14.0f) * DEG2RAD;
        // The two balls meet at x = 0 in an ellipse of about 0.396 by 0.416. These radii lie just
        // outside it, so the crease tube stays half visible. At 90 degrees the path reaches the
        // top, under the stem.
        crease.push_back({0.0f, 0.397f * std::sin(t), 0.418f * std::cos(t)});
    }
    m.Add(Tube(crease, {0.018f}, 8), {}, {0.9f, 0.42f, 0.3f});
    AddRod(m, {0.0f, 0.34f, 0.0f}, {0.03f, 0.48f, 0.0f}, 0.028f, STEM, true);
    AddLeaf(m, {0.03f, 0.44f, 0.0f}, {1.0f, 0.35f, 0.3f}, 0.34f, 0.16f, LEAF, {0.0f, 1.0f, 0.3f});
}

void OrangeSlice(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    // Half a wheel standing on its cut edge: rind, white pith, then the segments.
    auto half = [](float radius) {
        std::vector<Vector2> outline = SectorOutline(radius, 0.0f, 180.0f, 20);
        // Without its first point the outline closes straight from the last remaining point to the
        // new first one. The segments below keep theirs.
        outline.erase(outline.begin());
        return outline;
    };
    m.Add(ModelParts::Extrude(half(0.5f), 0.34f), {}, {1.0f, 0.55f, 0.08f});
    m.Add(ModelParts::Extrude(half(0.455f), 0.355f), {{0.0f, 0.004f, 0.0f}}, CREAM, true);
    for (int k = 0; k < 5; ++k) {
        // Each segment fills 29 of its 36 degrees, which leaves 7 degrees of pith between
        // neighbours and 3.5 at either end: the first runs from 3.5 to 32.5, the last from 147.5
        // to 176.5.
        float from = 36.0f * static_cast<float>(k) + 3.5f;
        m.Add(ModelParts::Extrude(SectorOutline(0.4f, from, from + 29.0f, 6), 0.37f), {{0.0f, 0.035f, 0.0f}},
              {1.0f, 0.72f, 0.25f});
    }
}

void DragonFruit(ObjectModel& model) {
    PosedModel m(model, Lying());
    const std::vector<Vector2> body{{0.0f, 0.0f},  {0.2f, 0.03f}, {0.31f, 0.15f}, {0.34f, 0.32f},
                                    {0.3f, 0.5f}, {0.19f, 0.62f}, {0.0f, 0.67f}};
    m.Add(ModelParts::Lathe(body, 24), {}, {0.96f, 0.18f, 0.55f});
    // Leafy scales curl out of the skin in offset rows, green towards their tips.
    const Color scale{0.58f, 0.86f, 0.22f};
    for (int row = 0; row < 3; ++row) {
        float y = 0.13f + 0.18f * static_cast<float>(row);
        // The inset of 0.03 buries the base of each scale in the skin, so that it seems to grow
        // out of the fruit.
        float r = ProfileRadius(body, y) - 0.03f;
        for (int k = 0; k < 6; ++k) {
            float a = 60.0f * static_cast<float>(k) + (row % 2 == 0 ? 0.0f : 30.0f);
            AddLeaf(m, Around(a, r, y), Around(a, 0.75f, 0.0f) + Vector3::Up(), 0.25f, 0.13f, scale, {}, false);
        }
    }
    for (int k = 0; k < 4; ++k) {
        float a = 45.0f + 90.0f * static_cast<float>(k);
        // The top tuft leans out by only 0.35 against 0.75 for the scales, so it stands steeper,
        // about 19 degrees from vertical instead of 37.
        AddLeaf(m, {0.0f, 0.62f, 0.0f}, Around(a, 0.35f, 0.0f) + Vector3::Up(), 0.26f, 0.12f, scale, {}, false);
    }
}

}  // namespace

ThemeDesign FruitTheme() {
    return {"fruit",
            "Fruit",
            {{
                {"fruit/pineapple", "Pineapple", Pineapple},
                {"fruit/coconut", "Coconut", Coconut},
                {"fruit/kiwi", "Kiwi Slice", Kiwi},
                {"fruit/mango", "Mango", Mango},
                {"fruit/avocado", "Avocado", Avocado},
                {"fruit/peach", "Peach", Peach},
                {"fruit/orangeslice", "Orange Slice", OrangeSlice},
                {"fruit/dragonfruit", "Dragon Fruit", DragonFruit},
            }}};
}

}  // namespace Designs::FoodParts
