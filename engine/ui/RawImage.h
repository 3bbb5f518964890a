// Shows a GL texture, such as the colour texture of a render target, over its rect. The texture
// is not owned: either a texture that outlives the image, or a source asked every frame (for a
// target that is recreated on resize). Without either it draws a plain rectangle.
#pragma once

#include <functional>

#include "engine/math/Rect.h"
#include "engine/render/Gl.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    struct TextureView {
        GLuint id = 0;
        int width = 0;
        int height = 0;
    };

    void SetTexture(const Texture* texture);
    void SetTextureSource(std::function<TextureView()> source);
    TextureView CurrentTexture() const;

    // The part of the texture shown, in texture coordinates.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    void PopulateMesh(UiMeshBuilder& mesh, const UiMatrix& toScreen, const Rect& rect, Color multiplier) override;
    bool PreferredSize(Vector2& size) const override;

private:
    const Texture* texture_ = nullptr;
    std::function<TextureView()> source_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
