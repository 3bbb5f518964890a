/*
 * Builds the icons of play from simple shapes in a unit box with y pointing up. Each design
 * function fills a local IconBuilder from back to front and returns its result; Stopwatch instead
 * draws into a caller's builder, so Clock shows it full size and ExtraTime shrinks it with Frame.
 * Sharing a layer merges parts into one silhouette, and NextLayer sets a part apart by letting its
 * rim cover what came before. Where several shapes make up one surface, as in Magnet and Object,
 * their tones are chosen so that the joints do not show.
 */
#include "game/content/ui/HudIcons.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/content/ui/IconBuilder.h"
#include "game/content/ui/IconShape.h"
#include "game/content/ui/IconTone.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color INK{0.16f, 0.18f, 0.34f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

Vector2 Polar(Vector2 centre, float radius, float degrees) {
    float radians = degrees * engine::Mathf::DEG2RAD;
    return centre + Vector2{std::cos(radians), std::sin(radians)} * radius;
}

// A tone flat at one point of another tone's gradient, for parts that continue a bigger one.
IconTone Flat(Color color, Color rim) { return {color, color, rim}; }

engine::CompoundIcon Coin() {
    IconBuilder b;
    // The edge is the face's disc again, 0.045 lower; painted first, it shows only as a crescent
    // along the bottom. Both sit in one layer, so no rim separates them.
    IconTone edge{IconTones::GOLD.base, {0.86f, 0.46f, 0.02f}, IconTones::GOLD.rim};
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.485f, 0.78f, 0.76f), edge);
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.53f, 0.78f, 0.76f), IconTones::GOLD);
    b.Detail(IconShape::Arc(0.84f), IconBuilder::Centred(0.5f, 0.53f, 0.62f, 0.6f), {0.92f, 0.52f, 0.02f, 0.55f});
    engine::ShapeStyle star = IconShape::Star(0.03f, 0.5f);
    // Detail overrides only the fill colour, so the border and gradient set here survive.
    star.borderWidth = 0.03f;
    star.borderColor = {0.86f, 0.48f, 0.02f, 1.0f};
    star.gradient = engine::GradientDirection::Vertical;
    star.gradientColor = {1.0f, 0.84f, 0.30f, 1.0f};
    b.Detail(star, IconBuilder::Centred(0.5f, 0.53f, 0.38f, 0.37f), {1.0f, 0.98f, 0.72f, 1.0f});
    b.Shine(IconBuilder::Centred(0.3f, 0.72f, 0.2f, 0.08f), 45.0f, 0.7f);
    return b.Build();
}

engine::CompoundIcon Star() {
    IconBuilder b;
    b.Body(IconShape::Star(0.07f, 0.52f), IconBuilder::Centred(0.5f, 0.53f, 0.86f, 0.84f), IconTones::GOLD);
    b.Detail(IconShape::Star(0.05f, 0.52f), IconBuilder::Centred(0.5f, 0.55f, 0.5f, 0.48f),
             {1.0f, 0.96f, 0.62f, 0.55f});
    b.Shine(IconBuilder::Centred(0.36f, 0.66f, 0.14f, 0.06f), 40.0f, 0.75f);
    return b.Build();
}

engine::CompoundIcon StarSad() {
    IconBuilder b;
    b.Body(IconShape::Star(0.07f, 0.52f), IconBuilder::Centred(0.5f, 0.53f, 0.86f, 0.84f), IconTones::GREY);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.42f, 0.53f, 0.07f, 0.09f), INK);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.58f, 0.53f, 0.07f, 0.09f), INK);
    // A third of a turn from 300 degrees ends at 60, an arch that is even about the vertical: a
    // frown.
    b.Detail(IconShape::Arc(0.62f, 300.0f, 1.0f / 3.0f), IconBuilder::Centred(0.5f, 0.33f, 0.2f, 0.2f), INK);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.61f, 0.43f, 0.06f, 0.06f), IconTones::ICE.base);
    b.Detail(IconShape::Triangle(0.0f), IconBuilder::Centred(0.61f, 0.465f, 0.05f, 0.05f), IconTones::ICE.base);
    b.Shine(IconBuilder::Centred(0.36f, 0.66f, 0.14f, 0.06f), 40.0f, 0.6f);
    return b.Build();
}

