/*
 * Draws button icons as layered shapes in a unit box with y pointing up. Each design function
 * makes its own IconBuilder, adds parts back to front and returns the built icon. Parts given to
 * Body or Stroke in one layer get their rims beneath that layer's fills and fuse into one outline,
 * while NextLayer lets a part's rim show over what is already there. Speaker, Note, Phone and
 * Slash draw into a caller's builder, so toggle versions can share a picture.
 */
#include "game/content/ui/ControlIcons.h"

#include <cmath>
#include <iterator>

#include "engine/math/Mathf.h"
#include "game/content/ui/IconBuilder.h"
#include "game/content/ui/IconShape.h"
#include "game/content/ui/IconTone.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color INK{0.16f, 0.22f, 0.50f, 1.0f};

// Degrees run counter-clockwise from the right: radius 0.33 at 135 degrees about (0.5, 0.52) lands
// up and to the left, near (0.27, 0.75).
Vector2 Polar(Vector2 centre, float radius, float degrees) {
    float radians = degrees * engine::Mathf::DEG2RAD;
    return centre + Vector2{std::cos(radians), std::sin(radians)} * radius;
}

// The colour `tone`'s gradient has at height y of a body spanning `box`.
Color GradientAt(const IconTone& tone, const Rect& box, float y) {
    // The fraction is 0 at the top edge, where the tone is light, and 1 at the bottom. It is not
    // clamped, so a y outside the box overshoots the two colours, and the box needs a height above
    // zero.
    return Color::LerpUnclamped(tone.light, tone.base, (box.YMax() - y) / box.height);
}

// A red stroke across an icon: the "off" of a toggle.
void Slash(IconBuilder& b) {
    // The stroke needs its own layer so that its rim lies over the finished icon; call this after
    // the rest is drawn.
    b.NextLayer();
    b.Stroke({0.2f, 0.8f}, {0.8f, 0.2f}, 0.11f, IconTones::RED);
    b.Shine(IconBuilder::Centred(0.34f, 0.68f, 0.1f, 0.035f), -45.0f, 0.6f);
}

engine::CompoundIcon Pause() {
    IconBuilder b;
    for (float x : {0.33f, 0.67f}) {
        b.Body(IconShape::Rounded(0.07f), IconBuilder::Centred(x, 0.52f, 0.22f, 0.7f), IconTones::BLUE);
        b.Shine(IconBuilder::Centred(x - 0.05f, 0.72f, 0.045f, 0.18f), 0.0f, 0.6f);
    }
    return b.Build();
}

engine::CompoundIcon Play() {
    IconBuilder b;
    const IconTone& green = IconTones::GREEN;
    // Turned by -90 degrees, the tip points right and the box's 0.76 width becomes the icon's
    // height. The lighter end starts 35% of the way to the base colour, which softens the run from
    // top to bottom.
    IconTone across{Color::LerpUnclamped(green.light, green.base, 0.35f), green.base, green.rim};
    b.Body(IconShape::Triangle(0.08f), IconBuilder::Centred(0.55f, 0.52f, 0.76f, 0.66f), across, -90.0f);
    b.Shine(IconBuilder::Centred(0.34f, 0.66f, 0.05f, 0.2f), 0.0f, 0.6f);
    return b.Build();
}

engine::CompoundIcon Settings() {
    IconBuilder b;
    Vector2 centre{0.5f, 0.51f};
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees keeps each tooth's turn within 22.5 degrees of an axis, so Body
        // gives all eight a gradient instead of the flat tone of a diagonal part.
        float angle = 22.5f + 45.0f * static_cast<float>(i);
        Vector2 tooth = Polar(centre, 0.32f, angle);
        // A turn of angle - 90 points the tooth's own top outward. Teeth reach from radius 0.235
        // to 0.405, and the disc of radius 0.32 added next covers their inner ends.
        b.Body(IconShape::Rounded(0.035f), IconBuilder::Centred(tooth.x, tooth.y, 0.17f, 0.17f), IconTones::SLATE,
               angle - 90.0f);
    }
    b.Body(IconShape::Circle(), IconBuilder::Centred(centre.x, centre.y, 0.64f, 0.64f), IconTones::SLATE);
    b.Shine(IconBuilder::Centred(0.3f, 0.66f, 0.14f, 0.05f), 50.0f, 0.6f);
    b.NextLayer();
    b.Body(IconShape::Circle(), IconBuilder::Centred(centre.x, centre.y, 0.3f, 0.3f), IconTones::SILVER);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(centre.x, centre.y, 0.12f, 0.12f), IconTones::SLATE.rim);
    return b.Build();
}

