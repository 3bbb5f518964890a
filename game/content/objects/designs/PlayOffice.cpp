/*
 * Builds eight desk and classroom objects and returns them as one theme table. A builder opens a
 * PosedModel on the given ObjectModel to tilt the whole object, then adds primitive, lathed,
 * extruded or tube meshes in that local space. The stapler and the globe also nest a second
 * PosedModel inside the first, so a tilted part can be laid out as if it were straight. Loops over
 * a sign of -1 and 1 mirror paired parts. Joints depend on matching coordinates, often with a
 * small overlap, so moving one part usually means moving its neighbours.
 */
#include <array>
#include <cmath>

#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs::PlayParts {
namespace {

constexpr Color STAPLER{0.95f, 0.22f, 0.24f};
constexpr Color OCEAN{0.22f, 0.58f, 1.0f};
constexpr Color LAND{0.36f, 0.82f, 0.34f};
constexpr Color CALCULATOR{0.3f, 0.76f, 0.7f};
constexpr Color SCREEN{0.62f, 0.78f, 0.6f};
constexpr Color KEY{0.96f, 0.96f, 0.98f};
constexpr Color KEY_ACCENT{1.0f, 0.56f, 0.16f};
constexpr Color PUSH_PIN{1.0f, 0.8f, 0.12f};
constexpr Color LAMP{0.3f, 0.55f, 1.0f};
constexpr Color BULB{1.0f, 0.94f, 0.6f};
constexpr Color DISPENSER{0.62f, 0.36f, 0.95f};
constexpr Color TAPE{0.92f, 0.96f, 1.0f};
constexpr Color CARDBOARD{0.8f, 0.62f, 0.4f};
constexpr Color CLIP{0.96f, 0.3f, 0.52f};
// The number of colours sets the number of rods in Abacus, which also reads a list of four bead
// counts by the same index. The two must stay the same length.
constexpr std::array<Color, 4> BEADS{{
    {0.98f, 0.3f, 0.32f},
    {1.0f, 0.78f, 0.18f},
    {0.35f, 0.82f, 0.4f},
    {0.3f, 0.56f, 1.0f},
}};
constexpr Color FRAME{0.96f, 0.42f, 0.2f};

void Stapler(ObjectModel& model) {
    // On its side, so the profile of the jaw shows.
    PosedModel m(model, {0.0f, -90.0f, -80.0f});
    m.Add(ModelParts::RoundedBox({0.34f, 0.1f, 1.0f}, 0.04f, 2), {{0.0f, 0.05f, 0.0f}}, CHARCOAL, true);
    m.Add(ModelParts::RoundedBox({0.2f, 0.012f, 0.18f}, 0.005f, 1), {{0.0f, 0.104f, 0.36f}}, SILVER, true);
    // Turned to lie across the base, the pin is 0.36 long against the base's 0.34, so it shows
    // 0.01 at either side. Its centre is the same point that the arm below pivots on.
    m.Add(mf::Cylinder(0.07f, 0.36f, 16), {{0.0f, 0.13f, -0.44f}, {0.0f, 0.0f, 90.0f}}, SILVER, true);
    // The arm lifts a little about the hinge.
    PosedModel arm(m, {-6.0f, 0.0f, 0.0f}, {0.0f, 0.13f, -0.44f});
    // Half the arm's 0.9 length is used as its z offset, so it starts at the hinge and reaches
    // forward. The nose piece at 0.86 comes down near z = 0.42 in the stapler's space, above the
    // silver plate that spans 0.27 to 0.45.
    arm.Add(ModelParts::RoundedBox({0.32f, 0.15f, 0.9f}, 0.06f, 2), {{0.0f, 0.06f, 0.45f}}, STAPLER);
    arm.Add(ModelParts::RoundedBox({0.2f, 0.04f, 0.6f}, 0.015f, 1), {{0.0f, 0.14f, 0.4f}}, SILVER, true);
    arm.Add(ModelParts::RoundedBox({0.26f, 0.05f, 0.08f}, 0.02f, 1), {{0.0f, -0.02f, 0.86f}}, SILVER, true);
}

void Globe(ObjectModel& model) {
    PosedModel m(model, OnBack(35.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.24f, 0.0f}, {0.25f, 0.03f}, {0.2f, 0.08f}, {0.07f, 0.1f}, {0.0f, 0.1f}},
                            24),
          {}, GOLD, true);
    AddRod(m, {0.0f, 0.08f, 0.0f}, {0.0f, 0.21f, 0.0f}, 0.035f, GOLD, true, 10);
    // The ball turns on an axis tipped over like the Earth's.
    // Centred so the bottom of its half ring sits on the stand.
    PosedModel ball(m, {0.0f, 0.0f, 23.0f}, {-0.152f, 0.56f, 0.0f});
    ball.Add(mf::Sphere(0.34f, 32, 20), {}, OCEAN);
    const std::array<Vector3, 6> lands{{{0.3f, 0.4f, 0.8f},
                                        {-0.6f, 0.2f, 0.7f},
                                        {0.8f, -0.3f, 0.3f},
                                        {-0.2f, -0.5f, 0.8f},
                                        {-0.8f, 0.5f, -0.3f},
                                        {0.2f, 0.6f, -0.8f}}};
    for (std::size_t i = 0; i < lands.size(); ++i) {
        Vector3 d = lands[i].Normalized();
        // Sizes cycle through 0.16, 0.21 and 0.26 to vary the patches. They are centred 0.325 from
        // the middle and 0.05 thick, so their tops reach 0.35, which is 0.01 above the sea at
        // 0.34.
        float size = 0.16f + 0.05f * static_cast<float>(i % 3);
        ball.Add(mf::Sphere(0.5f, 12, 8), {d * 0.325f, AimY(d), {size, 0.05f, size * 0.7f}}, LAND);
    }
    const Path meridian = ArcPath({}, 0.39f, Vector3::Down(), Vector3::Right(), 0.0f, 180.0f, 16, ArcRadians);
    ball.Add(Tube(meridian, 0.022f, 0.022f, 8), {}, GOLD, true);
    // The knobs span 0.335 to 0.405 from the centre, bridging the gap between the ball's surface
    // and the ring at 0.39.
    for (float s : {-1.0f, 1.0f}) AddBall(ball, {0.0f, s * 0.37f, 0.0f}, 0.035f, GOLD, true, 8);
}

