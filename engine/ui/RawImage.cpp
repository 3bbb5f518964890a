/*
 * Draws one quad over a rect, filled from a texture or, when the texture id is 0, with the plain
 * colour. The two setters each clear the other's input, so at most one of them supplies the id and
 * size. Drawing and layout both read it through CurrentTexture, which calls a source afresh each
 * time.
 */
#include "engine/ui/RawImage.h"

#include <array>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void RawImage::SetTexture(const Texture* texture) {
    texture_ = texture;
    source_ = nullptr;
}

void RawImage::SetTextureSource(std::function<TextureView()> source) {
    source_ = std::move(source);
    texture_ = nullptr;
}

RawImage::TextureView RawImage::CurrentTexture() const {
    if (source_) return source_();
    if (texture_) return {texture_->Id(), texture_->Width(), texture_->Height()};
    return {};
}

void RawImage::PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) {
    Color color = MultiplyColors(GetColor(), multiplier);
    // A fully transparent result adds no quad, and the source isn't called for it either.
    if (color.a <= 0.0f) return;
    TextureView view = CurrentTexture();
    UiVertex base;
    base.color = PackRgba8(color);
    base.params0 = {UiModeValue(view.id != 0 ? UiDrawMode::Textured : UiDrawMode::Solid), 0.0f, 0.0f, 0.0f};
    if (view.id != 0) mesh.RequireTexture(view.id);
    constexpr std::array<Vector2, 4> CORNERS{Vector2{0.0f, 0.0f}, Vector2{1.0f, 0.0f}, Vector2{1.0f, 1.0f},
                                             Vector2{0.0f, 1.0f}};
    std::array<UiVertex, 4> v{};
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        Vector2 n = CORNERS[i];
        v[i] = base;
        v[i].position = toScreen.Apply({rect.x + n.x * rect.width, rect.y + n.y * rect.height});
        // The corner factors pick points of uvRect_: with x 0.25 and width 0.5, the left corners
        // sample u 0.25 and the right ones 0.75.
        v[i].uv = {uvRect_.x + n.x * uvRect_.width, uvRect_.y + n.y * uvRect_.height};
    }
    mesh.AddQuad(v[0], v[1], v[2], v[3]);
}

bool RawImage::PreferredSize(Vector2& size) const {
    TextureView view = CurrentTexture();
    if (view.id == 0) return false;
    size = {static_cast<float>(view.width), static_cast<float>(view.height)};
    return true;
}

}  // namespace engine
