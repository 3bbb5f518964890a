/*
 * Builds eight vegetables out of simple coloured meshes. Each builder wraps the caller's model in
 * a PosedModel with one pose, lying, upright or tipped back, and then adds its pieces in the
 * vegetable's own coordinates, with y as height. The builders share no state, so one can be
 * changed without touching the others. They are local to this source, and VegetablesTheme hands
 * them out as function entries beside their ids and labels.
 */
#include <cmath>

#include "game/content/objects/designs/FoodThemeParts.h"

namespace Designs::FoodParts {
namespace {

void Broccoli(ObjectModel& model) {
    PosedModel m(model, Lying());
    const Color stalk{0.64f, 0.85f, 0.4f};
    // Profile points are radius and height pairs. The first and last have radius 0, which closes
    // the stalk at both ends.
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.13f, 0.0f}, {0.11f, 0.12f}, {0.11f, 0.26f}, {0.2f, 0.4f}, {0.0f, 0.42f}}, 20),
          {}, stalk, true);
    for (int k = 0; k < 3; ++k) AddRod(m, {0.0f, 0.22f, 0.0f}, Around(120.0f * static_cast<float>(k) + 30.0f, 0.2f, 0.46f), 0.05f, stalk, true);
    // Bumpy florets: one crown on top, a ring of smaller ones round it.
    auto floret = Lumpy(0.16f, 1.7f, 14, 9);
    const Color green{0.16f, 0.56f, 0.2f};
    m.Add(floret, {{0.0f, 0.66f, 0.0f}, {}, {0.44f, 0.4f, 0.44f}}, green);
    for (int k = 0; k < 6; ++k) {
        float a = 60.0f * static_cast<float>(k);
        // The pitch of 10k and yaw of 37k degrees turn each copy of the shared mesh differently,
        // so its bumps don't visibly repeat round the ring. For k = 2 the floret stands at 120
        // degrees, pitched 20 and yawed 74.
        m.Add(floret, {Around(a, 0.25f, 0.53f), {10.0f * static_cast<float>(k), 37.0f * static_cast<float>(k), 0.0f}, {0.36f, 0.33f, 0.36f}},
              green);
    }
}

void CornCob(ObjectModel& model) {
    PosedModel m(model, Lying());
    m.Add(mf::Capsule(0.17f, 0.86f, 20, 6), {}, {0.96f, 0.72f, 0.12f});
    // Kernels in offset rows; low-poly studs read as plump kernels at this size.
    auto kernel = mf::Sphere(1.0f, 5, 3);
    const Color yellow{1.0f, 0.86f, 0.22f};
    for (int row = 0; row < 7; ++row) {
        float y = -0.3f + 0.1f * static_cast<float>(row);
        float r = row == 0 || row == 6 ? 0.16f : 0.17f;
        for (int k = 0; k < 9; ++k) {
            // Nine kernels sit 40 degrees apart, and odd rows shift by half of that, so row 1
            // starts at 20 degrees and fills the gaps of row 0. The same angle serves as the
            // kernel's yaw, so it turns along with its place on the cob.
            float a = 40.0f * static_cast<float>(k) + (row % 2 == 0 ? 0.0f : 20.0f);
            m.Add(kernel, {Around(a, r, y), {0.0f, a, 0.0f}, {0.058f, 0.052f, 0.04f}}, yellow);
        }
    }
    // The husk peels back from the stalk end.
    const Color husk{0.5f, 0.78f, 0.26f};
    for (float a : {80.0f, 180.0f, 280.0f}) {
        AddLeaf(m, Around(a, 0.12f, -0.44f), Around(a, 0.22f, 0.0f) + Vector3::Up(), 0.6f, 0.26f, husk);
    }
    AddRod(m, {0.0f, -0.4f, 0.0f}, {0.0f, -0.56f, 0.0f}, 0.07f, {0.55f, 0.72f, 0.3f}, true);
}

