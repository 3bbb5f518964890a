/*
 * Builds sprites and draws them stretched over a box, taking one of two paths by whether a texture
 * is set. Icons are handed to ShapePainter, while textures become triangle fans here. Both paths
 * accept an optional cut in box-normalised coordinates, which the icon path first converts to
 * local units.
 */
#include "engine/ui/Sprite.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/ui/ShapePainter.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {
namespace {

// The piece's points are fractions of the box, and the same fraction picks the position and the
// texture coordinate, so a cut crops the image instead of squeezing it. A point at x 0.25 in a box
// at 10 with width 40 lands at 20.
void AddTexturedPiece(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& box, Rect uv, const ConvexPolygon& piece,
                      const UiVertex& base) {
    if (piece.Empty()) return;
    std::uint32_t first = 0;
    for (int i = 0; i < piece.count; ++i) {
        Vector2 n = piece.At(i);
        UiVertex v = base;
        v.position = toScreen.Apply({box.x + n.x * box.width, box.y + n.y * box.height});
        v.uv = {uv.x + n.x * uv.width, uv.y + n.y * uv.height};
        std::uint32_t index = mesh.AddVertex(v);
        if (i == 0) first = index;
    }
    // The fan is given by its first index and a count, so its vertices must be added one after
    // another.
    mesh.AddFan(first, piece.count);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromIcon(std::string name, CompoundIcon icon) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    // Read before the icon is moved from below.
    sprite->size_ = icon.size;
    sprite->icon_ = std::move(icon);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<const Texture> texture, Rect uvRect,
                                            Vector2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    sprite->texture_ = std::move(texture);
    sprite->uvRect_ = uvRect;
    sprite->size_ = size;
    return sprite;
}

void Sprite::Paint(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& box, Color multiplier,
                   const FillRegion* cut) const {
    if (IsIcon()) {
        if (!cut || cut->full) {
            ShapePainter::PaintIcon(mesh, toScreen, box, icon_, multiplier);
            return;
        }
        FillRegion local = ShapePainter::ToLocal(*cut, box);
        ShapePainter::PaintIcon(mesh, toScreen, box, icon_, multiplier, &local);
        return;
    }
    if (!texture_->Valid()) return;
    mesh.RequireTexture(texture_->Id());
    UiVertex base;
    base.color = PackRgba8(multiplier);
    base.params0 = {UiModeValue(UiDrawMode::Textured), 0.0f, 0.0f, 0.0f};
    if (!cut || cut->full) {
        AddTexturedPiece(mesh, toScreen, box, uvRect_, ConvexPolygon::FromRect({0.0f, 0.0f, 1.0f, 1.0f}), base);
        return;
    }
    for (int i = 0; i < cut->count; ++i) AddTexturedPiece(mesh, toScreen, box, uvRect_, cut->At(i), base);
}

}  // namespace engine
