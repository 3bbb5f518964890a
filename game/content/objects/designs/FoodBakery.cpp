/*
 * Builds the eight baked goods of the bakery theme out of tubes, lathed and extruded outlines and
 * simple primitives. Each design function wraps the ObjectModel it is given in a PosedModel with a
 * resting pose, then adds parts as mesh, placement (position, Euler degrees, scale) and colour.
 * Coordinates are worked out in the design's own frame, so changing the pose leaves the shape
 * alone. The designs keep no state between calls and share just two colours. BakeryTheme lists
 * them as function pointers, so a model is built only when its entry is called.
 */
#include <algorithm>
#include <cmath>

#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs::FoodParts {
namespace {

constexpr Color CRUMB{1.0f, 0.9f, 0.64f};
constexpr Color ICING{1.0f, 1.0f, 1.0f};

void Croissant(ObjectModel& model) {
    PosedModel m(model, Upright());
    // A crescent tube, fat in the middle and ridged where the dough was rolled.
    // Five rolls of dough, the middle one fattest, with deep grooves between them.
    std::vector<Vector3> path = Arc({0.0f, 0.0f, -0.1f}, 0.36f, -10.0f, 190.0f, 50);
    // Tube pairs radii with path points by index, so this list gets one entry per point. The sine
    // has five humps over the path and scales the body between 0.74 and 1. With 51 points the
    // grooves fall on points 10, 20, 30 and 40: at point 10, t = 0.2 and sin(PI) = 0, so the
    // factor is 0.74, while at point 5 it is 1.
    std::vector<float> radii;
    for (std::size_t i = 0; i < path.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        float body = 0.05f + 0.2f * std::pow(Hump(t), 0.9f);
        radii.push_back(body * (0.74f + 0.26f * std::abs(std::sin(5.0f * PI * t))));
    }
    m.Add(Tube(path, radii, 16), {{}, {}, {1.0f, 0.85f, 1.0f}}, {0.95f, 0.62f, 0.22f});
}

void Baguette(ObjectModel& model) {
    PosedModel m(model, Upright());
    // The capsule stands along y, so the 90 degree turn about z lays it along x. Its scale applies
    // before that turn, and the 0.95 thins the loaf from front to back.
    m.Add(mf::Capsule(0.18f, 1.0f, 20, 6), {{}, {0.0f, 0.0f, 90.0f}, {1.0f, 1.0f, 0.95f}}, {0.9f, 0.6f, 0.24f});
    // Diagonal scores along the top show the pale crumb.
    auto score = mf::Sphere(1.0f, 12, 6);
    for (int i = 0; i < 4; ++i) {
        // Scores sit at x = -0.3, -0.1, 0.1 and 0.3. Their centre height of 0.162 plus a
        // half-height of 0.03 reaches 0.192, just proud of the crust's top at 0.18; a lower centre
        // would soon hide them inside the loaf.
        float x = -0.3f + 0.2f * static_cast<float>(i);
        m.Add(score, {{x, 0.162f, 0.0f}, {0.0f, 40.0f, 0.0f}, {0.13f, 0.03f, 0.045f}}, CRUMB, true);
    }
}

void Pretzel(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    // One rope: up from the left end across the middle, round the right lobe, along the
    // belly, round the left lobe and back across to the right end. The two strands cross
    // the middle at different depths.
    const std::vector<Vector3> points{{-0.2f, -0.3f, 0.0f},  {-0.08f, -0.12f, 0.03f}, {0.04f, 0.06f, 0.06f},
                                      {0.16f, 0.24f, 0.03f}, {0.28f, 0.34f, 0.0f},    {0.4f, 0.3f, 0.0f},
                                      {0.46f, 0.15f, 0.0f},  {0.44f, -0.05f, 0.0f},   {0.34f, -0.26f, 0.0f},
                                      {0.18f, -0.4f, 0.0f},  {0.0f, -0.44f, 0.0f},    {-0.18f, -0.4f, 0.0f},
                                      {-0.34f, -0.26f, 0.0f}, {-0.44f, -0.05f, 0.0f}, {-0.46f, 0.15f, 0.0f},
                                      {-0.4f, 0.3f, 0.0f},   {-0.28f, 0.34f, 0.0f},   {-0.16f, 0.24f, -0.03f},
                                      {-0.04f, 0.06f, -0.06f}, {0.08f, -0.12f, -0.03f}, {0.2f, -0.3f, 0.0f}};
    // Just x and y shrink. Keeping z as it is preserves the depth between the strands, which pass
    // x = 0, y = 0 at about z = 0.05 and z = -0.05. The rope's radius is 0.095, so they press into
    // each other there and still read as one over the other.
    std::vector<Vector3> rope;
    rope.reserve(points.size());
    for (Vector3 p : points) rope.push_back({p.x * 0.85f, p.y * 0.85f, p.z});
    rope = Smooth(rope, 3);
    m.Add(Tube(rope, {0.095f}, 12), {}, {0.74f, 0.4f, 0.14f});
    // Coarse salt on the front.
    auto grain = mf::Cube({0.035f, 0.035f, 0.035f});
    // Two points at either end are left out, which keeps salt off the rope's tips. The offset of
    // 0.09 is a little less than the rope's radius of 0.095, so the grains are half sunk in the
    // surface.
    for (std::size_t i = 2; i + 2 < rope.size(); i += 5) {
        m.Add(grain, {rope[i] + Vector3{0.0f, 0.0f, 0.09f}, {30.0f, 45.0f * static_cast<float>(i), 15.0f}}, ICING, true);
    }
}

void Bagel(ObjectModel& model) {
    PosedModel m(model, Upright());
    m.Add(mf::Torus(0.29f, 0.18f, 32, 14), {{}, {}, {1.0f, 0.9f, 1.0f}}, {0.92f, 0.6f, 0.26f});
    // Sesame seeds over the top.
    auto seed = mf::Sphere(1.0f, 6, 4);
    for (int k = 0; k < 18; ++k) {
        float a = 20.0f * static_cast<float>(k) + (k % 3 == 0 ? 6.0f : 0.0f);
        // Seeds cycle through three rings, at 0.21, 0.31 and 0.39 from the axis. The height
        // follows from the circle of the torus tube: for the outer ring off = 0.1, so y = 0.9 *
        // sqrt(0.0324 - 0.01), about 0.135. The factor 0.9 has to match the torus's y scale or the
        // seeds float or sink, and the max keeps the root real if an offset outgrows the tube.
        float rho = 0.29f + (k % 3 == 0 ? -0.08f : (k % 3 == 1 ? 0.02f : 0.1f));
        float off = rho - 0.29f;
        float y = 0.9f * std::sqrt(std::max(0.0f, 0.18f * 0.18f - off * off));
        m.Add(seed, {Around(a, rho, y), {0.0f, a + 50.0f, 0.0f}, {0.022f, 0.014f, 0.038f}}, CREAM, true);
    }
}

void CinnamonRoll(ObjectModel& model) {
    PosedModel m(model, Upright());
    // A coil of dough two and a half turns round, each turn resting on the last.
    std::vector<Vector3> coil;
    const float turns = 2.5f;
    for (int i = 0; i <= 60; ++i) {
        float t = static_cast<float>(i) / 60.0f;
        float a = 2.0f * PI * turns * t;
        // The coil moves out 0.17 per turn and the dough tube is 0.176 thick, so neighbouring
        // turns overlap slightly and leave no gap. Raising the step past twice the tube radius
        // would open the spiral. The last point lies at 0.06 + 0.17 * 2.5 = 0.485.
        float rho = 0.06f + 0.17f * turns * t;
        coil.push_back({rho * std::cos(a), 0.0f, rho * std::sin(a)});
    }
    m.Add(Tube(coil, {0.088f}, 12), {{}, {}, {1.0f, 2.0f, 1.0f}}, {0.93f, 0.64f, 0.33f});
    std::vector<Vector3> glaze;
    // The dough is stretched to twice its height, so its top is at 0.176. Glaze centred at 0.165
    // with radius 0.035 is bedded in the dough and rises to 0.2. Skipping the first four points
    // leaves the tight centre bare.
    for (std::size_t i = 4; i < coil.size(); ++i) glaze.push_back(coil[i] + Vector3{0.0f, 0.165f, 0.0f});
    m.Add(Tube(glaze, {0.035f}, 8), {}, ICING, true);
}

void Pancakes(ObjectModel& model) {
    PosedModel m(model, TippedBack(50.0f));
    auto pancake = ModelParts::Lathe({{0.0f, 0.0f}, {0.4f, 0.0f}, {0.45f, 0.02f}, {0.47f, 0.05f}, {0.45f, 0.08f}, {0.4f, 0.1f},
                                      {0.0f, 0.1f}},
                                     24);
    const float shifts[] = {0.0f, 0.02f, -0.015f, 0.01f};
    for (int i = 0; i < 4; ++i) {
        // The spacing of 0.1 equals the height of the lathed profile, so the pancakes touch and
        // the stack ends at 0.4. The small shifts keep the edges from lining up.
        m.Add(pancake, {{shifts[i], 0.1f * static_cast<float>(i), -shifts[i]}}, {0.96f, 0.7f, 0.34f});
    }
    const Color syrup{0.72f, 0.34f, 0.05f};
    m.Add(mf::Cylinder(0.34f, 0.03f, 32), {{0.01f, 0.405f, -0.01f}}, syrup, true);
    for (int k = 0; k < 4; ++k) {
        float a = 90.0f * static_cast<float>(k) + 20.0f;
        float drop = k % 2 == 0 ? 0.12f : 0.07f;
        // Each drip is two limbs: this one runs down over the rim, the next joins it to the syrup
        // disc, whose edge is at 0.34. Even drips fall 0.12 and odd ones 0.07.
        AddLimb(m, Around(a, 0.42f, 0.38f), Around(a, 0.46f, 0.38f - drop), 0.035f, syrup, true, 8, 3);
        AddLimb(m, Around(a, 0.3f, 0.405f), Around(a, 0.43f, 0.39f), 0.035f, syrup, true, 8, 3);
    }
    m.Add(ModelParts::RoundedBox({0.2f, 0.08f, 0.2f}, 0.03f, 2), {{0.0f, 0.45f, 0.0f}, {0.0f, 20.0f, 0.0f}},
          {1.0f, 0.92f, 0.55f}, true);
}

void Toast(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    // A bread slice: square below, two rounded lobes on top.
    std::vector<Vector2> slice;
    auto arc = [&slice](Vector2 centre, float radius, float from, float to, int steps) {
        for (int i = 0; i <= steps; ++i) {
            float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * DEG2RAD;
            slice.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    };
    // The four arcs are joined end to end into one outline, so they must stay in this
    // anticlockwise order. The right lobe stops at 110 degrees, near (0.084, 0.435), and the left
    // one starts at 70 degrees, near (-0.084, 0.435), which leaves a short level bridge between
    // them.
    arc({-0.32f, -0.32f}, 0.08f, 180.0f, 270.0f, 3);
    arc({0.32f, -0.32f}, 0.08f, 270.0f, 360.0f, 3);
    arc({0.17f, 0.2f}, 0.25f, -18.0f, 110.0f, 10);
    arc({-0.17f, 0.2f}, 0.25f, 70.0f, 198.0f, 10);
    m.Add(ModelParts::Extrude(slice, 0.3f), {}, {0.86f, 0.52f, 0.2f});
    // An extrusion is centred on z = 0, so the extra 0.02 of depth brings the crumb 0.01 out of
    // the crust on both faces. With equal depths the two faces would share a plane and flicker.
    m.Add(ModelParts::Extrude(ScaledOutline(slice, 0.86f, 0.86f), 0.32f), {{0.0f, 0.0f, 0.0f}}, CRUMB, true);
    m.Add(ModelParts::RoundedBox({0.22f, 0.2f, 0.06f}, 0.025f, 2), {{0.04f, 0.02f, 0.17f}, {0.0f, 0.0f, 15.0f}},
          {1.0f, 0.92f, 0.5f}, true);
}

void Gingerbread(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    const Color dough{0.78f, 0.45f, 0.18f};
    const float depth = 0.3f;
    m.Add(ModelParts::Extrude(ModelParts::CircleOutline(0.19f, 24), depth), {{0.0f, 0.26f, 0.0f}}, dough);
    m.Add(ModelParts::Extrude(ModelParts::RoundedRectOutline(0.36f, 0.4f, 0.12f, 4), depth), {{0.0f, -0.04f, 0.0f}}, dough);
    m.Add(ModelParts::Extrude(ModelParts::RoundedRectOutline(0.78f, 0.17f, 0.085f, 4), depth), {{0.0f, 0.06f, 0.0f}}, dough);
    for (float side : {-1.0f, 1.0f}) {
        m.Add(ModelParts::Extrude(ModelParts::RoundedRectOutline(0.18f, 0.36f, 0.09f, 4), depth),
              {{side * 0.12f, -0.28f, 0.0f}, {0.0f, 0.0f, side * 12.0f}}, dough);
    }
    // Icing: zigzags on the cuffs, a smile, and buttons.
    const float front = depth * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vector3> cuff;
        for (int i = 0; i <= 4; ++i) cuff.push_back({side * (0.3f + (i % 2 == 0 ? 0.0f : 0.03f)), 0.12f - 0.03f * static_cast<float>(i), front});
        m.Add(Tube(cuff, {0.016f}, 6), {}, ICING, true);
        std::vector<Vector3> hem;
        for (int i = 0; i <= 4; ++i) hem.push_back({0.03f * static_cast<float>(i - 2), -0.11f + (i % 2 == 0 ? 0.0f : 0.03f), front});
        // The hem is drawn in the leg's own frame and takes the same position and turn as the leg
        // above. Move or tilt the legs and this placement has to follow.
        m.Add(Tube(hem, {0.016f}, 6), {{side * 0.12f, -0.28f, 0.0f}, {0.0f, 0.0f, side * 12.0f}}, ICING, true);
        AddBeadEye(m, {side * 0.07f, 0.3f, front}, 0.03f, Vector3::Forward());
    }
    m.Add(Tube(Arc({0.0f, 0.26f, front}, 0.08f, 210.0f, 330.0f, 8, true), {0.016f}, 6), {}, ICING, true);
    const Color buttons[] = {{0.95f, 0.2f, 0.25f}, {0.3f, 0.75f, 0.3f}, {0.2f, 0.55f, 0.95f}};
    for (int i = 0; i < 3; ++i) AddEllipsoid(m, {0.0f, 0.08f - 0.1f * static_cast<float>(i), front}, {0.035f, 0.035f, 0.03f}, buttons[i], false, 10, 6);
}

}  // namespace

// Ties an id and a display name to each design function. The ids share the theme's own id as their
// prefix.
ThemeDesign BakeryTheme() {
    return {"bakery",
            "Bakery",
            {{
                {"bakery/croissant", "Croissant", Croissant},
                {"bakery/baguette", "Baguette", Baguette},
                {"bakery/pretzel", "Pretzel", Pretzel},
                {"bakery/bagel", "Bagel", Bagel},
                {"bakery/cinnamonroll", "Cinnamon Roll", CinnamonRoll},
                {"bakery/pancakes", "Pancakes", Pancakes},
                {"bakery/toast", "Toast", Toast},
                {"bakery/gingerbread", "Gingerbread", Gingerbread},
            }}};
}

}  // namespace Designs::FoodParts
