/*
 * Builds eight musical instruments out of simple solids and returns them as one theme table. A
 * builder wraps the ObjectModel it is given in a PosedModel, which carries a tilt for the whole
 * object, and then adds meshes with a pose and a colour; Maracas does this through AddMaraca, once
 * for each shaker. All sizes are fixed numbers in the object's own space, so parts meet only
 * because their coordinates agree. Nothing is kept between calls, and the colour constants are the
 * only data the builders share. MusicTheme hands out the builders as functions, so geometry is
 * made when one is called, not when the table is built.
 */
#include <array>
#include <cmath>

#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs::PlayParts {
namespace {

constexpr Color DRUM{0.95f, 0.2f, 0.26f};
constexpr Color BRASS{1.0f, 0.76f, 0.2f};
constexpr Color PEARL{1.0f, 0.97f, 0.9f};
constexpr Color MARACA_A{1.0f, 0.42f, 0.2f};
constexpr Color MARACA_B{0.28f, 0.76f, 0.95f};
constexpr Color MARACA_STRIPE{1.0f, 0.88f, 0.25f};
// Xylophone makes one bar for each entry, and its spacing and length formulas are fitted to seven.
// An eighth colour would put a bar at x = 0.52, past the rails that end near 0.49.
constexpr std::array<Color, 7> BARS{{
    {0.97f, 0.25f, 0.3f},
    {1.0f, 0.58f, 0.16f},
    {1.0f, 0.86f, 0.2f},
    {0.36f, 0.84f, 0.32f},
    {0.2f, 0.78f, 0.8f},
    {0.3f, 0.5f, 1.0f},
    {0.66f, 0.4f, 0.95f},
}};
constexpr Color MALLET{0.96f, 0.3f, 0.4f};
constexpr Color PIANO{0.82f, 0.1f, 0.24f};
constexpr Color SAX{1.0f, 0.7f, 0.16f};
constexpr Color ACCORDION{0.96f, 0.24f, 0.22f};
constexpr Color MIC_HANDLE{0.58f, 0.32f, 0.95f};

void SnareDrum(ObjectModel& model) {
    PosedModel m(model, {-15.0f, 0.0f, 0.0f});
    m.Add(mf::Cylinder(0.45f, 0.4f, 32), {{0.0f, 0.2f, 0.0f}}, DRUM);
    m.Add(mf::Cylinder(0.44f, 0.02f, 32), {{0.0f, 0.41f, 0.0f}}, WHITE, true);
    for (float y : {0.0f, 0.41f}) m.Add(mf::Torus(0.45f, 0.035f, 32, 8), {{0.0f, y, 0.0f}}, SILVER, true);
    // Cords zigzag round the shell between the rims.
    constexpr int ZIGS = 10;
    // One pass draws a V: down from the upper rim and back up. An angle of 1 turn is a tenth of
    // the circle, so pass 0 goes from 0 degrees at height 0.37 to 18 degrees at 0.04 and back up
    // at 36 degrees, where pass 1 starts. Pass 9 ends at 360 degrees and closes the ring. The
    // radius of 0.465 keeps the cord ends just outside the 0.45 shell.
    for (int i = 0; i < ZIGS; ++i) {
        auto at = [](float turns, float y) {
            float a = 2.0f * PI * turns / static_cast<float>(ZIGS);
            return Vector3{0.465f * std::cos(a), y, 0.465f * std::sin(a)};
        };
        float t = static_cast<float>(i);
        AddRod(m, at(t, 0.37f), at(t + 0.5f, 0.04f), 0.013f, PEARL, true, 5);
        AddRod(m, at(t + 0.5f, 0.04f), at(t + 1.0f, 0.37f), 0.013f, PEARL, true, 5);
    }
    // The sign flips z at both ends in opposite senses, so the two sticks cross over the drum.
    // With a radius of 0.03 at heights of 0.46 to 0.47, they clear the skin's top at 0.42 by about
    // 0.01.
    for (float s : {-1.0f, 1.0f}) {
        Vector3 grip{-0.38f, 0.47f, s * 0.26f};
        Vector3 tip{0.34f, 0.46f, -s * 0.12f};
        AddLimb(m, grip, tip, 0.03f, WOOD, true, 10);
        AddBall(m, tip + (tip - grip).Normalized() * 0.03f, 0.045f, WOOD, true, 10);
    }
}

// The bell's profile lists radius and height, going up the outer wall to the lip at 0.36 and back
// down the inside to the axis at 0.26, which is what makes it hollow. Turned by -90 degrees, its
// height runs along +x from x = 0.13, so it overlaps the end of the main tube at 0.14 and leaves
// no gap.
void Trumpet(ObjectModel& model) {
    PosedModel m(model, OnBack(75.0f));
    // The bell is a hollow flare along +x.
    m.Add(ModelParts::Lathe({{0.04f, 0.0f},
                             {0.05f, 0.12f},
                             {0.075f, 0.22f},
                             {0.12f, 0.3f},
                             {0.22f, 0.36f},
                             {0.19f, 0.36f},
                             {0.1f, 0.32f},
                             {0.05f, 0.27f},
                             {0.0f, 0.26f}},
                            28),
          {{0.13f, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f}}, BRASS);
    m.Add(Tube({{-0.46f, 0.0f, 0.0f}, {0.14f, 0.0f, 0.0f}}, 0.035f, 0.04f, 12), {}, BRASS);
    // The lower run lies 0.17 below the main tube. A bend radius of half that, 0.085, lets the
    // half turn start where the lower run ends and finish on the main tube's line at y = 0.
    std::vector<Vector3> loop{{0.1f, -0.17f, 0.0f}, {-0.26f, -0.17f, 0.0f}};
    for (Vector3 p :
         ArcPath({-0.26f, -0.085f, 0.0f}, 0.085f, Vector3::Down(), Vector3::Left(), 0.0f, 180.0f, 8, ArcRadians))
        loop.push_back(p);
    m.Add(Tube(loop, 0.034f, 0.034f, 10), {}, BRASS);
    // Valves stand at x = -0.05, 0.02 and 0.09. Their casings span y = -0.2 to 0.1, crossing both
    // the main tube and the lower run; the stem continues from 0.1 to 0.16, and the button
    // overlaps its top.
    for (int i = 0; i < 3; ++i) {
        float x = -0.05f + 0.07f * static_cast<float>(i);
        m.Add(mf::Cylinder(0.042f, 0.3f, 14), {{x, -0.05f, 0.0f}}, BRASS);
        AddRod(m, {x, 0.1f, 0.0f}, {x, 0.16f, 0.0f}, 0.015f, SILVER, true, 6);
        m.Add(mf::Cylinder(0.038f, 0.025f, 14), {{x, 0.17f, 0.0f}}, PEARL, true);
    }
    m.Add(ModelParts::Lathe({{0.015f, 0.0f}, {0.02f, 0.06f}, {0.045f, 0.09f}, {0.03f, 0.1f}, {0.0f, 0.095f}}, 14),
          {{-0.45f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}}, SILVER, true);
}

void AddMaraca(ObjectModel& model, Vector3 base, float yaw, Color color) {
    // Built standing, then laid down pointing along yaw.
    PosedModel m(model, {90.0f, yaw, 0.0f}, base);
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.05f, 0.0f}, {0.045f, 0.25f}, {0.07f, 0.38f}, {0.0f, 0.4f}}, 14), {}, WOOD,
          true);
    // A sphere of radius 0.5 is one unit across, so the scale reads directly as the head's width,
    // height and depth. The head spans 0.34 to 0.82 along the maraca and swallows the handle's tip
    // at 0.4.
    m.Add(mf::Sphere(0.5f, 24, 14), {{0.0f, 0.58f, 0.0f}, {}, {0.42f, 0.48f, 0.42f}}, color);
    m.Add(mf::Torus(0.21f, 0.025f, 24, 6), {{0.0f, 0.58f, 0.0f}}, MARACA_STRIPE);
    // These rings sit 0.11 from the head's middle, where the ellipsoid has narrowed to a radius of
    // about 0.187. Their outer edge is 0.17 + 0.02 = 0.19, so they barely break the surface;
    // resizing the head means refitting them.
    for (float y : {0.47f, 0.69f}) m.Add(mf::Torus(0.17f, 0.02f, 24, 5), {{0.0f, y, 0.0f}}, WHITE, true);
}

