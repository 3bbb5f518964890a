// Collects the UI's geometry for one frame: one vertex list, one index list and the batches
// a draw call each. Solid colours and shapes fit any batch; a batch breaks only when an image
// texture or a font atlas differs from the one the batch already samples. Works without GL;
// capacities are kept between frames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Gl.h"
#include "engine/ui/UiVertex.h"

namespace engine {

class Font;

struct UiBatch {
    // 0: no image texture sampled.
    GLuint texture = 0;
    // The font whose atlas it samples, or null.
    Font* font = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiMeshBuilder {
public:
    void Clear();

    // Screen-pixel clip of the following geometry.
    void SetClip(const Rect& clip);
    void ClearClip();
    bool HasClip() const { return clip_ != UI_NO_CLIP; }

    // The following geometry samples this image texture / this font's atlas.
    void RequireTexture(GLuint texture);
    void RequireFont(Font* font);

    std::uint32_t AddVertex(UiVertex vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order around the quad.
    void AddQuad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3);
    // A convex polygon of `count` vertices added from `first` on, as a fan.
    void AddFan(std::uint32_t first, int count);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

private:
    UiBatch& CurrentBatch();
    void StartBatch(GLuint texture, Font* font);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
    std::array<float, 4> clip_ = UI_NO_CLIP;
};

}  // namespace engine
