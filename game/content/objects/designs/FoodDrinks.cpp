/*
 * Builds eight drinks, mostly by turning profiles of radius and height pairs round the y axis, and
 * lists them in one theme. A vessel is usually several such shells stacked in different colours,
 * which share an edge or overlap slightly so that no gap shows. Liquids, labels and garnishes are
 * then placed by hand from the numbers in those profiles, so changing a profile usually means
 * moving what rests on it. The builders keep no state between calls.
 */
#include <cmath>

#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs::FoodParts {
namespace {

// Containers lean back so a heap shows both their tops and their sides.
constexpr float CONTAINER_LEAN = 55.0f;

void SodaCan(ObjectModel& model) {
    PosedModel m(model, TippedBack(CONTAINER_LEAN));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.22f, 0.0f}, {0.26f, 0.04f}, {0.27f, 0.08f}}, 32), {}, SILVER, true);
    // The wall is an open strip whose end points repeat the last point of the base and the first
    // point of the lid, so the colour changes without a gap. The white band added further down has
    // radius 0.277 to clear this 0.27 even when tilted.
    m.Add(ModelParts::Lathe({{0.27f, 0.08f}, {0.27f, 0.62f}}, 32), {}, {0.92f, 0.12f, 0.16f});
    m.Add(ModelParts::Lathe({{0.27f, 0.62f}, {0.245f, 0.67f}, {0.215f, 0.705f}, {0.2f, 0.71f}, {0.19f, 0.69f}, {0.0f, 0.69f}}, 32),
          {}, SILVER, true);
    // A slanted white band round the middle, and the ring pull.
    m.Add(ModelParts::Lathe({{0.277f, 0.0f}, {0.277f, 0.1f}}, 32), {{0.0f, 0.3f, 0.0f}, {8.0f, 0.0f, 0.0f}}, CREAM, true);
    // Lies on the sunken lid: it spans about 0.691 to 0.709, between the lid at 0.69 and the rim
    // at 0.71.
    m.Add(ModelParts::RoundedBox({0.1f, 0.018f, 0.15f}, 0.008f, 1), {{0.0f, 0.7f, 0.06f}}, SILVER, true);
}

void JuiceBox(ObjectModel& model) {
    PosedModel m(model, TippedBack(CONTAINER_LEAN));
    const Color orange{1.0f, 0.58f, 0.1f};
    m.Add(ModelParts::RoundedBox({0.5f, 0.7f, 0.32f}, 0.04f, 2), {{0.0f, 0.35f, 0.0f}}, orange);
    m.Add(ModelParts::RoundedBox({0.4f, 0.38f, 0.02f}, 0.01f, 1), {{0.0f, 0.33f, 0.16f}}, CREAM, true);
    // Turned on its side so that its flat face points forward. The layers step outwards: box front
    // at 0.16, label at 0.17, this disc at 0.185.
    m.Add(mf::Cylinder(0.11f, 0.02f, 24), {{0.0f, 0.34f, 0.175f}, {90.0f, 0.0f, 0.0f}}, orange);
    AddLeaf(m, {0.04f, 0.44f, 0.18f}, {1.0f, 0.8f, 0.0f}, 0.12f, 0.06f, LEAF, Vector3::Forward());
    m.Add(mf::Cylinder(0.045f, 0.01f, 16), {{0.12f, 0.705f, 0.0f}}, SILVER, true);
    // The straw starts at 0.66, inside the box whose top is at 0.7, so its lower end stays hidden.
    m.Add(Tube(Smooth({{0.12f, 0.66f, 0.0f}, {0.12f, 0.86f, 0.0f}, {0.16f, 0.93f, 0.0f}, {0.25f, 0.96f, 0.0f}}, 4), {0.024f}, 8), {},
          {1.0f, 0.42f, 0.62f}, true);
}