void Speaker(IconBuilder& b) {
    const IconTone& blue = IconTones::BLUE;
    b.Body(IconShape::Rounded(0.04f), {0.1f, 0.36f, 0.22f, 0.3f}, blue);
    // Turned by 90 degrees the triangle points left, with its tip buried in the box, and widens to
    // the right as the cone.
    b.Body(IconShape::Triangle(0.04f), IconBuilder::Centred(0.36f, 0.51f, 0.7f, 0.36f), blue, 90.0f);
    b.Shine(IconBuilder::Centred(0.19f, 0.58f, 0.08f, 0.035f), 0.0f, 0.6f);
}

engine::CompoundIcon SoundOn() {
    IconBuilder b;
    Speaker(b);
    // The inner ratios keep both waves about equally thick: 0.23 * (1 - 0.62) is 0.087 and 0.38 *
    // (1 - 0.76) is 0.091.
    b.Body(IconShape::Arc(0.62f, 50.0f, 0.22f), IconBuilder::Centred(0.5f, 0.51f, 0.46f, 0.46f), IconTones::BLUE);
    b.Body(IconShape::Arc(0.76f, 45.0f, 0.25f), IconBuilder::Centred(0.5f, 0.51f, 0.76f, 0.76f), IconTones::BLUE);
    return b.Build();
}

engine::CompoundIcon SoundOff() {
    IconBuilder b;
    Speaker(b);
    b.NextLayer();
    b.Stroke({0.64f, 0.38f}, {0.86f, 0.62f}, 0.1f, IconTones::RED);
    b.Stroke({0.64f, 0.62f}, {0.86f, 0.38f}, 0.1f, IconTones::RED);
    return b.Build();
}

void Note(IconBuilder& b) {
    const IconTone& purple = IconTones::PURPLE;
    b.Body(IconShape::Rounded(0.02f), {0.4f, 0.26f, 0.07f, 0.52f}, purple);
    b.Body(IconShape::Rounded(0.02f), {0.77f, 0.32f, 0.07f, 0.52f}, purple);
    // The beam runs between the stems' centre lines, 0.02 below their tops; its slope is
    // atan2(0.06, 0.37), about 9 degrees.
    Vector2 from{0.435f, 0.76f};
    Vector2 to{0.805f, 0.82f};
    Vector2 mid = (from + to) * 0.5f;
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::RAD2DEG;
    b.Body(IconShape::Rounded(0.03f), IconBuilder::Centred(mid.x, mid.y, 0.44f, 0.13f), purple, degrees);
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.33f, 0.26f, 0.25f, 0.2f), purple, 20.0f);
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.7f, 0.32f, 0.25f, 0.2f), purple, 20.0f);
    b.Shine(IconBuilder::Centred(0.29f, 0.3f, 0.08f, 0.035f), 20.0f, 0.6f);
    b.Shine(IconBuilder::Centred(0.66f, 0.36f, 0.08f, 0.035f), 20.0f, 0.6f);
}

engine::CompoundIcon MusicOn() {
    IconBuilder b;
    Note(b);
    return b.Build();
}

engine::CompoundIcon MusicOff() {
    IconBuilder b;
    Note(b);
    Slash(b);
    return b.Build();
}

