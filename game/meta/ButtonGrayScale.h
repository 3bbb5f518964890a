// A greyscale-and-brightness look over a button's graphics (the shapes and images of this
// object and everything below it; texts keep the colours their screen gives them). Greyscale 0
// leaves the colours as they are, 1 turns each to the grey of its luminance; brightness 1
// leaves them, above 1 lifts them towards white, below 1 darkens them. An image showing an
// icon gets its own copy of the icon in the new colours. The look is laid over whatever the
// graphics are given meanwhile (a styled button's state look), so both can change them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
class Image;
class Shape;
class Sprite;
}  // namespace engine

class ButtonGrayScale : public engine::Component {
public:
    // Brightness 2 lifts a colour this part of the way to white.
    static constexpr float LIFT_PER_UNIT = 0.3f;

    void SetGrayscaleAmount(float amount);
    void SetBrightnessAmount(float amount);
    float GrayscaleAmount() const { return _effectAmount; }
    float BrightnessAmount() const { return _brightnessAmount; }

    // The look applied to one colour; alpha is kept.
    static engine::Color Apply(engine::Color color, float grayscale, float brightness);

    void LateUpdate() override { Refresh(); }

private:
    // A colour of a graphic: what it was given and what this look made of it.
    struct Tone {
        engine::Color given;
        engine::Color shown;
        bool known = false;
    };
    // An image's icon: the one it was given, and the recoloured copy shown for `version`.
    struct Icon {
        std::shared_ptr<const engine::Sprite> given;
        std::shared_ptr<const engine::Sprite> shown;
        int version = -1;
    };
    struct Tinted {
        engine::Ref<engine::Graphic> graphic;
        // The same component as `graphic` seen as its kind (or null), read only after `graphic`
        // was found alive; plain, since LateUpdate walks them every frame.
        engine::Shape* shape = nullptr;
        engine::Image* image = nullptr;
        Tone fill;
        Tone gradient;
        Tone border;
        Icon icon;
    };

    void Collect();
    // Lays the look over every graphic again, taking in colours changed by others.
    void Refresh();
    engine::Color Tint(Tone& tone, engine::Color current) const;
    void Recolour(Tinted& tinted) const;

    float _effectAmount = 0.0f;
    float _brightnessAmount = 1.0f;
    // Bumped by every change of the amounts, so icons are recoloured once per change.
    int _version = 0;
    bool _collected = false;
    std::vector<Tinted> _graphics;
};