void Maracas(ObjectModel& model) {
    AddMaraca(model, {0.0f, 0.0f, -0.45f}, 32.0f, MARACA_A);
    // Both shakers start from nearly the same point and fan out 62 degrees apart. The second is
    // lifted by 0.06 so that the handles do not lie in the same plane where they cross.
    AddMaraca(model, {0.04f, 0.06f, -0.45f}, -30.0f, MARACA_B);
}

void Xylophone(ObjectModel& model) {
    PosedModel m(model);
    // The rails close in by 0.12 over a length of 0.9, an angle of about 7.6 degrees. The stud
    // formula below uses the same two numbers, so a change to the taper must be made in both
    // places.
    const float slope = std::atan2(0.12f, 0.9f) * 180.0f / PI;
    for (float s : {-1.0f, 1.0f}) {
        m.Add(ModelParts::RoundedBox({0.98f, 0.16f, 0.08f}, 0.03f, 2),
              {{0.0f, 0.08f, s * 0.25f}, {0.0f, s * slope, 0.0f}}, WOOD, true);
    }
    for (std::size_t i = 0; i < BARS.size(); ++i) {
        float x = -0.39f + 0.13f * static_cast<float>(i);
        float length = 0.7f - 0.045f * static_cast<float>(i);
        m.Add(ModelParts::RoundedBox({0.105f, 0.05f, length}, 0.015f, 1), {{x, 0.185f, 0.0f}}, BARS[i]);
        for (float s : {-1.0f, 1.0f}) {
            // Keeps the studs over the rails: 0.31 from the middle at x = -0.45, 0.25 at x = 0 and
            // 0.19 at x = 0.45. At a height of 0.215 they are half sunk in the bars, whose tops
            // are at 0.21.
            float z = s * (0.31f - 0.12f * (x + 0.45f) / 0.9f);
            AddBall(m, {x, 0.215f, z}, 0.018f, SILVER, true, 6);
        }
    }
    for (float s : {-1.0f, 1.0f}) {
        Vector3 end{s * 0.12f, 0.24f, -0.42f};
        Vector3 head{s * 0.3f, 0.27f, 0.12f};
        AddRod(m, end, head, 0.018f, WOOD, true, 8);
        // The head is pushed 0.04 past the stick's end along its own direction, so the stick
        // enters the ball. Its underside comes to about 0.207, level with the bar tops to within
        // 0.003.
        AddBall(m, head + (head - end).Normalized() * 0.04f, 0.065f, MALLET, false, 14);
    }
}