void Phone(IconBuilder& b) {
    b.Body(IconShape::Rounded(0.08f), IconBuilder::Centred(0.5f, 0.52f, 0.38f, 0.72f), IconTones::ORANGE);
    b.Detail(IconShape::Rounded(0.03f), IconBuilder::Centred(0.5f, 0.55f, 0.28f, 0.48f), {1.0f, 0.97f, 0.9f, 1.0f});
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.235f, 0.06f, 0.06f), {1.0f, 0.97f, 0.9f, 1.0f});
    b.Shine(IconBuilder::Centred(0.42f, 0.7f, 0.05f, 0.16f), 0.0f, 0.5f);
}

engine::CompoundIcon VibrationOn() {
    IconBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        float inner = 0.5f + side * 0.28f;
        float outer = 0.5f + side * 0.36f;
        // A stroke reaches half its thickness past both points, so strokes that share a point
        // overlap there and leave a round corner without a gap.
        b.Stroke({inner, 0.7f}, {outer, 0.61f}, 0.065f, IconTones::ORANGE);
        b.Stroke({outer, 0.61f}, {inner, 0.52f}, 0.065f, IconTones::ORANGE);
        b.Stroke({inner, 0.52f}, {outer, 0.43f}, 0.065f, IconTones::ORANGE);
        b.Stroke({outer, 0.43f}, {inner, 0.34f}, 0.065f, IconTones::ORANGE);
    }
    b.NextLayer();
    Phone(b);
    return b.Build();
}

engine::CompoundIcon VibrationOff() {
    IconBuilder b;
    Phone(b);
    Slash(b);
    return b.Build();
}

engine::CompoundIcon Close() {
    IconBuilder b;
    // One layer for both strokes puts both rims under both fills, so no outline cuts through the
    // crossing.
    b.Stroke({0.24f, 0.26f}, {0.76f, 0.78f}, 0.2f, IconTones::RED);
    b.Stroke({0.24f, 0.78f}, {0.76f, 0.26f}, 0.2f, IconTones::RED);
    b.Shine(IconBuilder::Centred(0.3f, 0.78f, 0.1f, 0.04f), -45.0f, 0.6f);
    return b.Build();
}

engine::CompoundIcon Plus() {
    IconBuilder b;
    b.Stroke({0.18f, 0.52f}, {0.82f, 0.52f}, 0.22f, IconTones::GREEN);
    b.Stroke({0.5f, 0.2f}, {0.5f, 0.84f}, 0.22f, IconTones::GREEN);
    b.Shine(IconBuilder::Centred(0.46f, 0.8f, 0.04f, 0.1f), 0.0f, 0.6f);
    return b.Build();
}

engine::CompoundIcon Check() {
    IconBuilder b;
    b.Stroke({0.18f, 0.52f}, {0.4f, 0.3f}, 0.2f, IconTones::GREEN);
    // Starts at the point where the short stroke ended; both are close to 45 degrees and so take
    // one flat tone, which hides the joint.
    b.Stroke({0.4f, 0.3f}, {0.82f, 0.76f}, 0.2f, IconTones::GREEN);
    b.Shine(IconBuilder::Centred(0.7f, 0.7f, 0.12f, 0.04f), 48.0f, 0.6f);
    return b.Build();
}

engine::CompoundIcon Lock() {
    IconBuilder b;
    const IconTone& steel = IconTones::SILVER;
    Rect arc = IconBuilder::Centred(0.5f, 0.62f, 0.5f, 0.5f);
    // The arms take over the shackle's gradient where the half ring stops. The ring's box spans y
    // 0.37 to 0.87, so the arms begin at fraction 0.5 (y 0.62) and end at 0.74 (y 0.5).
    IconTone arm{GradientAt(steel, arc, 0.62f), GradientAt(steel, arc, 0.5f), steel.rim};
    b.Body(IconShape::Arc(0.6f, 270.0f, 0.5f), arc, steel);
    // Each arm is 0.1 wide to match the ring's band, 0.25 * (1 - 0.6), and has square corners so
    // that it meets the band flush.
    b.Body(IconShape::Rounded(0.0f), {0.25f, 0.5f, 0.1f, 0.12f}, arm);
    b.Body(IconShape::Rounded(0.0f), {0.65f, 0.5f, 0.1f, 0.12f}, arm);
    b.NextLayer();
    // The body's top is at y 0.58 and the arms go down to 0.5, so this layer hides their ends.
    b.Body(IconShape::Rounded(0.08f), {0.15f, 0.12f, 0.7f, 0.46f}, IconTones::GOLD);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.38f, 0.11f, 0.11f), IconTones::GOLD.rim);
    b.Detail(IconShape::Triangle(0.01f), IconBuilder::Centred(0.5f, 0.3f, 0.09f, 0.14f), IconTones::GOLD.rim);
    b.Shine(IconBuilder::Centred(0.28f, 0.5f, 0.12f, 0.045f), 0.0f, 0.65f);
    return b.Build();
}

