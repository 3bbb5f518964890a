/*
 * Builds eight sweets from lathed, extruded and rounded solids and lists them as one theme. Every
 * builder poses the model first and then adds parts in local coordinates, with decorations sunk a
 * little into the surface below or standing slightly proud of it. Many numbers therefore depend on
 * each other: moving a surface means moving what rests on it. The candy cane differs in being
 * drawn along a path that is resampled before tubes are built on it.
 */
#include <cmath>

#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs::FoodParts {
namespace {

constexpr Color SPONGE{1.0f, 0.86f, 0.55f};
constexpr Color CHOCOLATE{0.42f, 0.22f, 0.1f};

void CakeSlice(ObjectModel& model) {
    // Turned so that one cut side, with its layers, faces the viewer.
    Pose pose = TippedBack(60.0f);
    // Multiplying on the right applies the yaw in the slice's own upright frame, before the tilt.
    // On the left it would swing the slice that is already tipped.
    pose.turn = pose.turn * Quaternion::Euler({0.0f, -68.0f, 0.0f});
    PosedModel m(model, pose);
    // A wedge seen from above, point towards +z; extruded outlines turned to lie flat.
    std::vector<Vector2> wedge{{0.0f, 0.5f}};
    for (int i = 0; i <= 10; ++i) {
        float a = (-22.0f + 4.4f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        // The arc has radius 1 about the point at (0, 0.5): at 0 degrees it gives (0, -0.5), and
        // at -22 degrees about (-0.37, -0.43). The outline thus surrounds the origin, which the
        // layers' scaling relies on.
        wedge.push_back({std::sin(a), 0.5f - std::cos(a)});
    }
    const Vector3 flat{90.0f, 0.0f, 0.0f};
    auto layer = [&](float bottom, float height, float grow, Color color, bool fixedColor) {
        // A quarter turn about x makes the outline's y into z and the extrusion depth into height.
        // Adding half the height turns the given bottom into a centre, and growth about the origin
        // pushes out the point, the back and both cut sides alike.
        m.Add(ModelParts::Extrude(ScaledOutline(wedge, grow, grow), height), {{0.0f, bottom + height * 0.5f, 0.0f}, flat}, color,
              fixedColor);
    };
    // Each bottom is the previous bottom plus its height: 0, 0.16, 0.21, 0.37, with the top at
    // 0.43. The cream and icing grow by 2 and 3 percent so they bulge past the sponge.
    layer(0.0f, 0.16f, 1.0f, SPONGE, true);
    layer(0.16f, 0.05f, 1.02f, CREAM, true);
    layer(0.21f, 0.16f, 1.0f, SPONGE, true);
    layer(0.37f, 0.06f, 1.03f, {1.0f, 0.5f, 0.66f}, false);
    // Piped cream along the back edge and a cherry on top.
    for (int i = 0; i < 4; ++i) {
        float a = (-15.0f + 10.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        // The cream follows an arc of 0.9 about the wedge's point, which keeps it inside the back
        // edge at 1.0.
        Vector3 at{std::sin(a) * 0.9f, 0.46f, 0.5f - std::cos(a) * 0.9f};
        m.Add(mf::Cone(0.06f, 0.1f, 10), {at}, CREAM, true);
        AddEllipsoid(m, at - Vector3{0.0f, 0.02f, 0.0f}, {0.06f, 0.04f, 0.06f}, CREAM, true, 10, 6);
    }
    // The cherry's centre less its radius is 0.43, exactly the top of the icing.
    AddEllipsoid(m, {0.0f, 0.53f, -0.2f}, {0.1f, 0.1f, 0.1f}, CHERRY, true, 14, 9);
    AddRod(m, {0.0f, 0.6f, -0.2f}, {0.05f, 0.72f, -0.24f}, 0.014f, STEM, true, 6);
}

void Pudding(ObjectModel& model) {
    PosedModel m(model, TippedBack(55.0f));
    m.Add(mf::Cylinder(0.5f, 0.04f, 32), {{0.0f, 0.02f, 0.0f}}, CREAM, true);
    const std::vector<Vector2> custard{{0.0f, 0.04f}, {0.37f, 0.04f}, {0.34f, 0.28f}, {0.29f, 0.44f}, {0.25f, 0.47f}, {0.0f, 0.48f}};
    m.Add(ModelParts::Lathe(custard, 32), {}, {1.0f, 0.82f, 0.3f});
    const Color caramel{0.62f, 0.3f, 0.07f};
    // The caramel's profile starts off the axis, so it is open underneath. Its lower edge, 0.3 at
    // height 0.4, lies just inside the custard's roughly 0.3025 and is hidden; at 0.45 it stands
    // outside, 0.295 against about 0.277.
    m.Add(ModelParts::Lathe({{0.3f, 0.4f}, {0.295f, 0.45f}, {0.255f, 0.49f}, {0.0f, 0.5f}}, 32), {}, caramel, true);
    for (int k = 0; k < 6; ++k) {
        float a = 60.0f * static_cast<float>(k) + 15.0f;
        float length = k % 2 == 0 ? 0.12f : 0.07f;
        // A longer drip also ends further out, to follow the custard as it widens downwards. A
        // length of 0.12 ends at radius 0.333 and height 0.31, where the custard measures about
        // 0.331.
        AddLimb(m, Around(a, 0.305f, 0.43f), Around(a, 0.315f + length * 0.15f, 0.43f - length), 0.035f, caramel, true, 8, 3);
    }
    AddEllipsoid(m, {0.0f, 0.53f, 0.0f}, {0.11f, 0.07f, 0.11f}, CREAM, true, 12, 8);
    m.Add(mf::Cone(0.08f, 0.12f, 12), {{0.0f, 0.6f, 0.0f}}, CREAM, true);
    AddEllipsoid(m, {0.0f, 0.69f, 0.02f}, {0.07f, 0.07f, 0.07f}, CHERRY, true, 12, 8);
}

void Macaron(ObjectModel& model) {
    PosedModel m(model, TippedBack(85.0f));
    const Color shell{0.5f, 0.88f, 0.66f};
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.36f, 0.01f}, {0.45f, 0.05f}, {0.48f, 0.12f}, {0.47f, 0.16f}, {0.0f, 0.16f}}, 32), {},
          shell);
    // The upper shell mirrors the lower one closely, with its flat side at 0.3. The filling added
    // last spans 0.17 to 0.30 and closes the gap.
    m.Add(ModelParts::Lathe({{0.0f, 0.3f}, {0.47f, 0.3f}, {0.48f, 0.35f}, {0.45f, 0.42f}, {0.36f, 0.47f}, {0.0f, 0.49f}}, 32), {},
          shell);
    // The frilly feet where each shell meets the filling.
    auto foot = mf::Torus(0.45f, 0.04f, 32, 6);
    m.Add(foot, {{0.0f, 0.17f, 0.0f}}, {0.42f, 0.8f, 0.58f});
    m.Add(foot, {{0.0f, 0.295f, 0.0f}}, {0.42f, 0.8f, 0.58f});
    m.Add(mf::Cylinder(0.44f, 0.13f, 32), {{0.0f, 0.235f, 0.0f}}, CREAM, true);
}

