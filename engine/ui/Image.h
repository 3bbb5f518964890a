// Shows a sprite (a compound icon or a texture region) or, without one, a plain rectangle of
// its colour. A filled image shows part of itself: a bar filling horizontally or vertically,
// or a radial sweep (from the top, clockwise, unless set otherwise).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType : std::uint8_t { Simple, Filled };

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // FillOriginHorizontal, FillOriginVertical or FillOrigin360 by method, as an int.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Fit the sprite into the rect keeping its aspect ratio.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Sizes the rect to the sprite's natural size.
    void SetNativeSize();

    // The box drawn in: the rect, or the sprite's aspect fitted into it about the pivot.
    Rect DrawRect(const Rect& rect) const;

    void PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) override;
    bool PreferredSize(Vector2& size) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