void Calculator(ObjectModel& model) {
    PosedModel m(model, {-10.0f, 0.0f, 0.0f});
    m.Add(ModelParts::RoundedBox({0.7f, 0.28f, 1.0f}, 0.08f, 2), {}, CALCULATOR);
    // The layers rise in small overlapping steps so that no two faces share a plane: the case ends
    // at 0.14, this surround at 0.155, the screen at 0.163 and the digits at 0.17.
    m.Add(ModelParts::RoundedBox({0.56f, 0.03f, 0.24f}, 0.02f, 1), {{0.0f, 0.14f, 0.3f}}, CHARCOAL, true);
    m.Add(mf::Cube({0.48f, 0.01f, 0.16f}), {{0.0f, 0.158f, 0.3f}}, SCREEN, true);
    for (int i = 0; i < 3; ++i)
        m.Add(mf::Cube({0.05f, 0.01f, 0.09f}), {{0.08f + 0.08f * static_cast<float>(i), 0.165f, 0.3f}}, CHARCOAL, true);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Row 0 is nearest the screen and later rows step towards -z. The pitches of 0.15 and
            // 0.14 against keys of 0.11 by 0.1 leave an even gap of 0.04 both ways.
            Vector3 at{-0.225f + 0.15f * static_cast<float>(c), 0.15f, 0.08f - 0.14f * static_cast<float>(r)};
            bool accent = c == 3;
            m.Add(ModelParts::RoundedBox({0.11f, 0.05f, 0.1f}, 0.02f, 1), {at}, accent ? KEY_ACCENT : KEY, !accent);
        }
    }
}

void PushPin(ObjectModel& model) {
    PosedModel m(model, OnSide(75.0f));
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.3f, 0.0f},
                             {0.32f, 0.04f},
                             {0.3f, 0.08f},
                             {0.14f, 0.12f},
                             {0.11f, 0.2f},
                             {0.11f, 0.36f},
                             {0.2f, 0.42f},
                             {0.24f, 0.48f},
                             {0.22f, 0.54f},
                             {0.12f, 0.58f},
                             {0.0f, 0.59f}}),
          {}, PUSH_PIN);
    m.Add(mf::Cylinder(0.03f, 0.28f, 12), {{0.0f, -0.14f, 0.0f}}, SILVER, true);
    // The needle ends at y = -0.28, where the 0.08 tall cone begins once centred at -0.32. The
    // half turn makes it point down, away from the head.
    m.Add(mf::Cone(0.03f, 0.08f, 12), {{0.0f, -0.32f, 0.0f}, {180.0f, 0.0f, 0.0f}}, SILVER, true);
}