// A stopwatch filling the unit box; the frame decides where it lands.
void Stopwatch(IconBuilder& b) {
    const IconTone& cas = IconTones::BLUE;
    b.Body(IconShape::Rounded(0.02f), IconBuilder::Centred(0.5f, 0.86f, 0.1f, 0.1f), cas);
    b.Body(IconShape::Rounded(0.04f), IconBuilder::Centred(0.5f, 0.91f, 0.22f, 0.08f), cas);
    b.Body(IconShape::Rounded(0.03f), IconBuilder::Centred(0.79f, 0.8f, 0.14f, 0.08f), cas, -45.0f);
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.48f, 0.76f, 0.74f), cas);
    b.Shine(IconBuilder::Centred(0.27f, 0.66f, 0.14f, 0.06f), 55.0f, 0.7f);
    // The layer opened for the face stays current when the function returns; a caller that wants
    // its next part's rim to show over the face must open another.
    b.NextLayer();
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.47f, 0.54f, 0.54f), IconTones::PAPER);
    Vector2 centre{0.5f, 0.47f};
    for (int i = 0; i < 4; ++i) {
        float angle = 90.0f * static_cast<float>(i);
        b.DetailStroke(Polar(centre, 0.19f, angle), Polar(centre, 0.22f, angle), 0.035f, IconTones::SLATE.base);
    }
    b.DetailStroke(centre, {0.5f, 0.64f}, 0.05f, INK);
    b.DetailStroke(centre, Polar(centre, 0.12f, 20.0f), 0.05f, INK);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.47f, 0.08f, 0.08f), IconTones::RED.base);
}

engine::CompoundIcon Clock() {
    IconBuilder b;
    Stopwatch(b);
    return b.Build();
}

engine::CompoundIcon ExtraTime() {
    IconBuilder b;
    // Shrinks positions, sizes and corner radii to 0.86, while rims keep their full width because
    // Body adds them after scaling.
    b.Frame({0.02f, 0.1f, 0.86f, 0.86f});
    Stopwatch(b);
    // A frame holds until it is replaced; without this reset the badge would be shrunk too and its
    // centre x would move from 0.72 to 0.64.
    b.Frame({0.0f, 0.0f, 1.0f, 1.0f});
    b.NextLayer();
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.72f, 0.3f, 0.38f, 0.38f), IconTones::GREEN);
    b.DetailStroke({0.64f, 0.3f}, {0.8f, 0.3f}, 0.09f, WHITE);
    b.DetailStroke({0.72f, 0.22f}, {0.72f, 0.38f}, 0.09f, WHITE);
    return b.Build();
}

engine::CompoundIcon Heart() {
    IconBuilder b;
    b.Body(IconShape::Heart(), IconBuilder::Centred(0.5f, 0.52f, 0.84f, 0.76f), IconTones::RED);
    b.Shine(IconBuilder::Centred(0.3f, 0.68f, 0.16f, 0.08f), 45.0f, 0.7f);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.22f, 0.58f, 0.05f, 0.05f), {1.0f, 1.0f, 1.0f, 0.6f});
    return b.Build();
}

engine::CompoundIcon Hint() {
    IconBuilder b;
    Vector2 centre{0.5f, 0.6f};
    // The rays are mirrored about the vertical and leave the top free. Those at 10 and 170 degrees
    // count as lying and are shaded; those at 50 and 130 get a flat tone.
    for (float angle : {10.0f, 50.0f, 130.0f, 170.0f}) {
        b.Stroke(Polar(centre, 0.33f, angle), Polar(centre, 0.4f, angle), 0.06f, IconTones::GOLD);
    }
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.6f, 0.46f, 0.46f), IconTones::GOLD);
    b.Body(IconShape::Rounded(0.04f), IconBuilder::Centred(0.5f, 0.38f, 0.24f, 0.16f), IconTones::GOLD);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.62f, 0.3f, 0.3f), {1.0f, 1.0f, 0.86f, 0.7f});
    b.Detail(IconShape::Arc(0.5f, 90.0f, 0.5f), IconBuilder::Centred(0.5f, 0.52f, 0.14f, 0.14f),
             IconTones::ORANGE.base);
    b.Shine(IconBuilder::Centred(0.38f, 0.72f, 0.14f, 0.07f), 50.0f, 0.8f);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.05f), IconBuilder::Centred(0.5f, 0.25f, 0.3f, 0.15f), IconTones::SILVER);
    b.DetailStroke({0.4f, 0.24f}, {0.6f, 0.24f}, 0.025f, IconTones::SILVER.base);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.035f), IconBuilder::Centred(0.5f, 0.15f, 0.14f, 0.07f), IconTones::SLATE);
    return b.Build();
}