void MilkCarton(ObjectModel& model) {
    PosedModel m(model, TippedBack(CONTAINER_LEAN));
    const Color blue{0.22f, 0.5f, 0.96f};
    // The gable-topped box seen end on: the house outline runs front to back.
    m.Add(ModelParts::Extrude({{-0.22f, 0.0f}, {0.22f, 0.0f}, {0.22f, 0.6f}, {0.0f, 0.76f}, {-0.22f, 0.6f}}, 0.44f), {}, CREAM, true);
    // Slightly larger than the cream gable in outline and depth, so the blue roof covers it
    // instead of sharing its surfaces.
    m.Add(ModelParts::Extrude({{-0.228f, 0.594f}, {0.228f, 0.594f}, {0.0f, 0.767f}}, 0.452f), {}, blue);
    m.Add(ModelParts::RoundedBox({0.04f, 0.09f, 0.46f}, 0.015f, 1), {{0.0f, 0.78f, 0.0f}}, blue);
    m.Add(ModelParts::RoundedBox({0.456f, 0.16f, 0.456f}, 0.02f, 1), {{0.0f, 0.3f, 0.0f}}, blue);
    m.Add(ModelParts::Extrude(ModelParts::HeartOutline(0.14f, 24), 0.02f), {{0.0f, 0.3f, 0.23f}}, CREAM, true);
    // Perpendicular to the right roof edge, which runs by (-0.22, 0.16): the product -0.22 * 0.16
    // + 0.16 * 0.22 is zero. The cap sits at the middle of that edge, (0.11, 0.68), and is aimed
    // along this direction so that it lies flat on the roof. A new gable shape needs a new slope.
    const Vector3 slope = Vector3{0.16f, 0.22f, 0.0f}.Normalized();
    m.Add(mf::Cylinder(0.06f, 0.05f, 16), {Vector3{0.11f, 0.68f, 0.1f} + slope * 0.02f, AimY(slope)}, Color::White(), true);
}

void Milkshake(ObjectModel& model) {
    PosedModel m(model, TippedBack(50.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.17f, 0.0f}, {0.18f, 0.04f}, {0.1f, 0.08f}, {0.09f, 0.14f}, {0.0f, 0.14f}}, 24), {},
          GLASS, true);
    m.Add(ModelParts::Lathe({{0.0f, 0.13f}, {0.15f, 0.14f}, {0.25f, 0.55f}, {0.28f, 0.62f}, {0.0f, 0.62f}}, 32), {},
          {1.0f, 0.55f, 0.72f});
    // The cream starts at 0.6, below the shake's top at 0.62, and bulges to 0.295 so that it hangs
    // over the 0.28 rim. The profile narrows to 0.17 and widens again to 0.19 to form a second
    // tier.
    m.Add(ModelParts::Lathe({{0.0f, 0.6f}, {0.28f, 0.6f}, {0.295f, 0.65f}, {0.24f, 0.71f}, {0.17f, 0.73f}, {0.19f, 0.78f},
                             {0.11f, 0.85f}, {0.04f, 0.9f}, {0.0f, 0.91f}},
                            32),
          {}, CREAM, true);
    AddEllipsoid(m, {0.0f, 0.95f, 0.0f}, {0.065f, 0.065f, 0.065f}, CHERRY, true, 12, 8);
    AddRod(m, {0.0f, 0.99f, 0.0f}, {0.04f, 1.07f, -0.02f}, 0.01f, STEM, true, 6);
    AddRod(m, {0.06f, 0.5f, 0.02f}, {0.18f, 0.96f, -0.06f}, 0.035f, {0.3f, 0.7f, 1.0f}, true);
}

void CoffeeCup(ObjectModel& model) {
    PosedModel m(model, TippedBack(CONTAINER_LEAN));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.2f, 0.0f}, {0.27f, 0.72f}, {0.0f, 0.72f}}, 32), {}, CREAM, true);
    // Follows the taper of the cup just outside it: the cup's radius is about 0.219 at height 0.2
    // and 0.247 at 0.48, against 0.228 and 0.256 here.
    m.Add(ModelParts::Lathe({{0.228f, 0.2f}, {0.256f, 0.48f}}, 32), {}, {0.15f, 0.62f, 0.36f});
    m.Add(ModelParts::Lathe({{0.285f, 0.72f}, {0.29f, 0.76f}, {0.265f, 0.8f}, {0.2f, 0.815f}, {0.19f, 0.845f}, {0.0f, 0.855f}}, 32),
          {}, {0.3f, 0.22f, 0.2f}, true);
    // The tilt matches the lean of the wall, which widens by 0.07 over a height of 0.72, or about
    // 5.6 degrees.
    m.Add(ModelParts::Extrude(ModelParts::HeartOutline(0.13f, 24), 0.02f), {{0.0f, 0.34f, 0.248f}, {5.6f, 0.0f, 0.0f}}, CREAM,
          true);
    AddEllipsoid(m, {0.0f, 0.85f, 0.13f}, {0.035f, 0.01f, 0.02f}, INK, true, 8, 4);
}

