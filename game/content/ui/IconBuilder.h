// Builds an icon in the game's sticker look. Body parts form the silhouette: all of them get
// one soft drop shadow, a dark rim around their union (so parts merge instead of each
// showing its own outline), and a top-to-bottom gradient. Details are drawn on the bodies
// as they are. A new layer is drawn over everything before it with a rim of its own, for
// parts in front of others (a lid on a chest, a badge on a clock). Coordinates are fractions
// of the icon box with the origin at the lower left; lengths are fractions of its side.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CompoundIcon.h"
#include "game/content/ui/IconTone.h"

class IconBuilder {
public:
    static constexpr float RIM = 0.042f;
    static constexpr float PLATE_RIM = 0.018f;
    static constexpr engine::Vector2 SHADOW_OFFSET{0.0f, -0.03f};
    static constexpr float SHADOW_BLUR = 0.035f;
    static constexpr engine::Color SHADOW_COLOR{0.16f, 0.08f, 0.24f, 0.30f};

    // A box of `size` centred on (x, y).
    static engine::Rect Centred(float x, float y, float width, float height) {
        return {x - width * 0.5f, y - height * 0.5f, width, height};
    }
    IconBuilder& Body(const engine::ShapeStyle& shape, engine::Rect box, const IconTone& tone, float degrees = 0.0f);
    // A body capsule from `from` to `to`.
    IconBuilder& Stroke(engine::Vector2 from, engine::Vector2 to, float thickness, const IconTone& tone);
    IconBuilder& Detail(const engine::ShapeStyle& shape, engine::Rect box, engine::Color color, float degrees = 0.0f);
    IconBuilder& DetailStroke(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color);
    // A detail in a tone's gradient with a thin rim of its own (bands, plates, emblems).
    IconBuilder& Plate(const engine::ShapeStyle& shape, engine::Rect box, const IconTone& tone, float degrees = 0.0f);
    // A soft white highlight.
    IconBuilder& Shine(engine::Rect box, float degrees = 0.0f, float alpha = 0.6f);
    // A blurred light over the parts of this layer added so far.
    IconBuilder& Glow(engine::Rect box, engine::Color color, float blur = 0.12f);
    IconBuilder& NextLayer();
    // Places later parts' boxes inside `frame` (a smaller icon within this one); square frames
    // keep the shapes' proportions.
    IconBuilder& Frame(engine::Rect frame);
    // Turns the whole icon about its centre, counter-clockwise.
    IconBuilder& Turn(float degrees);

    engine::CompoundIcon Build() const;

private:
    struct Layer {
        std::vector<engine::IconPrimitive> rims;
        std::vector<engine::IconPrimitive> paints;
    };

    engine::IconPrimitive Placed(engine::ShapeStyle shape, engine::Rect box, float degrees) const;
    Layer& Current();

    std::vector<engine::IconPrimitive> shadows_;
    std::vector<Layer> layers_;
    engine::Rect frame_{0.0f, 0.0f, 1.0f, 1.0f};
    float turn_ = 0.0f;
};