void IcePop(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    m.Add(ModelParts::RoundedBox({0.62f, 0.86f, 0.38f}, 0.16f, 3), {{0.0f, 0.1f, 0.0f}}, {1.0f, 0.5f, 0.12f});
    // The band is 0.02 larger than the body in width and depth, so it shows 0.01 on every side.
    m.Add(ModelParts::RoundedBox({0.64f, 0.12f, 0.4f}, 0.05f, 2), {{0.0f, -0.12f, 0.0f}}, CREAM, true);
    // A drip running down the front.
    AddLimb(m, {-0.14f, 0.32f, 0.19f}, {-0.14f, 0.16f, 0.19f}, 0.04f, {1.0f, 0.62f, 0.25f}, false, 10, 3);
    // The stick reaches up to -0.26 while the body ends at -0.33, so 0.07 of it is buried.
    m.Add(ModelParts::RoundedBox({0.16f, 0.44f, 0.08f}, 0.04f, 2), {{0.0f, -0.48f, 0.0f}}, WOOD, true);
}

void ChocolateBar(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    m.Add(ModelParts::RoundedBox({0.56f, 0.92f, 0.14f}, 0.03f, 2), {{0.0f, 0.02f, 0.0f}}, CHOCOLATE, true);
    auto block = ModelParts::RoundedBox({0.24f, 0.18f, 0.06f}, 0.025f, 2);
    // Only the two rows above the wrapper are built. The lower one starts at 0.07, just under the
    // wrapper's top edge at 0.08, so no bare strip shows between them.
    for (float y : {0.16f, 0.37f}) {
        for (float x : {-0.13f, 0.13f}) m.Add(block, {{x, y, 0.075f}}, {0.5f, 0.28f, 0.13f}, true);
    }
    // The wrapper, opened at the top, with a band and a star.
    m.Add(ModelParts::RoundedBox({0.62f, 0.56f, 0.3f}, 0.06f, 2), {{0.0f, -0.2f, 0.0f}}, {0.2f, 0.45f, 0.95f});
    m.Add(ModelParts::RoundedBox({0.6f, 0.05f, 0.28f}, 0.02f, 1), {{0.0f, 0.09f, 0.0f}}, SILVER, true);
    m.Add(ModelParts::RoundedBox({0.63f, 0.16f, 0.31f}, 0.05f, 2), {{0.0f, -0.22f, 0.0f}}, {1.0f, 0.82f, 0.2f}, true);
    // The star spans z = 0.145 to 0.175 and so stands 0.02 out of the yellow band, whose front is
    // at 0.155.
    m.Add(ModelParts::Extrude(ModelParts::StarOutline(5, 0.1f, 0.045f), 0.03f), {{0.0f, -0.22f, 0.16f}}, Color::White(), true);
}