engine::CompoundIcon Copy() {
    IconBuilder b;
    b.Body(IconShape::Rounded(0.07f), {0.12f, 0.32f, 0.48f, 0.58f}, IconTones::BLUE);
    b.Shine(IconBuilder::Centred(0.22f, 0.8f, 0.08f, 0.035f), 0.0f, 0.6f);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.07f), {0.38f, 0.12f, 0.48f, 0.58f}, IconTones::PAPER);
    for (float y : {0.54f, 0.42f, 0.3f}) b.DetailStroke({0.48f, y}, {0.76f, y}, 0.045f, IconTones::PAPER.rim * 0.9f);
    return b.Build();
}

engine::CompoundIcon Mail() {
    IconBuilder b;
    const IconTone& paper = IconTones::PAPER;
    b.Body(IconShape::Rounded(0.08f), {0.1f, 0.18f, 0.8f, 0.6f}, paper);
    engine::ShapeStyle fold = IconShape::Triangle(0.02f);
    fold.borderWidth = 0.022f;
    fold.borderColor = {0.62f, 0.70f, 0.88f, 1.0f};
    b.Detail(fold, {0.12f, 0.2f, 0.76f, 0.3f}, {0.88f, 0.92f, 0.99f, 1.0f});
    // Set after the first Detail, which took its own copy, so only the flap gets the gradient.
    // Detail does not adjust colours for a turn: at 180 degrees the white fill lands at the flap's
    // tip.
    fold.gradient = engine::GradientDirection::Vertical;
    fold.gradientColor = {0.9f, 0.94f, 1.0f, 1.0f};
    b.Detail(fold, {0.12f, 0.4f, 0.76f, 0.36f}, WHITE, 180.0f);
    b.NextLayer();
    b.Body(IconShape::Heart(), IconBuilder::Centred(0.5f, 0.44f, 0.2f, 0.17f), IconTones::RED);
    return b.Build();
}

engine::CompoundIcon Leaderboard() {
    IconBuilder b;
    b.Body(IconShape::Rounded(0.04f), {0.1f, 0.12f, 0.28f, 0.34f}, IconTones::SILVER);
    b.Body(IconShape::Rounded(0.04f), {0.62f, 0.12f, 0.28f, 0.26f}, IconTones::BRONZE);
    b.Shine(IconBuilder::Centred(0.17f, 0.4f, 0.06f, 0.03f), 0.0f, 0.6f);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.04f), {0.34f, 0.12f, 0.32f, 0.48f}, IconTones::GOLD);
    b.DetailStroke({0.51f, 0.24f}, {0.51f, 0.46f}, 0.07f, IconTones::GOLD.rim);
    b.DetailStroke({0.51f, 0.46f}, {0.46f, 0.42f}, 0.06f, IconTones::GOLD.rim);
    b.Shine(IconBuilder::Centred(0.4f, 0.54f, 0.06f, 0.03f), 0.0f, 0.6f);
    b.NextLayer();
    b.Body(IconShape::Star(0.04f, 0.5f), IconBuilder::Centred(0.5f, 0.76f, 0.34f, 0.32f), IconTones::GOLD);
    return b.Build();
}