void Teacup(ObjectModel& model) {
    PosedModel m(model, TippedBack(45.0f));
    const Color china{0.35f, 0.68f, 0.98f};
    const Color gold{1.0f, 0.8f, 0.3f};
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.25f, 0.0f}, {0.45f, 0.05f}, {0.48f, 0.08f}, {0.45f, 0.085f}, {0.3f, 0.05f}, {0.0f, 0.045f}},
                            32),
          {}, china);
    m.Add(mf::Torus(0.465f, 0.012f, 32, 5), {{0.0f, 0.08f, 0.0f}}, gold, true);
    // The cup's wall turns in at the lip and down to the tea.
    m.Add(ModelParts::Lathe({{0.0f, 0.045f}, {0.12f, 0.045f}, {0.14f, 0.07f}, {0.25f, 0.13f}, {0.3f, 0.22f}, {0.32f, 0.34f},
                             {0.31f, 0.36f}, {0.29f, 0.35f}, {0.28f, 0.3f}, {0.0f, 0.3f}},
                            32),
          {}, china);
    // The tea lies just above the inner floor at 0.3, and its radius is a hair more than the cup's
    // inside there, so no ring of china shows round it.
    m.Add(mf::Cylinder(0.282f, 0.01f, 32), {{0.0f, 0.306f, 0.0f}}, {0.62f, 0.3f, 0.1f}, true);
    m.Add(mf::Torus(0.305f, 0.012f, 32, 5), {{0.0f, 0.355f, 0.0f}}, gold, true);
    // The ring's inner side is buried in the cup, so only the outer loop shows as a handle.
    m.Add(mf::Torus(0.08f, 0.028f, 16, 8), {{0.34f, 0.22f, 0.0f}, {90.0f, 0.0f, 0.0f}}, china);
    for (int k = 0; k < 6; ++k) {
        float a = 60.0f * static_cast<float>(k) + 30.0f;
        m.Add(mf::Sphere(1.0f, 10, 6), {Around(a, 0.3f, 0.23f), {0.0f, a, 0.0f}, {0.04f, 0.04f, 0.015f}}, CREAM, true);
    }
}