void Eggplant(ObjectModel& model) {
    PosedModel m(model, Lying());
    const Color purple{0.5f, 0.2f, 0.66f};
    AddEllipsoid(m, {0.0f, 0.3f, 0.0f}, {0.32f, 0.34f, 0.32f}, purple, false, 24, 16);
    // The neck bends to one side, which makes the gourd an eggplant rather than an egg.
    const Vector3 neckFrom{0.0f, 0.38f, 0.0f};
    const Vector3 neckTo{0.14f, 0.72f, 0.0f};
    AddLimb(m, neckFrom, neckTo, 0.19f, purple, false, 20, 6);
    const Vector3 axis = (neckTo - neckFrom).Normalized();
    const Vector3 top = neckTo + axis * 0.13f;
    const Color calyx{0.3f, 0.62f, 0.2f};
    AddEllipsoid(m, top, {0.12f, 0.12f, 0.12f}, calyx, true, 14, 9);
    // Two unit vectors across the neck, used below as the axes of a circle round it. This works
    // because the neck lies in the x-y plane; a neck running along z would give a zero cross
    // product and no usable directions.
    const Vector3 side = Vector3::Cross(axis, Vector3::Forward()).Normalized();
    const Vector3 other = Vector3::Cross(axis, side);
    for (int k = 0; k < 5; ++k) {
        float a = 72.0f * static_cast<float>(k) * DEG2RAD;
        Vector3 out = side * std::cos(a) + other * std::sin(a);
        // Each sepal starts 0.06 out from the top and points outward and back down the neck, at a
        // slope of 0.75 / 0.8 or about 43 degrees.
        AddLeaf(m, top + out * 0.06f, out * 0.8f - axis * 0.75f, 0.3f, 0.2f, calyx, out);
    }
    AddRod(m, top, top + axis * 0.18f, 0.045f, calyx, true);
}

void Pumpkin(ObjectModel& model) {
    PosedModel m(model, Upright());
    const Color orange{1.0f, 0.55f, 0.1f};
    auto lobe = mf::Sphere(1.0f, 14, 10);
    for (int k = 0; k < 8; ++k) {
        float a = 45.0f * static_cast<float>(k);
        // The lobe centres are 0.19 from the axis and the smallest half width is 0.2, so every
        // lobe reaches past the middle and the ring has no hole. Height 0.3 equals the vertical
        // half size, which puts the base at y = 0.
        m.Add(lobe, {Around(a, 0.19f, 0.3f), {0.0f, a, 0.0f}, {0.2f, 0.3f, 0.3f}}, orange);
    }
    AddLimb(m, {0.0f, 0.5f, 0.0f}, {0.07f, 0.7f, 0.0f}, 0.06f, {0.46f, 0.52f, 0.2f}, true);
    AddLeaf(m, {0.04f, 0.58f, 0.0f}, {-1.0f, 0.25f, 0.6f}, 0.36f, 0.24f, LEAF, {0.0f, 1.0f, 0.0f});
    // A curl of vine.
    std::vector<Vector3> curl;
    for (int i = 0; i <= 16; ++i) {
        // The 17 points make one and a half turns, 33.75 degrees a step, while rising 0.04: from
        // (0.16, 0.6, -0.06) to (0.04, 0.64, -0.06).
        float t = static_cast<float>(i) / 16.0f * 540.0f * DEG2RAD;
        curl.push_back({0.1f + 0.06f * std::cos(t), 0.6f + 0.04f * static_cast<float>(i) / 16.0f, -0.06f + 0.06f * std::sin(t)});
    }
    m.Add(Tube(curl, {0.015f}, 6), {}, LEAF, true);
}

void PeaPod(ObjectModel& model) {
    PosedModel m(model, Upright());
    const Color pod{0.32f, 0.7f, 0.2f};
    AddEllipsoid(m, {}, {0.5f, 0.17f, 0.19f}, pod, false, 24, 12);
    for (int i = 0; i < 5; ++i) {
        // Centres run from x = -0.3 to 0.3 in steps of 0.15, so peas of radius 0.11 overlap. Their
        // tops at 0.19 clear the pod's highest point of 0.17.
        AddEllipsoid(m, {-0.3f + 0.15f * static_cast<float>(i), 0.08f, 0.0f}, {0.11f, 0.11f, 0.11f}, {0.52f, 0.88f, 0.28f}, false, 14, 9);
    }
    // The two halves of the pod open like lips on either side of the peas.
    for (float side : {-1.0f, 1.0f}) {
        AddLeaf(m, {-0.5f, 0.11f, side * 0.14f}, Vector3::Right(), 1.0f, 0.17f, pod, {0.0f, -0.4f, side}, false);
    }
    AddLimb(m, {0.47f, 0.02f, 0.0f}, {0.58f, 0.1f, 0.0f}, 0.025f, pod);
}