void DeskLamp(ObjectModel& model) {
    PosedModel m(model, OnBack(70.0f));
    m.Add(ModelParts::Lathe(DomeProfile(0.24f, 0.09f), 28), {}, LAMP);
    Vector3 elbow{0.14f, 0.5f, 0.0f};
    Vector3 head{0.44f, 0.64f, 0.0f};
    // The two bars of a pair keep the same z offset from base to elbow to head, so they stay
    // parallel and 0.06 apart. The balls added below cover their meeting points.
    for (float s : {-1.0f, 1.0f}) {
        AddRod(m, {0.0f, 0.08f, s * 0.03f}, elbow + Vector3{0.0f, 0.0f, s * 0.03f}, 0.022f, LAMP, false, 8);
        AddRod(m, elbow + Vector3{0.0f, 0.0f, s * 0.03f}, head + Vector3{0.0f, 0.0f, s * 0.03f}, 0.022f, LAMP, false,
               8);
    }
    AddRod(m, {0.03f, 0.12f, 0.0f}, {0.16f, 0.42f, 0.0f}, 0.008f, SILVER, true, 5);
    AddBall(m, {0.0f, 0.09f, 0.0f}, 0.05f, SILVER, true, 10);
    AddBall(m, elbow, 0.05f, SILVER, true, 10);
    AddBall(m, head, 0.05f, SILVER, true, 10);
    // The shade opens down and forward with the bulb glowing inside.
    Vector3 aim{0.55f, -1.0f, 0.0f};
    Vector3 shade = head + Vector3{0.06f, -0.04f, 0.0f};
    m.Add(ModelParts::Lathe({{0.0f, 0.0f},
                             {0.07f, 0.0f},
                             {0.1f, 0.06f},
                             {0.2f, 0.2f},
                             {0.23f, 0.25f},
                             {0.2f, 0.25f},
                             {0.09f, 0.09f},
                             {0.0f, 0.08f}},
                            24),
          {shade, AimY(aim)}, LAMP);
    // Measured along the shade's axis, the bulb spans 0.07 to 0.25. It starts at the inner floor,
    // at 0.08, and ends level with the mouth, at 0.25.
    AddBall(m, shade + aim.Normalized() * 0.16f, 0.09f, BULB, true, 14);
}

std::vector<Vector2> DispenserOutline() {
    // Side view: a heavy foot sloping up from the cutter at the front (+x) to the reel at the back.
    return {{-0.42f, 0.0f},  {0.4f, 0.0f},   {0.46f, 0.05f}, {0.44f, 0.12f}, {0.3f, 0.17f},  {0.1f, 0.22f},
            {-0.05f, 0.34f}, {-0.2f, 0.42f}, {-0.36f, 0.4f}, {-0.46f, 0.3f}, {-0.48f, 0.14f}};
}

void TapeDispenser(ObjectModel& model) {
    PosedModel m(model, OnBack(75.0f));
    m.Add(ModelParts::Extrude(DispenserOutline(), 0.34f), {}, DISPENSER);
    const Vector3 reel{-0.2f, 0.42f, 0.0f};
    const Vector3 alongZ{90.0f, 0.0f, 0.0f};
    // The profile is centred on zero height so that the roll stays centred on the reel after it is
    // turned onto z. It is open along its inner radius of 0.11, which the cardboard core of the
    // same radius fills.
    m.Add(ModelParts::Lathe(
              {{0.11f, -0.1f}, {0.22f, -0.1f}, {0.23f, -0.08f}, {0.23f, 0.08f}, {0.22f, 0.1f}, {0.11f, 0.1f}}, 28),
          {reel, alongZ}, TAPE, true);
    m.Add(mf::Cylinder(0.11f, 0.2f, 20), {reel, alongZ}, CARDBOARD, true);
    // At 0.36 long the hub passes through the roll and shows 0.01 beyond each side of the 0.34
    // wide body.
    m.Add(mf::Cylinder(0.06f, 0.36f, 14), {reel, alongZ}, DISPENSER);
    // The loose end runs down the slope to the teeth.
    m.Add(mf::Cube({0.52f, 0.01f, 0.19f}), {{0.14f, 0.27f, 0.0f}, {0.0f, 0.0f, -21.0f}}, TAPE, true);
    for (int i = 0; i < 6; ++i) {
        float z = -0.15f + 0.06f * static_cast<float>(i);
        m.Add(mf::Cone(0.02f, 0.05f, 6), {{0.44f, 0.17f, z}, {0.0f, 0.0f, -20.0f}}, SILVER, true);
    }
}