void GummyBear(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    const Color gummy{0.96f, 0.22f, 0.24f};
    // The body parts leave their colour free, so the whole bear takes on a pack's hue, while the
    // nose and eyes keep theirs.
    AddEllipsoid(m, {0.0f, 0.35f, 0.0f}, {0.3f, 0.33f, 0.22f}, gummy, false, 20, 12);
    AddEllipsoid(m, {0.0f, 0.78f, 0.0f}, {0.25f, 0.22f, 0.2f}, gummy, false, 20, 12);
    for (float side : {-1.0f, 1.0f}) {
        AddEllipsoid(m, {side * 0.17f, 0.96f, 0.0f}, {0.09f, 0.09f, 0.06f}, gummy, false, 12, 8);
        AddLimb(m, {side * 0.2f, 0.5f, 0.02f}, {side * 0.33f, 0.38f, 0.05f}, 0.09f, gummy);
        AddEllipsoid(m, {side * 0.17f, 0.07f, 0.02f}, {0.13f, 0.12f, 0.13f}, gummy, false, 14, 9);
    }
    AddEllipsoid(m, {0.0f, 0.72f, 0.17f}, {0.1f, 0.07f, 0.07f}, {1.0f, 0.4f, 0.4f}, false, 12, 8);
    AddEllipsoid(m, {0.0f, 0.745f, 0.235f}, {0.03f, 0.022f, 0.02f}, INK, true, 8, 5);
    // At this spot the head's surface is at about z = 0.178, so beads centred at 0.17 with radius
    // 0.028 show a little less than half.
    for (float side : {-1.0f, 1.0f}) AddBeadEye(m, {side * 0.09f, 0.84f, 0.17f}, 0.028f, Vector3::Forward());
}

void Sundae(ObjectModel& model) {
    PosedModel m(model, TippedBack(75.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.26f, 0.0f}, {0.26f, 0.03f}, {0.07f, 0.07f}, {0.05f, 0.18f}, {0.08f, 0.22f},
                             {0.3f, 0.3f}, {0.4f, 0.42f}, {0.42f, 0.46f}, {0.0f, 0.46f}},
                            32),
          {}, GLASS, true);
    auto scoop = mf::Sphere(1.0f, 20, 14);
    // The lower scoops reach down to 0.37, below the glass's closed top at 0.46, so they look
    // seated in it. The third rests in the dip between them.
    m.Add(scoop, {{-0.15f, 0.56f, 0.03f}, {}, {0.2f, 0.19f, 0.2f}}, {1.0f, 0.5f, 0.68f});
    m.Add(scoop, {{0.16f, 0.56f, -0.02f}, {}, {0.2f, 0.19f, 0.2f}}, CHOCOLATE, true);
    m.Add(scoop, {{0.0f, 0.72f, 0.03f}, {}, {0.18f, 0.17f, 0.18f}}, {1.0f, 0.95f, 0.82f}, true);
    m.Add(mf::Cone(0.1f, 0.14f, 14), {{0.0f, 0.9f, 0.03f}}, CREAM, true);
    AddEllipsoid(m, {0.0f, 0.99f, 0.03f}, {0.07f, 0.07f, 0.07f}, CHERRY, true, 12, 8);
    m.Add(ModelParts::RoundedBox({0.09f, 0.36f, 0.14f}, 0.03f, 2), {{0.2f, 0.8f, -0.08f}, {0.0f, 0.0f, -25.0f}},
          {0.93f, 0.72f, 0.4f}, true);
}

void CandyCane(ObjectModel& model) {
    PosedModel m(model, TippedBack(90.0f));
    std::vector<Vector3> path{{0.0f, -0.28f, 0.0f}, {0.0f, 0.12f, 0.0f}};
    std::vector<Vector3> hook = Arc({0.2f, 0.12f, 0.0f}, 0.2f, 180.0f, -10.0f, 16, true);
    // The hook's first point, at 180 degrees, is (0, 0.12), the same as the shaft's last. Skipping
    // it avoids a segment of no length.
    path.insert(path.end(), hook.begin() + 1, hook.end());
    // The shaft has just two points, and winding makes one output point per input point, so
    // without resampling the stripes would run straight along it. Ninety even points over four
    // turns give about 22 points a turn.
    std::vector<Vector3> line = Resample(path, 90);
    m.Add(Tube(Resample(path, 40), {0.15f}, 14), {}, CREAM, true);
    // Two red stripes wound round the cane.
    for (float phase : {0.0f, 180.0f}) m.Add(Tube(Wound(line, 0.125f, 4.0f, phase), {0.04f}, 6), {}, {0.92f, 0.1f, 0.16f});
}

}  // namespace

ThemeDesign SweetsTheme() {
    return {"sweets",
            "Sweets",
            {{
                {"sweets/cakeslice", "Cake Slice", CakeSlice},
                {"sweets/pudding", "Pudding", Pudding},
                {"sweets/macaron", "Macaron", Macaron},
                {"sweets/icepop", "Ice Pop", IcePop},
                {"sweets/chocolatebar", "Chocolate Bar", ChocolateBar},
                {"sweets/gummybear", "Gummy Bear", GummyBear},
                {"sweets/sundae", "Sundae", Sundae},
                {"sweets/candycane", "Candy Cane", CandyCane},
            }}};
}

}  // namespace Designs::FoodParts
