/*
 * Appends vertices and indices to shared lists while the last batch grows to cover the new
 * indices. Texture and font requirements act on that last batch, so they must be stated before the
 * triangles that need them. The current clip is copied into each vertex, which lets clip changes
 * pass without a new batch.
 */
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void UiMeshBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_ = UI_NO_CLIP;
}

void UiMeshBuilder::SetClip(const Rect& clip) { clip_ = {clip.x, clip.y, clip.XMax(), clip.YMax()}; }

void UiMeshBuilder::ClearClip() { clip_ = UI_NO_CLIP; }

void UiMeshBuilder::StartBatch(GLuint texture, Font* font) {
    batches_.push_back({texture, font, static_cast<std::uint32_t>(indices_.size()), 0});
}

UiBatch& UiMeshBuilder::CurrentBatch() {
    if (batches_.empty()) StartBatch(0, nullptr);
    return batches_.back();
}

void UiMeshBuilder::RequireTexture(GLuint texture) {
    if (texture == 0) return;
    UiBatch& batch = CurrentBatch();
    if (batch.texture == texture) return;
    // An empty slot can be filled in place: the batch's earlier triangles were added without
    // needing an image.
    if (batch.texture == 0) {
        batch.texture = texture;
        return;
    }
    StartBatch(texture, batch.font);
}

void UiMeshBuilder::RequireFont(Font* font) {
    if (!font) return;
    UiBatch& batch = CurrentBatch();
    if (batch.font == font) return;
    if (!batch.font) {
        batch.font = font;
        return;
    }
    StartBatch(batch.texture, font);
}

std::uint32_t UiMeshBuilder::AddVertex(UiVertex vertex) {
    vertex.clip = clip_;
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void UiMeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Fetched before the indices are pushed, since a batch started here takes its firstIndex from
    // the list's current size.
    UiBatch& batch = CurrentBatch();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    batch.indexCount += 3;
}

void UiMeshBuilder::AddQuad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3) {
    std::uint32_t first = AddVertex(v0);
    AddVertex(v1);
    AddVertex(v2);
    AddVertex(v3);
    AddFan(first, 4);
}

void UiMeshBuilder::AddFan(std::uint32_t first, int count) {
    // Four vertices from 8 give (8, 9, 10) and (8, 10, 11); fewer than three give nothing.
    for (int i = 1; i + 1 < count; ++i) {
        AddTriangle(first, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i + 1));
    }
}

}  // namespace engine