engine::CompoundIcon Freeze() {
    IconBuilder b;
    Vector2 centre{0.5f, 0.52f};
    for (int i = 0; i < 3; ++i) {
        // Three strokes through the centre make six arms. They lie 90 or 30 degrees off level, and
        // 30 just falls within the 31 degree limit in LitFromAbove, so all three get a gradient.
        float angle = 90.0f + 60.0f * static_cast<float>(i);
        b.Stroke(Polar(centre, 0.35f, angle), Polar(centre, 0.35f, angle + 180.0f), 0.1f, IconTones::ICE);
    }
    for (int i = 0; i < 6; ++i) {
        float angle = 90.0f + 60.0f * static_cast<float>(i);
        Vector2 fork = Polar(centre, 0.2f, angle);
        b.Stroke(fork, Polar(fork, 0.12f, angle + 50.0f), 0.08f, IconTones::ICE);
        b.Stroke(fork, Polar(fork, 0.12f, angle - 50.0f), 0.08f, IconTones::ICE);
    }
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.52f, 0.16f, 0.16f), {1.0f, 1.0f, 1.0f, 0.85f});
    b.Shine(IconBuilder::Centred(0.5f, 0.76f, 0.035f, 0.16f), 0.0f, 0.7f);
    return b.Build();
}

engine::CompoundIcon Magnet() {
    IconBuilder b;
    const IconTone& red = IconTones::RED;
    // The arms continue the arc's gradient: its box runs from y 0.82 (light) to 0.10 (base).
    auto along = [&](float y) { return Color::LerpUnclamped(red.light, red.base, (0.82f - y) / 0.72f); };
    // The arms fill y 0.46 to 0.74, so they run from fraction 0.11 at the top to 0.5, where the
    // half ring takes over.
    IconTone arm{along(0.74f), along(0.46f), red.rim};
    b.Body(IconShape::Arc(0.4f, 90.0f, 0.5f), IconBuilder::Centred(0.5f, 0.46f, 0.72f, 0.72f), red);
    // The width 0.216 equals the ring's band, 0.36 * (1 - 0.4), so the sides line up.
    b.Body(IconShape::Rounded(0.01f), {0.14f, 0.46f, 0.216f, 0.28f}, arm);
    b.Body(IconShape::Rounded(0.01f), {0.644f, 0.46f, 0.216f, 0.28f}, arm);
    b.Shine(IconBuilder::Centred(0.2f, 0.5f, 0.05f, 0.2f), 0.0f, 0.6f);
    b.NextLayer();
    // Each pole is 0.01 wider than its arm on both sides and starts 0.02 below the arm's upper
    // end, hiding it.
    b.Body(IconShape::Rounded(0.03f), {0.13f, 0.72f, 0.236f, 0.2f}, IconTones::SILVER);
    b.Body(IconShape::Rounded(0.03f), {0.634f, 0.72f, 0.236f, 0.2f}, IconTones::SILVER);
    return b.Build();
}

engine::CompoundIcon Shuffle() {
    IconBuilder b;
    auto arrow = [&](Vector2 start, Vector2 bend, Vector2 turn, Vector2 end, const IconTone& tone) {
        b.Stroke(start, bend, 0.1f, tone);
        b.Stroke(bend, turn, 0.1f, tone);
        b.Stroke(turn, end, 0.1f, tone);
        // Turned by -90 degrees the head points right; it is then 0.18 long and 0.28 high, and
        // begins 0.03 before the last stroke's end point.
        b.Body(IconShape::Triangle(0.03f), IconBuilder::Centred(end.x + 0.06f, end.y, 0.28f, 0.18f), tone, -90.0f);
    };
    arrow({0.12f, 0.3f}, {0.3f, 0.3f}, {0.6f, 0.7f}, {0.72f, 0.7f}, IconTones::ORANGE);
    // The second arrow crosses the first at (0.45, 0.5); its own layer lets its rim mark it as the
    // upper one.
    b.NextLayer();
    arrow({0.12f, 0.7f}, {0.3f, 0.7f}, {0.6f, 0.3f}, {0.72f, 0.3f}, IconTones::ORANGE);
    return b.Build();
}