std::vector<Vector2> PianoOutline(float scale = 1.0f) {
    // Top view of a grand: straight bass side, curved treble side, round tail; keys at -y.
    std::vector<Vector2> outline{{-0.38f, -0.45f}, {0.38f, -0.45f}, {0.38f, -0.12f}, {0.34f, 0.02f},  {0.24f, 0.14f},
                                 {0.14f, 0.26f},   {0.1f, 0.38f},   {0.04f, 0.5f},   {-0.06f, 0.56f}, {-0.18f, 0.58f},
                                 {-0.3f, 0.54f},   {-0.37f, 0.44f}, {-0.38f, 0.3f}};
    // Scaling is about the origin, not the outline's middle, so a smaller copy shrinks towards x =
    // 0, y = 0.
    for (Vector2& p : outline) p = p * scale;
    return outline;
}

void GrandPiano(ObjectModel& model) {
    // Turned so the keys face the viewer and the curved side shows.
    PosedModel m(model, {0.0f, 160.0f, 0.0f});
    const Vector3 flat{90.0f, 0.0f, 0.0f};
    m.Add(ModelParts::Extrude(PianoOutline(), 0.22f), {{0.0f, 0.4f, 0.0f}, flat}, PIANO);
    // Under the open lid: the gold frame and its strings.
    m.Add(ModelParts::Extrude(PianoOutline(0.86f), 0.01f), {{0.0f, 0.515f, 0.02f}, flat}, GOLD, true);
    // The centre is set half a length past z = -0.36, so all strings start at the same front line.
    // Their lengths fall from 0.9 on the bass side to 0.42, following the curved edge.
    for (int i = 0; i < 5; ++i) {
        float x = -0.26f + 0.1f * static_cast<float>(i);
        float length = 0.9f - 0.12f * static_cast<float>(i);
        m.Add(mf::Cube({0.012f, 0.012f, length}), {{x, 0.525f, -0.36f + length * 0.5f}}, WHITE, true);
    }
    {
        // The lid swings up about the straight side.
        PosedModel lid(m, {0.0f, 0.0f, 60.0f}, {-0.38f, 0.52f, 0.0f});
        // The outline's straight side is at x = -0.38, so the shift of 0.38 brings it onto the
        // lid's own origin, which is the hinge. Without the shift the lid would turn about its
        // middle and cut through the case.
        lid.Add(ModelParts::Extrude(PianoOutline(), 0.03f), {{0.38f, 0.0f, 0.0f}, flat}, PIANO);
    }
    // The prop's top matches the 60 degree lid: at x = -0.11 the lid is 0.27 across from the hinge
    // and so about 0.47 above it, near y = 0.99. Change the lid's angle and this end must move
    // too.
    AddRod(m, {0.2f, 0.51f, -0.05f}, {-0.11f, 0.98f, -0.05f}, 0.012f, INK, true, 6);
    m.Add(ModelParts::RoundedBox({0.8f, 0.12f, 0.16f}, 0.03f, 2), {{0.0f, 0.36f, -0.52f}}, PIANO);
    m.Add(ModelParts::RoundedBox({0.68f, 0.04f, 0.12f}, 0.01f, 1), {{0.0f, 0.43f, -0.54f}}, WHITE, true);
    for (int i = 0; i < 8; ++i) {
        // Leaving out 2 and 6 groups the black keys in a pair, then a three, then the start of the
        // next pair, as on a real keyboard.
        if (i == 2 || i == 6) continue;
        float x = -0.3f + 0.085f * static_cast<float>(i);
        m.Add(mf::Cube({0.03f, 0.03f, 0.07f}), {{x, 0.46f, -0.51f}}, INK, true);
    }
    for (Vector3 leg : {Vector3{-0.32f, 0.15f, -0.36f}, Vector3{0.32f, 0.15f, -0.36f}, Vector3{-0.2f, 0.15f, 0.42f}}) {
        m.Add(mf::Cylinder(0.04f, 0.3f, 12), {leg}, INK, true);
        AddBall(m, leg - Vector3{0.0f, 0.15f, 0.0f}, 0.045f, GOLD, true, 8);
    }
    m.Add(ModelParts::RoundedBox({0.12f, 0.2f, 0.04f}, 0.015f, 1), {{0.0f, 0.18f, -0.36f}}, INK, true);
}