void BellPepper(ObjectModel& model) {
    PosedModel m(model, TippedBack(40.0f));
    const Color red{0.93f, 0.14f, 0.1f};
    auto lobe = mf::Sphere(1.0f, 16, 12);
    for (int k = 0; k < 4; ++k) {
        float a = 45.0f + 90.0f * static_cast<float>(k);
        m.Add(lobe, {Around(a, 0.14f, 0.36f), {0.0f, a, 0.0f}, {0.22f, 0.36f, 0.26f}}, red);
    }
    AddEllipsoid(m, {0.0f, 0.42f, 0.0f}, {0.3f, 0.3f, 0.3f}, red);
    const Color green{0.3f, 0.6f, 0.16f};
    AddEllipsoid(m, {0.0f, 0.7f, 0.0f}, {0.13f, 0.05f, 0.13f}, green, true);
    m.Add(Tube(Smooth({{0.0f, 0.7f, 0.0f}, {0.01f, 0.82f, 0.0f}, {0.07f, 0.9f, 0.0f}}, 4), {0.045f}, 10), {}, green, true);
}

void Radish(ObjectModel& model) {
    PosedModel m(model, Lying());
    AddEllipsoid(m, {0.0f, 0.32f, 0.0f}, {0.3f, 0.28f, 0.3f}, {0.92f, 0.2f, 0.42f}, false, 24, 16);
    AddEllipsoid(m, {0.0f, 0.12f, 0.0f}, {0.15f, 0.12f, 0.15f}, CREAM, true);
    m.Add(mf::Cone(0.06f, 0.26f, 12), {{0.0f, -0.03f, 0.0f}, {180.0f, 0.0f, 0.0f}}, CREAM, true);
    const Color stem{0.4f, 0.68f, 0.22f};
    for (Vector3 dir : {Vector3{-0.45f, 1.0f, 0.1f}, Vector3{0.0f, 1.0f, -0.12f}, Vector3{0.45f, 1.0f, 0.1f}}) {
        Vector3 d = dir.Normalized();
        Vector3 end = Vector3{0.0f, 0.56f, 0.0f} + d * 0.24f;
        AddRod(m, {0.0f, 0.54f, 0.0f}, end, 0.028f, stem, true, 8);
        // The leaf starts 0.02 short of the stem's end, so the two overlap and no gap opens at the
        // joint.
        AddLeaf(m, end - d * 0.02f, d, 0.46f, 0.3f, LEAF, Vector3::Forward());
    }
}

void Potato(ObjectModel& model) {
    PosedModel m(model, Upright());
    const Vector3 radii{0.5f, 0.31f, 0.36f};
    m.Add(Lumpy(0.08f, 2.3f, 24, 14), {{}, {}, radii * 2.0f}, {0.82f, 0.6f, 0.32f});
    // Dark eyes dotted over the skin.
    const float spots[][2] = {{30.0f, 20.0f}, {55.0f, 140.0f}, {10.0f, 250.0f}, {-20.0f, 80.0f}, {40.0f, 300.0f}, {70.0f, 60.0f}};
    for (const auto& spot : spots) {
        float e = spot[0] * DEG2RAD;
        float a = spot[1] * DEG2RAD;
        // Elevation and azimuth become a unit direction, and scaling it by the radii lands on the
        // ellipsoid. {30, 20} gives about (0.30, 0.50, 0.81), then (0.148, 0.155, 0.293); the
        // factor 0.99 sinks the eye slightly into the skin.
        Vector3 d{std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
        AddEllipsoid(m, Vector3::Scale(d, radii) * 0.99f, {0.035f, 0.035f, 0.035f}, {0.46f, 0.28f, 0.12f}, true, 8, 5);
    }
}

}  // namespace

ThemeDesign VegetablesTheme() {
    return {"vegetables",
            "Vegetables",
            {{
                {"vegetables/broccoli", "Broccoli", Broccoli},
                {"vegetables/corncob", "Corn Cob", CornCob},
                {"vegetables/eggplant", "Eggplant", Eggplant},
                {"vegetables/pumpkin", "Pumpkin", Pumpkin},
                {"vegetables/peapod", "Pea Pod", PeaPod},
                {"vegetables/bellpepper", "Bell Pepper", BellPepper},
                {"vegetables/radish", "Radish", Radish},
                {"vegetables/potato", "Potato", Potato},
            }}};
}

}  // namespace Designs::FoodParts