engine::CompoundIcon Rate() {
    IconBuilder b;
    struct Placed {
        float x;
        float y;
        float size;
    };
    // Drawn from the ends in, so the middle stars overlap their neighbours.
    const Placed order[] = {{0.19f, 0.38f, 0.25f},
                            {0.81f, 0.38f, 0.25f},
                            {0.335f, 0.52f, 0.3f},
                            {0.665f, 0.52f, 0.3f},
                            {0.5f, 0.6f, 0.38f}};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        // Stars of a pair do not overlap each other and can share a layer; a new one begins for
        // the inner pair and again for the middle star.
        if (i == 2 || i == 4) b.NextLayer();
        const Placed& star = order[i];
        b.Body(IconShape::Star(0.03f, 0.5f), IconBuilder::Centred(star.x, star.y, star.size, star.size),
               IconTones::GOLD);
        b.Shine(IconBuilder::Centred(star.x - star.size * 0.15f, star.y + star.size * 0.1f, star.size * 0.2f,
                                     star.size * 0.08f),
                40.0f, 0.7f);
    }
    return b.Build();
}

engine::CompoundIcon NoAds() {
    IconBuilder b;
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.5f, 0.52f, 0.8f, 0.8f), IconTones::PAPER);
    // "AD" in strokes, the two letters apart so the slash runs between them.
    constexpr float LOW = 0.41f;
    constexpr float HIGH = 0.64f;
    constexpr float PEN = 0.07f;
    b.DetailStroke({0.2f, LOW}, {0.3f, HIGH}, PEN, INK);
    b.DetailStroke({0.3f, HIGH}, {0.4f, LOW}, PEN, INK);
    b.DetailStroke({0.245f, 0.49f}, {0.355f, 0.49f}, PEN * 0.8f, INK);
    b.DetailStroke({0.57f, LOW}, {0.57f, HIGH}, PEN, INK);
    b.DetailStroke({0.57f, LOW}, {0.63f, LOW}, PEN, INK);
    b.DetailStroke({0.57f, HIGH}, {0.63f, HIGH}, PEN, INK);
    // The outer radius of the D's bow is 0.115 + 0.035 = 0.15, half a pen beyond the bars' centre
    // lines. The inner ratio 1 - 0.07 / 0.15, about 0.53, makes the band one pen thick, so it
    // meets both bars flush.
    float radius = (HIGH - LOW) * 0.5f + PEN * 0.5f;
    b.Detail(IconShape::Arc(1.0f - PEN / radius, 0.0f, 0.5f),
             IconBuilder::Centred(0.63f, (LOW + HIGH) * 0.5f, 2.0f * radius, 2.0f * radius), INK);
    b.NextLayer();
    b.Body(IconShape::Arc(0.78f), IconBuilder::Centred(0.5f, 0.52f, 0.8f, 0.8f), IconTones::RED);
    // The ends at radius 0.33 plus half the thickness reach 0.3725, inside the ring's band of
    // 0.312 to 0.4, so the slash joins the ring without poking out.
    b.Stroke(Polar({0.5f, 0.52f}, 0.33f, 135.0f), Polar({0.5f, 0.52f}, 0.33f, -45.0f), 0.085f, IconTones::RED);
    b.Shine(IconBuilder::Centred(0.26f, 0.7f, 0.12f, 0.04f), 50.0f, 0.6f);
    return b.Build();
}

}  // namespace

std::vector<IconDesign> ControlIcons::Designs() {
    return {{"pause", Pause},
            {"play", Play},
            {"settings", Settings},
            {"sound_on", SoundOn},
            {"sound_off", SoundOff},
            {"music_on", MusicOn},
            {"music_off", MusicOff},
            {"vibration_on", VibrationOn},
            {"vibration_off", VibrationOff},
            {"close", Close},
            {"plus", Plus},
            {"check", Check},
            {"lock", Lock},
            {"copy", Copy},
            {"mail", Mail},
            {"leaderboard", Leaderboard},
            {"rate", Rate},
            {"no_ads", NoAds}};
}