void Saxophone(ObjectModel& model) {
    PosedModel m(model, OnBack(78.0f));
    std::vector<Vector3> body{{-0.08f, 1.0f, 0.0f}, {0.0f, 0.98f, 0.0f},  {0.05f, 0.93f, 0.0f}, {0.07f, 0.85f, 0.0f},
                              {0.07f, 0.3f, 0.0f},  {0.09f, 0.17f, 0.0f}, {0.16f, 0.09f, 0.0f}, {0.26f, 0.09f, 0.0f},
                              {0.33f, 0.15f, 0.0f}, {0.36f, 0.26f, 0.0f}, {0.37f, 0.36f, 0.0f}};
    // The tube widens from 0.035 at the neck to 0.095 at the end of the path. The bell's profile
    // begins at the same 0.095 radius and slightly below that end, which hides the join.
    m.Add(Tube(body, 0.035f, 0.095f, 14), {}, SAX);
    m.Add(ModelParts::Lathe(
              {{0.095f, 0.0f}, {0.12f, 0.08f}, {0.19f, 0.15f}, {0.16f, 0.15f}, {0.09f, 0.1f}, {0.0f, 0.09f}}, 24),
          {{0.37f, 0.35f, 0.0f}, {0.0f, 0.0f, -12.0f}}, SAX);
    m.Add(mf::Cone(0.035f, 0.1f, 10), {{-0.1f, 1.01f, 0.0f}, {0.0f, 0.0f, 95.0f}}, INK, true);
    for (int i = 0; i < 5; ++i) {
        float y = 0.4f + 0.1f * static_cast<float>(i);
        m.Add(mf::Cylinder(0.032f, 0.02f, 12), {{0.07f, y, 0.07f}, {90.0f, 0.0f, 0.0f}}, PEARL, true);
    }
    AddRod(m, {0.11f, 0.38f, 0.03f}, {0.11f, 0.84f, 0.03f}, 0.01f, SILVER, true, 5);
}

