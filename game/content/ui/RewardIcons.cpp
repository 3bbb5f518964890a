/*
 * Composes chests, a piggy bank and prize boxes from simple shapes and lists each under a sprite
 * name with the function that draws it. A drawing function starts its own IconBuilder, adds parts
 * from back to front and returns Build(). Bodies added between two NextLayer calls share one rim,
 * so the place of each NextLayer decides which shapes merge and which stand out from what lies
 * behind. A ChestLook gives a chest its colours and emblem, and the closed and open versions share
 * ChestBody and LockPlate.
 */
#include "game/content/ui/RewardIcons.h"

#include "game/content/ui/IconBuilder.h"
#include "game/content/ui/IconShape.h"
#include "game/content/ui/IconTone.h"

namespace {

using engine::Color;
using engine::CornerRadii;
using engine::Rect;

// The piggy bank's eye; its slot and nostrils take the pink tone's rim instead.
constexpr Color INK{0.16f, 0.18f, 0.34f, 1.0f};

// Selects the case in LockPlate; a new value needs a case there, or its plate stays bare.
enum class Emblem { Keyhole, Star, Gem };

// `body` colours the front and the lid, `trim` the bands, the edges and the lock plate.
struct ChestLook {
    IconTone body;
    IconTone trim;
    Emblem emblem;
};

// Differs from WOODEN_CHEST only in its trim, gold instead of slate.
constexpr ChestLook LEVEL_CHEST{IconTones::WOOD, IconTones::GOLD, Emblem::Keyhole};
constexpr ChestLook STAR_CHEST{IconTones::PURPLE, IconTones::GOLD, Emblem::Star};
constexpr ChestLook WOODEN_CHEST{IconTones::WOOD, IconTones::SLATE, Emblem::Keyhole};
constexpr ChestLook SILVER_CHEST{IconTones::SILVER, IconTones::BLUE, Emblem::Keyhole};
constexpr ChestLook GOLD_CHEST{IconTones::GOLD, IconTones::RED, Emblem::Gem};

// The lock plate at the front of the lid's lower edge, centred on (0.5, y).
void LockPlate(IconBuilder& b, const ChestLook& look, float y) {
    // The plate has the same trim tone as the band it sits on; the rim of a new layer is what sets
    // it apart.
    b.NextLayer();
    b.Body(IconShape::Rounded(0.04f), IconBuilder::Centred(0.5f, y, 0.18f, 0.21f), look.trim);
    switch (look.emblem) {
        case Emblem::Keyhole:
            // The circle reaches down to y - 0.01 and the triangle up to y + 0.015, so they
            // overlap and read as one keyhole.
            b.Detail(IconShape::Circle(), IconBuilder::Centred(0.5f, y + 0.025f, 0.07f, 0.07f), look.trim.rim);
            b.Detail(IconShape::Triangle(0.005f), IconBuilder::Centred(0.5f, y - 0.03f, 0.06f, 0.09f), look.trim.rim);
            break;
        case Emblem::Star:
            // A Plate and not a Detail: on the star chest this is gold on gold, and the plate's
            // own rim keeps the star visible.
            b.Plate(IconShape::Star(0.01f), IconBuilder::Centred(0.5f, y, 0.13f, 0.13f), IconTones::GOLD);
            break;
        case Emblem::Gem:
            // The 45 degree turn makes a diamond of the square, about 0.127 from corner to corner,
            // which still fits the plate's width of 0.18.
            b.Plate(IconShape::Rounded(0.02f), IconBuilder::Centred(0.5f, y, 0.09f, 0.09f), IconTones::ICE, 45.0f);
            break;
    }
}

// Replaces the alpha instead of multiplying it, so the gradient beneath shows through the dark
// line.
Color Faint(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The chest's front up to `top`: planks, iron bands and the band along its upper edge.
void ChestBody(IconBuilder& b, const ChestLook& look, float top) {
    // The bottom edge is fixed at 0.12, so `top` must lie above it: 0.5 gives a height of 0.38.
    // The upper corners are nearly square because a band runs along them.
    b.Body(IconShape::Rounded(CornerRadii{0.03f, 0.03f, 0.08f, 0.08f}), {0.1f, 0.12f, 0.8f, top - 0.12f}, look.body);
    b.DetailStroke({0.16f, 0.29f}, {0.84f, 0.29f}, 0.018f, Faint(look.body.rim, 0.35f));
    // A strip from top - 0.12 to top - 0.07, right below the upper band, which looks like the
    // shade the band casts.
    b.Detail(IconShape::Rounded(0.0f), {0.1f, top - 0.12f, 0.8f, 0.05f}, Faint(look.body.rim, 0.3f));
    // Spans 0.30 to 0.37 and 0.63 to 0.70, mirrored about 0.5. ClosedChest repeats these positions
    // on the lid so that the bands line up.
    for (float x : {0.3f, 0.63f}) b.Plate(IconShape::Rounded(0.01f), {x, 0.12f, 0.07f, top - 0.12f}, look.trim);
    // Comes after the upright bands to cover their top ends.
    b.Plate(IconShape::Rounded(0.015f), {0.1f, top - 0.07f, 0.8f, 0.07f}, look.trim);
}

engine::CompoundIcon ClosedChest(const ChestLook& look) {
    IconBuilder b;
    ChestBody(b, look, 0.5f);
    b.NextLayer();
    // Overlaps the front by 0.04 and stands out 0.03 on each side, so no gap shows at the seam.
    b.Body(IconShape::Rounded(CornerRadii{0.22f, 0.22f, 0.03f, 0.03f}), {0.07f, 0.46f, 0.86f, 0.42f}, look.body);
    b.DetailStroke({0.14f, 0.66f}, {0.86f, 0.66f}, 0.018f, Faint(look.body.rim, 0.35f));
    for (float x : {0.3f, 0.63f}) b.Plate(IconShape::Rounded(0.01f), {x, 0.5f, 0.07f, 0.38f}, look.trim);
    b.Plate(IconShape::Rounded(0.02f), {0.07f, 0.44f, 0.86f, 0.08f}, look.trim);
    b.Shine(IconBuilder::Centred(0.2f, 0.76f, 0.12f, 0.05f), 50.0f, 0.5f);
    LockPlate(b, look, 0.47f);
    return b.Build();
}

// The front is drawn last and reaches up to 0.6, so it hides the lower edges of the coins: the
// outer ones start at 0.555. That makes them lie inside the chest.
engine::CompoundIcon OpenChest(const ChestLook& look) {
    IconBuilder b;
    b.Body(IconShape::Rounded(CornerRadii{0.16f, 0.16f, 0.02f, 0.02f}), {0.11f, 0.56f, 0.78f, 0.37f}, look.body);
    // The hollow of the lid: inset by 0.06 at the sides and 0.04 at the top, in the rim colour
    // darkened to 70 percent.
    b.Detail(IconShape::Rounded(CornerRadii{0.12f, 0.12f, 0.02f, 0.02f}), {0.17f, 0.6f, 0.66f, 0.29f},
             {look.body.rim.r * 0.7f, look.body.rim.g * 0.7f, look.body.rim.b * 0.7f, 1.0f});
    // Has to stay before NextLayer, since a glow only lights the parts of its own layer.
    b.Glow(IconBuilder::Centred(0.5f, 0.66f, 0.44f, 0.16f), {1.0f, 0.92f, 0.45f, 0.9f}, 0.14f);
    b.NextLayer();
    // The outer pair comes first, so the inner pair lies over it. One layer holds all four, giving
    // the heap a single rim.
    const Rect coins[] = {
        IconBuilder::Centred(0.27f, 0.64f, 0.2f, 0.17f), IconBuilder::Centred(0.73f, 0.64f, 0.2f, 0.17f),
        IconBuilder::Centred(0.39f, 0.7f, 0.22f, 0.19f), IconBuilder::Centred(0.61f, 0.71f, 0.22f, 0.19f)};
    for (const Rect& coin : coins) {
        b.Body(IconShape::Circle(), coin, IconTones::GOLD);
        // Different factors make up for the flattened coin: 0.2 by 0.17 gives a star box of 0.09
        // by 0.085, nearly square.
        Rect star = IconBuilder::Centred(coin.Center().x, coin.Center().y, coin.width * 0.45f, coin.height * 0.5f);
        b.Plate(IconShape::Star(0.01f), star, IconTones::GOLD);
    }
    // Four points, no rounding and a small inner ratio give a thin sparkle.
    b.Detail(IconShape::Star(0.0f, 0.25f, 4), IconBuilder::Centred(0.76f, 0.8f, 0.1f, 0.12f),
             {1.0f, 1.0f, 1.0f, 0.95f});
    b.Detail(IconShape::Star(0.0f, 0.25f, 4), IconBuilder::Centred(0.25f, 0.76f, 0.07f, 0.08f),
             {1.0f, 1.0f, 1.0f, 0.9f});
    b.NextLayer();
    ChestBody(b, look, 0.6f);
    b.Shine(IconBuilder::Centred(0.2f, 0.44f, 0.1f, 0.04f), 0.0f, 0.4f);
    LockPlate(b, look, 0.53f);
    return b.Build();
}

engine::CompoundIcon PiggyBank() {
    IconBuilder b;
    const IconTone& pink = IconTones::PINK;
    // The coin reaches down to 0.74 and the body, a layer further on, up to 0.8, so the coin seems
    // to be halfway in the slot.
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.47f, 0.83f, 0.18f, 0.18f), IconTones::GOLD);
    b.Body(IconShape::Rounded(0.05f), {0.26f, 0.12f, 0.12f, 0.2f}, pink);
    b.Body(IconShape::Rounded(0.05f), {0.56f, 0.12f, 0.12f, 0.2f}, pink);
    b.Body(IconShape::Triangle(0.04f), IconBuilder::Centred(0.68f, 0.78f, 0.15f, 0.16f), pink, -25.0f);
    // The curled tail: 0.62 of a ring is about 223 degrees, so it runs from 200 degrees past the
    // top to about 63 and leaves a gap at the lower right.
    b.Body(IconShape::Arc(0.45f, 200.0f, 0.62f), IconBuilder::Centred(0.12f, 0.56f, 0.11f, 0.11f), pink);
    b.NextLayer();
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.47f, 0.5f, 0.74f, 0.6f), pink);
    b.DetailStroke({0.39f, 0.755f}, {0.55f, 0.755f}, 0.035f, pink.rim);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.64f, 0.6f, 0.06f, 0.07f), INK);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.66f, 0.47f, 0.1f, 0.06f), {1.0f, 0.45f, 0.6f, 0.45f});
    b.Shine(IconBuilder::Centred(0.28f, 0.64f, 0.16f, 0.06f), 35.0f, 0.6f);
    b.NextLayer();
    // The snout and the nearer ear share the front layer, which outlines them against the body;
    // the other ear went in behind it.
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.84f, 0.5f, 0.15f, 0.2f), pink);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.82f, 0.5f, 0.03f, 0.055f), pink.rim);
    b.Detail(IconShape::Circle(), IconBuilder::Centred(0.87f, 0.5f, 0.03f, 0.055f), pink.rim);
    b.Body(IconShape::Triangle(0.04f), IconBuilder::Centred(0.56f, 0.8f, 0.14f, 0.15f), pink, 15.0f);
    return b.Build();
}

