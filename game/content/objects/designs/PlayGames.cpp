/*
 * Models eight board-game designs from lathed profiles, extruded outlines and small solids, and
 * lists them as a theme. The outline helpers return plain 2D points; the drawing functions turn
 * these into meshes and add them through a PosedModel, which wraps the caller's model, so parts
 * are written in the piece's own frame. PuzzleEdge instead appends to an outline it is given and
 * has to be called edge after edge. GamesTheme stores the functions and builds nothing itself.
 */
#include <cmath>

#include "game/content/objects/designs/PlayThemeParts.h"

namespace Designs::PlayParts {
namespace {

constexpr Color PAWN{0.94f, 0.22f, 0.28f};
constexpr Color KNIGHT{0.25f, 0.55f, 1.0f};
constexpr Color MANE{0.15f, 0.3f, 0.75f};
constexpr Color KING{1.0f, 0.76f, 0.18f};
constexpr Color DOMINO{0.42f, 0.3f, 0.9f};
constexpr Color CARD_BACK{0.2f, 0.5f, 0.95f};
constexpr Color SUIT_RED{0.92f, 0.12f, 0.2f};
constexpr Color CHECKER{0.95f, 0.2f, 0.22f};
constexpr Color MEEPLE{1.0f, 0.62f, 0.1f};
constexpr Color PUZZLE{0.3f, 0.8f, 0.4f};

// The foot every chess piece stands on, ending at `top`.
std::vector<Vector2> ChessFoot(float top) {
    // Points are radius and height, starting on the axis. The last one is still 0.26 out, so Pawn
    // and King append their own points to carry the profile up and back to the axis.
    return {{0.0f, 0.0f}, {0.34f, 0.0f}, {0.36f, 0.03f}, {0.36f, 0.08f}, {0.3f, 0.12f}, {0.26f, top}};
}

void Pawn(ObjectModel& model) {
    PosedModel m(model, OnSide(72.0f));
    std::vector<Vector2> profile = ChessFoot(0.15f);
    for (Vector2 p : std::vector<Vector2>{{0.2f, 0.2f},
                                          {0.15f, 0.32f},
                                          {0.12f, 0.46f},
                                          {0.2f, 0.5f},
                                          {0.21f, 0.53f},
                                          {0.14f, 0.56f},
                                          {0.1f, 0.6f},
                                          {0.0f, 0.6f}})
        profile.push_back(p);
    m.Add(ModelParts::Lathe(profile), {}, PAWN);
    // The ball reaches down to 0.74 - 0.17 = 0.57, below the neck's top at 0.6, so head and body
    // overlap without a gap.
    AddBall(m, {0.0f, 0.74f, 0.0f}, 0.17f, PAWN, false, 24);
}

std::vector<Vector2> HorseHead() {
    // Facing +x: up the back of the neck, over the ears, down the face to the chest.
    return {{-0.22f, 0.12f}, {-0.25f, 0.35f}, {-0.22f, 0.55f}, {-0.15f, 0.72f}, {-0.06f, 0.85f}, {-0.03f, 0.98f},
            {0.05f, 0.87f},  {0.16f, 0.83f},  {0.3f, 0.7f},    {0.4f, 0.56f},   {0.42f, 0.47f},  {0.35f, 0.42f},
            {0.2f, 0.44f},   {0.1f, 0.4f},    {0.14f, 0.3f},   {0.22f, 0.12f}};
}

void Knight(ObjectModel& model) {
    PosedModel m(model, OnBack(78.0f));
    m.Add(ModelParts::Lathe(ChessFoot(0.16f)), {}, KNIGHT);
    m.Add(ModelParts::Extrude(HorseHead(), 0.3f), {}, KNIGHT);
    for (int i = 0; i < 5; ++i) {
        float t = static_cast<float>(i) / 4.0f;
        // The tufts follow the back of the neck from (-0.24, 0.4) to (-0.07, 0.82), turning from
        // -30 to -20 degrees on the way. If HorseHead changes, these numbers have to follow.
        Vector3 at{-0.24f + 0.17f * t, 0.4f + 0.42f * t, 0.0f};
        m.Add(ModelParts::RoundedBox({0.1f, 0.1f, 0.12f}, 0.03f, 1), {at, {0.0f, 0.0f, -30.0f + 10.0f * t}}, MANE);
    }
    for (float s : {-1.0f, 1.0f}) {
        // The head is 0.3 thick, so z = 0.15 on either side puts the eyes on its flat faces.
        AddEye(m, {0.17f, 0.7f, s * 0.15f}, 0.05f, {0.3f, 0.1f, s * 1.0f}, EYE);
        AddBall(m, {0.35f, 0.5f, s * 0.15f}, 0.022f, INK, true, 8);
    }
}

void King(ObjectModel& model) {
    PosedModel m(model, OnSide(72.0f));
    std::vector<Vector2> profile = ChessFoot(0.16f);
    for (Vector2 p : std::vector<Vector2>{{0.18f, 0.22f},
                                          {0.14f, 0.4f},
                                          {0.12f, 0.58f},
                                          {0.22f, 0.62f},
                                          {0.22f, 0.66f},
                                          {0.14f, 0.69f},
                                          {0.15f, 0.72f},
                                          {0.21f, 0.84f},
                                          {0.2f, 0.87f},
                                          {0.0f, 0.88f}})
        profile.push_back(p);
    m.Add(ModelParts::Lathe(profile), {}, KING);
    // The upright of the cross spans y = 0.87 to 1.09 and so sinks 0.01 into the crown, which ends
    // at 0.88.
    m.Add(ModelParts::RoundedBox({0.07f, 0.22f, 0.07f}, 0.02f, 1), {{0.0f, 0.98f, 0.0f}}, KING);
    m.Add(ModelParts::RoundedBox({0.2f, 0.07f, 0.07f}, 0.02f, 1), {{0.0f, 1.01f, 0.0f}}, KING);
}

void Domino(ObjectModel& model) {
    PosedModel m(model);
    m.Add(ModelParts::RoundedBox({0.52f, 0.3f, 1.0f}, 0.07f, 3), {}, DOMINO);
    m.Add(ModelParts::RoundedBox({0.4f, 0.02f, 0.035f}, 0.01f, 1), {{0.0f, 0.15f, 0.0f}}, WHITE, true);
    // One mesh serves all eight pips; only the position differs. The 2D y of each pip becomes z on
    // the domino's top.
    auto pip = mf::Cylinder(0.055f, 0.03f, 14);
    // Five on one half, three on the other.
    for (Vector2 p : std::vector<Vector2>{{-0.13f, 0.12f},
                                          {0.13f, 0.12f},
                                          {0.0f, 0.25f},
                                          {-0.13f, 0.38f},
                                          {0.13f, 0.38f},
                                          {-0.13f, -0.12f},
                                          {0.0f, -0.25f},
                                          {0.13f, -0.38f}})
        m.Add(pip, {{p.x, 0.152f, p.y}}, WHITE, true);
}

std::vector<Vector2> DiamondSuit(float size) {
    return {{0.0f, -size}, {size * 0.7f, 0.0f}, {0.0f, size}, {-size * 0.7f, 0.0f}};
}

void AddSpade(const PosedModel& m, Vector3 at, float size) {
    // A heart upside down with a little foot.
    m.Add(ModelParts::Extrude(ModelParts::HeartOutline(size, 32), 0.02f), {at, {90.0f, 0.0f, 180.0f}}, INK, true);
    // The cone's own z ends up vertical after the turn, so the 0.3 scale flattens the foot to suit
    // the thin heart.
    m.Add(mf::Cone(size * 0.25f, size * 0.5f, 10),
          {at + Vector3{0.0f, 0.0f, -size * 0.4f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.3f}}, INK, true);
}

void PlayingCards(ObjectModel& model) {
    // A fanned hand lifted at the top, as if just set down.
    PosedModel hand(model, {-14.0f, 0.0f, 0.0f});
    // The cards turn about this point near their lower edge. Their parts are centred 0.42 further
    // along z, so a yaw fans them out instead of spinning them about their middles.
    const Vector3 pivot{0.0f, 0.0f, -0.42f};
    const float spread = 15.0f;
    for (int i = 0; i < 3; ++i) {
        float yaw = spread * static_cast<float>(1 - i);
        // The yaws are 15, 0 and -15 degrees. Each card is 0.1 thick and sits 0.11 above the one
        // before, so the crossing cards do not cut into each other. Wrapping hand adds its tilt to
        // the card's own turn.
        PosedModel card(hand, {0.0f, yaw, 0.0f}, pivot + Vector3{0.0f, 0.11f * static_cast<float>(i), 0.0f});
        card.Add(ModelParts::RoundedBox({0.62f, 0.1f, 0.88f}, 0.04f, 2), {{0.0f, 0.0f, 0.42f}}, CARD_BACK);
        // The white face is 0.08 smaller both ways, leaving a coloured border of 0.04. It is
        // centred on the card's top surface, so it stands 0.01 proud.
        card.Add(ModelParts::RoundedBox({0.54f, 0.02f, 0.8f}, 0.008f, 1), {{0.0f, 0.05f, 0.42f}}, WHITE, true);
        // Each card shows its suit in the corner the fan leaves uncovered.
        float corner = i == 0 ? -0.17f : 0.17f;
        Vector3 mark{corner, 0.065f, 0.7f};
        if (i == 0) AddSpade(card, mark, 0.14f);
        if (i == 1) {
            card.Add(ModelParts::Extrude(DiamondSuit(0.08f), 0.02f), {mark, {90.0f, 0.0f, 0.0f}}, SUIT_RED, true);
        }
        if (i == 2) {
            card.Add(ModelParts::Extrude(ModelParts::HeartOutline(0.36f), 0.04f),
                     {{0.0f, 0.07f, 0.42f}, {90.0f, 0.0f, 0.0f}}, SUIT_RED, true);
            card.Add(ModelParts::Extrude(ModelParts::HeartOutline(0.1f, 24), 0.02f), {mark, {90.0f, 0.0f, 0.0f}},
                     SUIT_RED, true);
        }
    }
}

std::vector<Vector2> CheckerProfile() {
    // Milled edge and a raised ring on top.
    return {{0.0f, 0.0f},   {0.44f, 0.0f},  {0.47f, 0.02f}, {0.47f, 0.05f}, {0.45f, 0.07f}, {0.47f, 0.09f},
            {0.47f, 0.11f}, {0.45f, 0.13f}, {0.47f, 0.15f}, {0.47f, 0.16f}, {0.44f, 0.18f}, {0.37f, 0.18f},
            {0.35f, 0.16f}, {0.31f, 0.16f}, {0.29f, 0.18f}, {0.27f, 0.16f}, {0.0f, 0.16f}};
}

void Checkers(ObjectModel& model) {
    PosedModel m(model);
    auto checker = ModelParts::Lathe(CheckerProfile(), 32);
    m.Add(checker, {}, CHECKER);
    m.Add(checker, {{0.2f, 0.2f, 0.1f}, {0.0f, 0.0f, 10.0f}}, CHARCOAL, true);
}

std::vector<Vector2> MeepleOutline() {
    std::vector<Vector2> half{{0.0f, -0.1f},  {0.1f, -0.46f}, {0.16f, -0.52f}, {0.34f, -0.52f},
                              {0.4f, -0.46f}, {0.2f, 0.05f},  {0.3f, 0.15f},   {0.44f, 0.19f},
                              {0.49f, 0.27f}, {0.44f, 0.35f}, {0.22f, 0.42f},  {0.11f, 0.45f}};
    // The head is a circle above the shoulders.
    const Vector2 head{0.0f, 0.62f};
    const float r = 0.18f;
    for (int i = 0; i <= 8; ++i) {
        // The arc runs from -55 to 90 degrees. It starts near (0.10, 0.47), close to the last
        // shoulder point at (0.11, 0.45), and ends at the top of the head.
        float a = (-55.0f + 145.0f * static_cast<float>(i) / 8.0f) * PI / 180.0f;
        half.push_back({head.x + r * std::cos(a), head.y + r * std::sin(a)});
    }
    // The cosine of 90 degrees is not exactly zero in floats, so the last point is set on the axis
    // where the two halves meet.
    half.back().x = 0.0f;
    return Mirrored(half);
}

void Meeple(ObjectModel& model) {
    PosedModel m(model);
    m.Add(ModelParts::Extrude(MeepleOutline(), 0.42f), {{}, {90.0f, 0.0f, 0.0f}}, MEEPLE);
}

// One edge of a jigsaw piece from `from` to `to`, with a knob out (`out` > 0) or a socket in.
void PuzzleEdge(std::vector<Vector2>& outline, Vector2 from, Vector2 to, float out) {
    // The end point is left out because the next edge pushes it as its start. The calls must
    // therefore run end to end around the piece.
    outline.push_back(from);
    Vector2 d = (to - from) / std::sqrt((to - from).x * (to - from).x + (to - from).y * (to - from).y);
    // n points to the right of the direction of travel, which is outwards when the outline runs
    // counter-clockwise. A negative out flips it inwards. Its size scales the knob, so it should
    // be 1 or -1.
    Vector2 n{d.y * out, -d.x * out};
    Vector2 mid = (from + to) * 0.5f;
    Vector2 centre = mid + n * 0.12f;
    outline.push_back(mid - d * 0.07f);
    const float start = std::atan2(-0.12f, -0.07f);
    // Taking off a full turn sends the arc the long way round, from about -120 to -420 degrees,
    // over the far side of the knob. Without it the arc would cut across the neck.
    const float end = std::atan2(-0.12f, 0.07f) - 2.0f * PI;
    constexpr int STEPS = 14;
    // Both end angles are skipped, since the two neck points on the edge already stand for them.
    for (int i = 1; i < STEPS; ++i) {
        float a = start + (end - start) * static_cast<float>(i) / static_cast<float>(STEPS);
        outline.push_back(centre + d * (0.11f * std::cos(a)) + n * (0.11f * std::sin(a)));
    }
    outline.push_back(mid + d * 0.07f);
}

void PuzzlePiece(ObjectModel& model) {
    PosedModel m(model, {0.0f, -10.0f, 0.0f});
    std::vector<Vector2> outline;
    const float h = 0.35f;
    // Opposite sides get a socket and a knob, so copies of the piece would fit together. A knob
    // reaches 0.12 + 0.11 = 0.23 past its edge and a socket goes equally deep.
    PuzzleEdge(outline, {-h, -h}, {h, -h}, -1.0f);
    PuzzleEdge(outline, {h, -h}, {h, h}, 1.0f);
    PuzzleEdge(outline, {h, h}, {-h, h}, 1.0f);
    PuzzleEdge(outline, {-h, h}, {-h, -h}, -1.0f);
    m.Add(ModelParts::Extrude(outline, 0.32f), {{}, {90.0f, 0.0f, 0.0f}}, PUZZLE);
}

}  // namespace

ThemeDesign GamesTheme() {
    return {"games",
            "Board Games",
            {{
                {"games/pawn", "Chess Pawn", Pawn},
                {"games/knight", "Chess Knight", Knight},
                {"games/king", "Chess King", King},
                {"games/domino", "Domino", Domino},
                {"games/cards", "Playing Cards", PlayingCards},
                {"games/checkers", "Checkers", Checkers},
                {"games/meeple", "Meeple", Meeple},
                {"games/puzzle", "Puzzle Piece", PuzzlePiece},
            }}};
}

}  // namespace Designs::PlayParts