engine::CompoundIcon Object() {
    IconBuilder b;
    constexpr Color RIM{0.06f, 0.18f, 0.5f, 1.0f};
    const IconTone top = Flat({0.62f, 0.88f, 1.0f}, RIM);
    const IconTone left = Flat({0.26f, 0.62f, 1.0f}, RIM);
    const IconTone right = Flat({0.12f, 0.40f, 0.88f}, RIM);
    // Neighbouring shapes of a face overlap by this little so that no hairline shows between them.
    constexpr float SEAM = 0.006f;
    b.Body(IconShape::Triangle(0.0f), {0.14f, 0.66f - SEAM, 0.72f, 0.2f + SEAM}, top);
    b.Body(IconShape::Triangle(0.0f), {0.14f, 0.46f, 0.72f, 0.2f + SEAM}, top, 180.0f);
    // Each side face is a rectangle with a right-angled triangle above and the same one turned by
    // 180 degrees below, which gives slanted top and bottom edges: on the left the top falls from
    // (0.14, 0.66) to (0.5, 0.46).
    b.Body(IconShape::Rounded(0.0f), {0.14f, 0.3f - SEAM, 0.36f + SEAM, 0.16f + 2.0f * SEAM}, left);
    b.Body(IconShape::Triangle(0.0f, 0.0f), {0.14f, 0.46f, 0.36f, 0.2f}, left);
    b.Body(IconShape::Triangle(0.0f, 0.0f), {0.14f, 0.1f, 0.36f, 0.2f}, left, 180.0f);
    b.Body(IconShape::Rounded(0.0f), {0.5f, 0.3f - SEAM, 0.36f, 0.16f + 2.0f * SEAM}, right);
    b.Body(IconShape::Triangle(0.0f, 1.0f), {0.5f, 0.46f, 0.36f, 0.2f}, right);
    b.Body(IconShape::Triangle(0.0f, 1.0f), {0.5f, 0.1f, 0.36f, 0.2f}, right, 180.0f);
    Color edge{1.0f, 1.0f, 1.0f, 0.55f};
    b.DetailStroke({0.16f, 0.65f}, {0.5f, 0.46f}, 0.018f, edge);
    b.DetailStroke({0.5f, 0.46f}, {0.84f, 0.65f}, 0.018f, edge);
    b.DetailStroke({0.5f, 0.46f}, {0.5f, 0.12f}, 0.018f, edge);
    b.Shine(IconBuilder::Centred(0.42f, 0.72f, 0.16f, 0.05f), 28.0f, 0.65f);
    return b.Build();
}

engine::CompoundIcon Hand() {
    IconBuilder b;
    const IconTone& skin = IconTones::SKIN;
    // Drawn a little smaller so the turned cuff stays inside.
    b.Frame({0.05f, 0.07f, 0.9f, 0.9f});
    b.Body(IconShape::Capsule(), IconBuilder::Centred(0.42f, 0.65f, 0.15f, 0.5f), skin);
    b.Stroke({0.37f, 0.4f}, {0.24f, 0.54f}, 0.14f, skin);
    b.Body(IconShape::Rounded(0.12f), {0.3f, 0.22f, 0.42f, 0.36f}, skin);
    b.Detail(IconShape::Rounded(0.03f), IconBuilder::Centred(0.42f, 0.82f, 0.08f, 0.1f), {1.0f, 0.95f, 0.9f, 0.9f});
    // Fingers are 0.13 high but only 0.11 apart, so each lies over the one above by 0.02; a layer
    // apiece gives every finger its rim.
    for (float y : {0.52f, 0.41f, 0.3f}) {
        b.NextLayer();
        b.Body(IconShape::Capsule(), IconBuilder::Centred(0.61f, y, 0.24f, 0.13f), skin);
    }
    b.NextLayer();
    b.Body(IconShape::Rounded(0.06f), {0.26f, 0.08f, 0.5f, 0.2f}, IconTones::BLUE);
    b.Detail(IconShape::Rounded(0.0f), {0.26f, 0.19f, 0.5f, 0.03f}, {1.0f, 1.0f, 1.0f, 0.45f});
    b.Shine(IconBuilder::Centred(0.36f, 0.13f, 0.1f, 0.03f), 0.0f, 0.4f);
    // Applied in Build to the whole icon, so it would work the same anywhere before that call; the
    // frame, by contrast, had to come first.
    b.Turn(10.0f);
    return b.Build();
}

}  // namespace

std::vector<IconDesign> HudIcons::Designs() {
    return {{"coin", Coin},     {"star", Star}, {"star_sad", StarSad}, {"clock", Clock},   {"extra_time", ExtraTime},
            {"heart", Heart},   {"hint", Hint}, {"freeze", Freeze},    {"magnet", Magnet}, {"shuffle", Shuffle},
            {"object", Object}, {"hand", Hand}};
}