// From back to front: the bow's loops, the box, the lid that overhangs it by 0.04 on each side,
// and the knot that covers where the loops meet the lid.
engine::CompoundIcon PrizeBox(const IconTone& box) {
    IconBuilder b;
    const IconTone& ribbon = IconTones::GOLD;
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.37f, 0.79f, 0.26f, 0.17f), ribbon, 25.0f);
    b.Body(IconShape::Circle(), IconBuilder::Centred(0.63f, 0.79f, 0.26f, 0.17f), ribbon, -25.0f);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.05f), {0.16f, 0.12f, 0.68f, 0.5f}, box);
    b.Plate(IconShape::Rounded(0.0f), {0.44f, 0.12f, 0.12f, 0.5f}, ribbon);
    b.Shine(IconBuilder::Centred(0.26f, 0.5f, 0.05f, 0.12f), 0.0f, 0.45f);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.04f), {0.12f, 0.56f, 0.76f, 0.18f}, box);
    b.Plate(IconShape::Rounded(0.0f), {0.43f, 0.56f, 0.14f, 0.18f}, ribbon);
    b.Shine(IconBuilder::Centred(0.25f, 0.69f, 0.12f, 0.035f), 0.0f, 0.6f);
    b.NextLayer();
    b.Body(IconShape::Rounded(0.04f), IconBuilder::Centred(0.5f, 0.76f, 0.13f, 0.11f), ribbon);
    return b.Build();
}

}  // namespace