void Accordion(ObjectModel& model) {
    PosedModel m(model, OnBack(65.0f));
    m.Add(ModelParts::RoundedBox({0.24f, 0.62f, 0.34f}, 0.05f, 2), {{-0.36f, 0.0f, 0.0f}}, ACCORDION);
    m.Add(ModelParts::RoundedBox({0.2f, 0.62f, 0.34f}, 0.05f, 2), {{0.38f, 0.0f, 0.0f}}, ACCORDION);
    // Bellows: pleats alternate proud and sunk.
    for (int i = 0; i < 9; ++i) {
        // Nine pleats 0.05 wide at a pitch of 0.06 run from -0.245 to 0.285. The inner faces of
        // the two end boxes are at -0.24 and 0.28, so the outer pleats sink 0.005 into them.
        float x = -0.22f + 0.06f * static_cast<float>(i);
        bool proud = i % 2 == 0;
        Vector3 size = proud ? Vector3{0.05f, 0.6f, 0.32f} : Vector3{0.05f, 0.54f, 0.27f};
        m.Add(mf::Cube(size), {{x, 0.0f, 0.0f}}, proud ? WHITE : CHARCOAL, true);
    }
    m.Add(ModelParts::RoundedBox({0.09f, 0.52f, 0.04f}, 0.015f, 1), {{-0.41f, 0.0f, 0.17f}}, WHITE, true);
    for (int i = 0; i < 5; ++i) {
        float y = -0.19f + 0.095f * static_cast<float>(i);
        m.Add(mf::Cube({0.05f, 0.05f, 0.03f}), {{-0.39f, y, 0.195f}}, INK, true);
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c) {
            AddBall(m, {0.34f + 0.08f * static_cast<float>(c), -0.18f + 0.12f * static_cast<float>(r), 0.17f}, 0.03f,
                    PEARL, true, 8);
        }
    }
}

void Microphone(ObjectModel& model) {
    PosedModel m(model, OnSide(68.0f));
    // The profile stops at the outer edge of the top, at height 0.52, and does not close it. The
    // wider gold collar, from 0.505 to 0.575, covers that opening and the foot of the grille.
    m.Add(ModelParts::Lathe({{0.0f, 0.0f}, {0.06f, 0.0f}, {0.085f, 0.44f}, {0.1f, 0.52f}}, 20), {}, MIC_HANDLE);
    m.Add(mf::Cylinder(0.115f, 0.07f, 20), {{0.0f, 0.54f, 0.0f}}, GOLD, true);
    m.Add(mf::Sphere(0.2f, 24, 16), {{0.0f, 0.72f, 0.0f}}, SILVER, true);
    // The grille's bands show it is a mesh, not a plain ball.
    m.Add(mf::Torus(0.2f, 0.012f, 28, 5), {{0.0f, 0.72f, 0.0f}}, CHARCOAL, true);
    // Stood upright, a ring passes over both poles and marks two opposite sides, so three rings
    // give six evenly spaced ribs. A fourth at 180 degrees would repeat the first.
    for (float yaw : {0.0f, 60.0f, 120.0f})
        m.Add(mf::Torus(0.2f, 0.01f, 28, 4), {{0.0f, 0.72f, 0.0f}, {90.0f, yaw, 0.0f}}, CHARCOAL, true);
    m.Add(mf::Cylinder(0.05f, 0.02f, 12), {{0.0f, 0.0f, 0.0f}}, CHARCOAL, true);
    std::vector<Vector3> cable{{0.0f, 0.0f, 0.0f},
                               {0.0f, -0.08f, 0.02f},
                               {0.06f, -0.16f, 0.06f},
                               {0.16f, -0.18f, 0.05f},
                               {0.22f, -0.12f, 0.0f}};
    m.Add(Tube(cable, 0.025f, 0.025f, 8), {}, CHARCOAL, true);
}

}  // namespace

// The builders above have internal linkage, so code elsewhere cannot name them and reaches them
// through these rows of id, display name and function.
ThemeDesign MusicTheme() {
    return {"music",
            "Music",
            {{
                {"music/drum", "Snare Drum", SnareDrum},
                {"music/trumpet", "Trumpet", Trumpet},
                {"music/maracas", "Maracas", Maracas},
                {"music/xylophone", "Xylophone", Xylophone},
                {"music/piano", "Grand Piano", GrandPiano},
                {"music/saxophone", "Saxophone", Saxophone},
                {"music/accordion", "Accordion", Accordion},
                {"music/microphone", "Microphone", Microphone},
            }}};
}

}  // namespace Designs::PlayParts
