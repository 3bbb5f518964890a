/*
 * Lays a grey and brightness look over shapes and images and redoes it in every late update. The
 * first refresh collects the graphics; each refresh then reads a colour, decides whether it is the
 * look's own earlier output or a new base, and writes the recomputed result. Changing either
 * amount raises a version number, which tells the icon step that its recoloured copy is out of
 * date. Keeping base and result apart is what stops the look from being applied on top of itself.
 */
#include "game/meta/ButtonGrayScale.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "game/core/Utilities.h"

namespace {

float Lift(float channel, float brightness) {
    if (brightness < 1.0f) return channel * std::max(brightness, 0.0f);
    const float towardsWhite = std::min((brightness - 1.0f) * ButtonGrayScale::LIFT_PER_UNIT, 1.0f);
    return channel + (1.0f - channel) * towardsWhite;
}

engine::ShapeStyle Recoloured(engine::ShapeStyle style, float grayscale, float brightness) {
    style.fillColor = ButtonGrayScale::Apply(style.fillColor, grayscale, brightness);
    style.borderColor = ButtonGrayScale::Apply(style.borderColor, grayscale, brightness);
    style.gradientColor = ButtonGrayScale::Apply(style.gradientColor, grayscale, brightness);
    return style;
}

}  // namespace

void ButtonGrayScale::SetGrayscaleAmount(float amount) {
    _effectAmount = std::clamp(amount, 0.0f, 1.0f);
    ++_version;
    Refresh();
}

void ButtonGrayScale::SetBrightnessAmount(float amount) {
    _brightnessAmount = std::max(amount, 0.0f);
    ++_version;
    Refresh();
}

engine::Color ButtonGrayScale::Apply(engine::Color color, float grayscale, float brightness) {
    const engine::Color grey = Utilities::ConvertToGrayScale(color);
    engine::Color mixed = engine::Color::LerpUnclamped(color, grey, grayscale);
    return {Lift(mixed.r, brightness), Lift(mixed.g, brightness), Lift(mixed.b, brightness), color.a};
}

// Runs once, on the first refresh, so children added afterwards are not picked up.
void ButtonGrayScale::Collect() {
    _collected = true;
    engine::GameObject& object = GetGameObject();
    for (engine::Shape* shape : object.GetComponentsInChildren<engine::Shape>(true)) {
        Tinted tinted;
        tinted.graphic = engine::Ref<engine::Graphic>(shape);
        tinted.shape = shape;
        _graphics.push_back(tinted);
    }
    for (engine::Image* image : object.GetComponentsInChildren<engine::Image>(true)) {
        Tinted tinted;
        tinted.graphic = engine::Ref<engine::Graphic>(image);
        tinted.image = image;
        _graphics.push_back(tinted);
    }
}

engine::Color ButtonGrayScale::Tint(Tone& tone, engine::Color current) const {
    // A colour other than the one shown last was set by someone else: it is the new base.
    if (!tone.known || !(current == tone.shown)) tone.given = current;
    tone.known = true;
    tone.shown = Apply(tone.given, _effectAmount, _brightnessAmount);
    return tone.shown;
}

void ButtonGrayScale::Refresh() {
    if (!_collected) Collect();
    for (Tinted& tinted : _graphics) {
        engine::Graphic* graphic = tinted.graphic.Get();
        // The raw shape and image pointers are used only after this check, as they would dangle
        // once the graphic is destroyed.
        if (!graphic) continue;
        graphic->SetColor(Tint(tinted.fill, graphic->GetColor()));
        if (tinted.image) Recolour(tinted);
        if (!tinted.shape) continue;
        engine::ShapeStyle style = tinted.shape->Style();
        style.borderColor = Tint(tinted.border, style.borderColor);
        style.gradientColor = Tint(tinted.gradient, style.gradientColor);
        tinted.shape->SetStyle(style);
    }
}

void ButtonGrayScale::Recolour(Tinted& tinted) const {
    Icon& icon = tinted.icon;
    const std::shared_ptr<const engine::Sprite>& current = tinted.image->GetSprite();
    // A sprite other than the one shown last was set from outside, so it becomes the new base, and
    // version -1 forces a rebuild even if the amounts are unchanged.
    if (current != icon.shown || icon.version < 0) {
        icon.given = current;
        icon.version = -1;
    }
    if (icon.version == _version) return;
    icon.version = _version;
    const bool plain = _effectAmount == 0.0f && _brightnessAmount == 1.0f;
    if (plain || !icon.given || !icon.given->IsIcon()) {
        icon.shown = icon.given;
    } else {
        // Other images may share the sprite, so its icon is copied and only the copy is
        // recoloured.
        engine::CompoundIcon copy = icon.given->Icon();
        for (engine::IconPrimitive& primitive : copy.primitives) {
            primitive.style = Recoloured(primitive.style, _effectAmount, _brightnessAmount);
        }
        icon.shown = engine::Sprite::FromIcon(icon.given->Name(), std::move(copy));
    }
    tinted.image->SetSprite(icon.shown);
}