// IconDesign::make is a plain function pointer, so these lambdas must capture nothing; the looks
// and tones are static constants and can be named without a capture.
std::vector<IconDesign> RewardIcons::Designs() {
    return {{"chest_level_closed", [] { return ClosedChest(LEVEL_CHEST); }},
            {"chest_level_open", [] { return OpenChest(LEVEL_CHEST); }},
            {"chest_star_closed", [] { return ClosedChest(STAR_CHEST); }},
            {"chest_star_open", [] { return OpenChest(STAR_CHEST); }},
            {"pass_chest_1_closed", [] { return ClosedChest(WOODEN_CHEST); }},
            {"pass_chest_1_open", [] { return OpenChest(WOODEN_CHEST); }},
            {"pass_chest_2_closed", [] { return ClosedChest(SILVER_CHEST); }},
            {"pass_chest_2_open", [] { return OpenChest(SILVER_CHEST); }},
            {"pass_chest_3_closed", [] { return ClosedChest(GOLD_CHEST); }},
            {"pass_chest_3_open", [] { return OpenChest(GOLD_CHEST); }},
            {"piggy_bank", PiggyBank},
            {"prize_box_blue", [] { return PrizeBox(IconTones::BLUE); }},
            {"prize_box_red", [] { return PrizeBox(IconTones::RED); }}};
}