void Lemonade(ObjectModel& model) {
    PosedModel m(model, TippedBack(50.0f));
    const Color lemonade{1.0f, 0.88f, 0.22f};
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.26f, 0.0f}, {0.3f, 0.05f}, {0.31f, 0.3f}, {0.29f, 0.5f}, {0.0f, 0.5f}}, 32), {},
          lemonade);
    // The profile climbs the outside, turns over the lip at 0.75 and comes back down the inside to
    // a floor at 0.53. It begins at 0.49, just inside the lemonade below, to close the seam.
    m.Add(ModelParts::Lathe({{0.29f, 0.49f}, {0.27f, 0.62f}, {0.255f, 0.69f}, {0.275f, 0.75f}, {0.245f, 0.75f}, {0.23f, 0.69f},
                             {0.245f, 0.6f}, {0.262f, 0.53f}, {0.0f, 0.53f}},
                            32),
          {}, GLASS, true);
    m.Add(mf::Cylinder(0.262f, 0.012f, 32), {{0.0f, 0.535f, 0.0f}}, lemonade);
    AddEllipsoid(m, {0.26f, 0.74f, 0.0f}, {0.1f, 0.025f, 0.08f}, GLASS, true, 12, 6);
    // Both end points lie within the jug's outline, at x = -0.26 and -0.29, so the handle grows
    // out of it. The spout sits on the opposite side.
    m.Add(Tube(Smooth({{-0.26f, 0.64f, 0.0f}, {-0.42f, 0.6f, 0.0f}, {-0.46f, 0.4f, 0.0f}, {-0.4f, 0.22f, 0.0f}, {-0.29f, 0.15f, 0.0f}}, 3),
               {0.045f}, 10),
          {}, GLASS, true);
    // A lemon slice, a mint leaf and ice bobbing at the top.
    m.Add(mf::Cylinder(0.1f, 0.03f, 20), {{0.07f, 0.55f, 0.1f}, {8.0f, 0.0f, -6.0f}}, CREAM, true);
    // Narrower but thicker than the pale disc at the same place, so the flesh shows on both faces
    // with a ring of pith left round it. The two transforms must stay equal.
    m.Add(mf::Cylinder(0.085f, 0.034f, 20), {{0.07f, 0.55f, 0.1f}, {8.0f, 0.0f, -6.0f}}, {1.0f, 0.93f, 0.3f}, true);
    AddLeaf(m, {-0.05f, 0.55f, -0.08f}, {-0.6f, 0.15f, -0.5f}, 0.16f, 0.09f, LEAF, Vector3::Up());
    auto ice = ModelParts::RoundedBox({0.12f, 0.1f, 0.12f}, 0.03f, 2);
    m.Add(ice, {{-0.08f, 0.56f, 0.05f}, {0.0f, 25.0f, 8.0f}}, GLASS, true);
    m.Add(ice, {{0.09f, 0.56f, -0.06f}, {10.0f, -20.0f, 0.0f}}, GLASS, true);
}

void Cocktail(ObjectModel& model) {
    PosedModel m(model, TippedBack(80.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.25f, 0.0f}, {0.25f, 0.025f}, {0.05f, 0.05f}, {0.035f, 0.1f}, {0.035f, 0.3f}, {0.06f, 0.34f},
                             {0.0f, 0.34f}},
                            24),
          {}, GLASS, true);
    m.Add(ModelParts::Lathe({{0.0f, 0.32f}, {0.05f, 0.33f}, {0.44f, 0.62f}, {0.0f, 0.62f}}, 32), {}, {0.15f, 0.8f, 0.85f});
    m.Add(mf::Torus(0.44f, 0.018f, 32, 6), {{0.0f, 0.62f, 0.0f}}, GLASS, true);
    // Stood on edge at the rim: its centre is about 0.08 from the rim point (0.44, 0.62), less
    // than its radius of 0.13, so the glass cuts into the slice.
    m.Add(mf::Cylinder(0.13f, 0.035f, 24), {{0.38f, 0.67f, 0.0f}, {90.0f, 0.0f, 0.0f}}, CREAM, true);
    m.Add(mf::Cylinder(0.115f, 0.04f, 24), {{0.38f, 0.67f, 0.0f}, {90.0f, 0.0f, 0.0f}}, {1.0f, 0.85f, 0.15f}, true);
    AddRod(m, {-0.12f, 0.58f, 0.04f}, {-0.3f, 0.86f, 0.1f}, 0.012f, WOOD, true, 6);
    // Placed on the stick: about 43 percent of the way along, the rod passes (-0.197, 0.7, 0.066).
    // Moving either rod end means moving the cherry.
    AddEllipsoid(m, {-0.2f, 0.7f, 0.065f}, {0.065f, 0.065f, 0.065f}, CHERRY, true, 12, 8);
}

}  // namespace

ThemeDesign DrinksTheme() {
    return {"drinks",
            "Drinks",
            {{
                {"drinks/sodacan", "Soda Can", SodaCan},
                {"drinks/juicebox", "Juice Box", JuiceBox},
                {"drinks/milkcarton", "Milk Carton", MilkCarton},
                {"drinks/milkshake", "Milkshake", Milkshake},
                {"drinks/coffeecup", "Coffee Cup", CoffeeCup},
                {"drinks/teacup", "Teacup", Teacup},
                {"drinks/lemonade", "Lemonade", Lemonade},
                {"drinks/cocktail", "Cocktail", Cocktail},
            }}};
}

}  // namespace Designs::FoodParts