void BinderClip(ObjectModel& model) {
    PosedModel m(model, OnBack(60.0f));
    // The body is a folded steel triangle seen end on; the wire handles fold up from its spine.
    m.Add(ModelParts::Extrude({{-0.26f, 0.0f}, {0.26f, 0.0f}, {0.07f, 0.36f}, {-0.07f, 0.36f}}, 0.7f), {}, CLIP);
    // The rounded spine has a radius of 0.075, slightly more than the 0.07 half width of the
    // body's top edge, so it covers both corners there.
    m.Add(mf::Cylinder(0.075f, 0.7f, 16), {{0.0f, 0.36f, 0.0f}, {90.0f, 0.0f, 0.0f}}, CLIP);
    m.Add(mf::Cube({0.42f, 0.03f, 0.72f}), {{0.0f, 0.02f, 0.0f}}, CHARCOAL, true);
    for (float s : {-1.0f, 1.0f}) {
        // The wire starts and ends at y = 0.34, beside the spine, and loops over at 0.73. The
        // mirrored copy leans the other way, giving two spread handles.
        std::vector<Vector3> wire{{s * 0.1f, 0.34f, -0.24f}, {s * 0.16f, 0.52f, -0.24f}, {s * 0.22f, 0.7f, -0.2f},
                                  {s * 0.23f, 0.73f, 0.0f},  {s * 0.22f, 0.7f, 0.2f},    {s * 0.16f, 0.52f, 0.24f},
                                  {s * 0.1f, 0.34f, 0.24f}};
        m.Add(Tube(wire, 0.025f, 0.025f, 8), {}, SILVER, true);
    }
}

void Abacus(ObjectModel& model) {
    PosedModel m(model, OnBack(62.0f));
    for (float s : {-1.0f, 1.0f}) {
        m.Add(ModelParts::RoundedBox({0.08f, 0.8f, 0.1f}, 0.03f, 1), {{s * 0.46f, 0.0f, 0.0f}}, FRAME);
        m.Add(ModelParts::RoundedBox({1.0f, 0.08f, 0.1f}, 0.03f, 1), {{0.0f, s * 0.36f, 0.0f}}, FRAME);
        m.Add(ModelParts::RoundedBox({0.12f, 0.06f, 0.4f}, 0.025f, 1), {{s * 0.46f, -0.43f, 0.0f}}, FRAME);
    }
    const std::array<int, 4> pushed{3, 1, 4, 2};
    for (std::size_t r = 0; r < BEADS.size(); ++r) {
        float y = -0.21f + 0.14f * static_cast<float>(r);
        // The rods end at 0.44, inside the side posts, whose inner faces are at 0.42.
        AddRod(m, {-0.44f, y, 0.0f}, {0.44f, y, 0.0f}, 0.012f, SILVER, true, 6);
        // Some beads are slid to the left, the rest wait on the right.
        for (int b = 0; b < 5; ++b) {
            bool left = b < pushed[r];
            // Left beads are counted from the left end and the others back from the right, so both
            // groups pack against the frame. With 3 pushed, the beads sit at -0.36, -0.27 and
            // -0.18, then at 0.27 and 0.36. A pitch of 0.09 leaves 0.005 between beads 0.085 wide.
            float x = left ? -0.36f + 0.09f * static_cast<float>(b) : 0.36f - 0.09f * static_cast<float>(4 - b);
            m.Add(mf::Sphere(0.5f, 10, 6), {{x, y, 0.0f}, {}, {0.085f, 0.12f, 0.12f}}, BEADS[r]);
        }
    }
}

}  // namespace

// Rows hold an id, a display name and the builder function, and no mesh is made until a builder is
// called.
ThemeDesign OfficeTheme() {
    return {"office",
            "School & Office",
            {{
                {"office/stapler", "Stapler", Stapler},
                {"office/globe", "Globe", Globe},
                {"office/calculator", "Calculator", Calculator},
                {"office/pushpin", "Push Pin", PushPin},
                {"office/lamp", "Desk Lamp", DeskLamp},
                {"office/tape", "Tape Dispenser", TapeDispenser},
                {"office/binderclip", "Binder Clip", BinderClip},
                {"office/abacus", "Abacus", Abacus},
            }}};
}

}  // namespace Designs::PlayParts
