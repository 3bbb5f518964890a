// A named drawable for images and rich text: a compound signed-distance icon, or a region of a
// texture. Its size is its natural size in canvas units.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Texture;
class UiMeshBuilder;

class Sprite {
public:
    static std::shared_ptr<Sprite> FromIcon(std::string name, CompoundIcon icon);
    // `uvRect`: the region in texture coordinates (0..1).
    static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<const Texture> texture, Rect uvRect,
                                               Vector2 size);

    const std::string& Name() const { return name_; }
    Vector2 Size() const { return size_; }
    bool IsIcon() const { return !texture_; }
    const CompoundIcon& Icon() const { return icon_; }
    const Texture* GetTexture() const { return texture_.get(); }
    Rect UvRect() const { return uvRect_; }

    // Draws the sprite stretched over `box` (local units); with `cut` (box-normalised) only
    // the parts inside it.
    void Paint(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& box, Color multiplier,
               const FillRegion* cut = nullptr) const;

private:
    std::string name_;
    Vector2 size_;
    CompoundIcon icon_;
    std::shared_ptr<const Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
