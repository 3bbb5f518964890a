#include <cmath>

#include "game/content/objects/designs/ThingsThemeParts.h"

namespace Designs::ThingsParts {
namespace {

// An adjustable wrench lying flat: a thick head with an open jaw and a knurled screw, and a
// rubber-gripped handle with a hanging hole.
void Wrench(ObjectModel& m) {
    PosedModel t(m, Upright());
    const Color grip{0.95f, 0.22f, 0.18f};
    const Vector2 centre{0.0f, 0.27f};
    const float radius = 0.23f;
    const float jaw = 0.085f;
    // The head: a disc with a square jaw cut into its top.
    Outline head;
    const float edge = std::acos(jaw / radius) * 180.0f / PI;
    for (int i = 0; i <= 20; ++i) {
        float a = Rad(edge - (180.0f + 2.0f * edge) * static_cast<float>(i) / 20.0f);
        head.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    head.push_back({-jaw, centre.y + 0.01f});
    head.push_back({jaw, centre.y + 0.01f});
    t.Add(Pillow(head, 0.2f, 0.03f), {{}, FLAT}, STEEL, true);
    t.Add(Pillow(mp::RoundedRectOutline(0.13f, 0.5f, 0.06f), 0.12f, 0.02f), {{0.0f, 0.0f, -0.02f}, FLAT}, STEEL, true);
    t.Add(Pillow(mp::RoundedRectOutline(0.19f, 0.4f, 0.09f), 0.17f, 0.03f), {{0.0f, 0.0f, -0.33f}, FLAT}, grip);
    t.Add(mf::Cylinder(0.04f, 0.18f, 14), {{0.0f, 0.0f, -0.46f}}, INK, true);
    // The knurled screw that sets the jaw, standing proud of both faces.
    const Vector3 alongZ{90.0f, 0.0f, 0.0f};
    t.Add(mf::Cylinder(0.15f, 0.14f, 20), {{0.0f, 0.0f, 0.15f}, alongZ}, DARK_STEEL, true);
    for (float z : {0.1f, 0.15f, 0.2f}) t.Add(mf::Torus(0.15f, 0.018f, 20, 6), {{0.0f, 0.0f, z}, alongZ}, STEEL, true);
}

// A screwdriver on its side: a fat ridged handle, a steel shaft and a flat tip.
void Screwdriver(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    const Color handle{1.0f, 0.78f, 0.1f};
    t.Add(mp::Lathe({{0.0f, 0.0f},
                     {0.11f, 0.0f},
                     {0.15f, 0.03f},
                     {0.17f, 0.1f},
                     {0.17f, 0.3f},
                     {0.15f, 0.4f},
                     {0.11f, 0.44f},
                     {0.0f, 0.45f}}),
          {}, handle);
    for (int i = 0; i < 6; ++i) {
        Vector3 out{std::cos(Rad(60.0f * static_cast<float>(i))), 0.0f, std::sin(Rad(60.0f * static_cast<float>(i)))};
        AddLimb(t, out * 0.16f + Vector3{0.0f, 0.11f, 0.0f}, out * 0.16f + Vector3{0.0f, 0.32f, 0.0f}, 0.03f,
                {0.9f, 0.2f, 0.15f}, false, 8, 4, SwingY);
    }
    t.Add(mf::Cylinder(0.1f, 0.06f, 20), {{0.0f, 0.46f, 0.0f}}, RUBBER, true);
    AddRod(t, {0.0f, 0.46f, 0.0f}, {0.0f, 0.9f, 0.0f}, 0.045f, STEEL, true, ROD_SEGMENTS, SwingY);
    t.Add(mp::Extrude({{-0.045f, 0.0f}, {0.045f, 0.0f}, {0.07f, 0.09f}, {-0.07f, 0.09f}}, 0.03f), {{0.0f, 0.89f, 0.0f}},
          STEEL, true);
}

// A cordless drill on its side: motor body, chuck and bit, a grip and a battery foot.
void Drill(ObjectModel& m) {
    PosedModel t(m, FLAT);
    const Color body{0.1f, 0.72f, 0.55f};
    t.Add(mf::Capsule(0.15f, 0.62f, 24, 6), {{-0.05f, 0.22f, 0.0f}, {0.0f, 0.0f, 90.0f}}, body);
    t.Add(mf::Cylinder(0.16f, 0.08f, 24), {{-0.34f, 0.22f, 0.0f}, {0.0f, 0.0f, 90.0f}}, RUBBER, true);
    t.Add(mp::RoundedBox({0.18f, 0.38f, 0.22f}, 0.07f, 3), {{-0.08f, -0.06f, 0.0f}, {0.0f, 0.0f, 12.0f}}, RUBBER, true);
    t.Add(mp::RoundedBox({0.36f, 0.14f, 0.3f}, 0.05f, 3), {{-0.1f, -0.28f, 0.0f}}, body);
    t.Add(mp::RoundedBox({0.05f, 0.08f, 0.08f}, 0.02f, 2), {{0.04f, 0.05f, 0.0f}}, INK, true);
    t.Add(mp::Lathe({{0.0f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.08f}, {0.06f, 0.16f}, {0.0f, 0.16f}}, 20),
          {{0.25f, 0.22f, 0.0f}, {0.0f, 0.0f, -90.0f}}, DARK_STEEL, true);
    AddRod(t, {0.4f, 0.22f, 0.0f}, {0.6f, 0.22f, 0.0f}, 0.028f, STEEL, true, 10, SwingY);
    t.Add(mf::Cone(0.028f, 0.05f, 10), {{0.625f, 0.22f, 0.0f}, {0.0f, 0.0f, -90.0f}}, STEEL, true);
    for (float x : {-0.22f, -0.16f, -0.1f})
        t.Add(mp::RoundedBox({0.025f, 0.14f, 0.32f}, 0.012f, 2), {{x, 0.22f, 0.0f}}, RUBBER, true);
}

// A tape measure: a rounded case with a badge, the tape's tongue and hook poking out.
void TapeMeasure(ObjectModel& m) {
    PosedModel t(m, Upright());
    const Color casing{1.0f, 0.8f, 0.1f};
    t.Add(mp::RoundedBox({0.78f, 0.38f, 0.78f}, 0.16f, 4), {}, casing);
    t.Add(mf::Cylinder(0.22f, 0.4f, 28), {}, RUBBER, true);
    t.Add(mf::Cylinder(0.12f, 0.42f, 24), {}, STEEL, true);
    t.Add(mp::RoundedBox({0.2f, 0.06f, 0.12f}, 0.02f, 2), {{0.44f, -0.13f, 0.25f}}, {1.0f, 0.95f, 0.55f}, true);
    for (float x : {0.38f, 0.44f, 0.5f}) t.Add(mf::Cube({0.012f, 0.065f, 0.08f}), {{x, -0.13f, 0.25f}}, INK, true);
    t.Add(mf::Cube({0.03f, 0.16f, 0.13f}), {{0.555f, -0.09f, 0.25f}}, STEEL, true);
    t.Add(mp::RoundedBox({0.16f, 0.1f, 0.1f}, 0.03f, 2), {{-0.3f, 0.21f, -0.3f}}, RUBBER, true);
}

// A red toolbox with a carry handle and two catches.
void Toolbox(ObjectModel& m) {
    PosedModel t(m, Facing(55.0f));
    const Color red{0.92f, 0.16f, 0.16f};
    t.Add(mp::RoundedBox({1.0f, 0.38f, 0.48f}, 0.06f, 3), {{0.0f, -0.08f, 0.0f}}, red);
    t.Add(mp::RoundedBox({1.03f, 0.14f, 0.5f}, 0.06f, 3), {{0.0f, 0.17f, 0.0f}}, {0.75f, 0.1f, 0.12f});
    for (float x : {-0.32f, 0.32f}) {
        t.Add(mp::RoundedBox({0.1f, 0.12f, 0.04f}, 0.015f, 2), {{x, 0.1f, 0.25f}}, STEEL, true);
        t.Add(mp::RoundedBox({0.08f, 0.12f, 0.1f}, 0.02f, 2), {{x * 0.7f, 0.28f, 0.0f}}, DARK_STEEL, true);
    }
    Path handle = ArcPath({0.0f, 0.28f, 0.0f}, 0.22f, Vector3::Right(), Vector3::Up(), 0.0f, 180.0f, 12);
    for (Vector3& p : handle) p.y = 0.28f + (p.y - 0.28f) * 0.7f;
    t.Add(Tube(handle, 0.04f, 0.04f, 12), {}, RUBBER, true);
}

// A paint roller: a fluffy roller on a bent wire frame with a handle.
void PaintRoller(ObjectModel& m) {
    PosedModel t(m, Upright());
    const Color paint{0.2f, 0.55f, 1.0f};
    t.Add(mp::Lathe({{0.0f, -0.3f}, {0.13f, -0.3f}, {0.16f, -0.27f}, {0.16f, 0.27f}, {0.13f, 0.3f}, {0.0f, 0.3f}}),
          {{0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, 90.0f}}, paint);
    Path frame{{0.3f, 0.0f, 0.3f},  {0.38f, 0.0f, 0.3f}, {0.4f, 0.0f, 0.22f},
               {0.38f, 0.0f, 0.1f}, {0.05f, 0.0f, 0.0f}, {0.02f, 0.0f, -0.1f}};
    t.Add(Tube(frame, 0.025f, 0.025f, 8), {}, STEEL, true);
    t.Add(mf::Capsule(0.08f, 0.42f, 16, 4), {{0.02f, 0.0f, -0.3f}, {90.0f, 0.0f, 0.0f}}, WOOD, true);
    t.Add(mf::Cylinder(0.085f, 0.06f, 16), {{0.02f, 0.0f, -0.12f}, {90.0f, 0.0f, 0.0f}}, STEEL, true);
    // Wet blobs of paint on top.
    AddBall(t, {0.0f, 0.16f, 0.3f}, 0.04f, paint, false, BALL_SEGMENTS);
    AddBall(t, {-0.14f, 0.15f, 0.26f}, 0.035f, paint, false, BALL_SEGMENTS);
}

// A bright toy nut and bolt: hex head, thread rings and a hex nut halfway along.
void NutAndBolt(ObjectModel& m) {
    PosedModel t(m, {0.0f, 0.0f, -90.0f});
    const Color bolt{0.25f, 0.5f, 1.0f};
    // Hex prisms stand along y once their extrusion axis is turned up.
    const Vector3 upright{90.0f, 0.0f, 0.0f};
    t.Add(mp::Extrude(mp::CircleOutline(0.27f, 6), 0.2f), {{0.0f, -0.35f, 0.0f}, upright}, bolt);
    AddRod(t, {0.0f, -0.26f, 0.0f}, {0.0f, 0.42f, 0.0f}, 0.11f, bolt, false, 18, SwingY);
    t.Add(mf::Sphere(0.11f, 18, 8), {{0.0f, 0.42f, 0.0f}, {}, {1.0f, 0.4f, 1.0f}}, bolt);
    for (int i = 0; i < 7; ++i)
        t.Add(mf::Torus(0.11f, 0.022f, 18, 6), {{0.0f, -0.2f + 0.09f * static_cast<float>(i), 0.0f}}, bolt);
    t.Add(mp::Extrude(mp::CircleOutline(0.24f, 6), 0.16f), {{0.0f, 0.12f, 0.0f}, {90.0f, 30.0f, 0.0f}},
          {1.0f, 0.55f, 0.1f});
}

// A paint tin with a wire handle, a label and a drip running down from the lid.
void PaintCan(ObjectModel& m) {
    PosedModel t(m, Facing(50.0f));
    const Color paint{0.95f, 0.25f, 0.55f};
    t.Add(mp::Lathe({{0.0f, 0.0f},
                     {0.34f, 0.0f},
                     {0.36f, 0.02f},
                     {0.36f, 0.58f},
                     {0.38f, 0.6f},
                     {0.36f, 0.62f},
                     {0.0f, 0.62f}}),
          {}, STEEL, true);
    t.Add(mf::Cylinder(0.365f, 0.3f, 32), {{0.0f, 0.28f, 0.0f}}, WHITE, true);
    t.Add(Pillow(mp::CircleOutline(0.1f, 20), 0.03f, 0.01f), {{0.0f, 0.3f, 0.36f}}, paint);
    t.Add(mf::Cylinder(0.33f, 0.03f, 32), {{0.0f, 0.63f, 0.0f}}, paint);
    AddLimb(t, {0.255f, 0.6f, 0.255f}, {0.26f, 0.42f, 0.26f}, 0.045f, paint, false, 10, 4, SwingY);
    AddBall(t, {0.262f, 0.4f, 0.262f}, 0.06f, paint, false, BALL_SEGMENTS);
    Path bail = ArcPath({0.0f, 0.52f, 0.0f}, 0.37f, Vector3::Right(), Vector3::Up(), 0.0f, 180.0f, 14);
    t.Add(Tube(bail, 0.016f, 0.016f, 8), {}, DARK_STEEL, true);
    t.Add(mf::Capsule(0.04f, 0.22f, 10, 3), {{0.0f, 0.89f, 0.0f}, {0.0f, 0.0f, 90.0f}}, WOOD, true);
}

}  // namespace

ThemeDesign ToolsTheme() {
    return {"tools",
            "Tools",
            {{
                {"tools/wrench", "Wrench", Wrench},
                {"tools/screwdriver", "Screwdriver", Screwdriver},
                {"tools/drill", "Power Drill", Drill},
                {"tools/tape_measure", "Tape Measure", TapeMeasure},
                {"tools/toolbox", "Toolbox", Toolbox},
                {"tools/paint_roller", "Paint Roller", PaintRoller},
                {"tools/nut_and_bolt", "Nut and Bolt", NutAndBolt},
                {"tools/paint_can", "Paint Can", PaintCan},
            }}};
}

}  // namespace Designs::ThingsParts
