// Draws the UI over the 3D scene: every shown canvas of the current engine, in one vertex and
// one index buffer and as few draw calls as the textures allow (see UiMeshBuilder): solid
// colours, shapes and text of one font share a batch. Call Render after the 3D renderer with
// the target (window or offscreen) bound and a viewport of the screen's size. It draws with
// depth test, face culling and scissor off and premultiplied alpha blending (ONE,
// ONE_MINUS_SRC_ALPHA), and restores those switches afterwards. Every draw call is counted in
// CurrentRenderStats(). GL objects are made on first use (or by Create) and freed by the
// destructor or ReleaseGl while the context is current (without one they are left to the
// driver).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/ShaderProgram.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

class Font;
class Texture;

class UiRenderer {
public:
    // A renderer with its shader ready; null (and `error` set) when the current GL context
    // cannot build it.
    static std::unique_ptr<UiRenderer> Create(std::string& error);

    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws the current engine's UI; needs a current GL context.
    void Render();
    // The frame's geometry without drawing (no GL needed).
    const UiMeshBuilder& BuildMesh();
    // Draw calls the last Render issued.
    int LastDrawCalls() const { return lastDrawCalls_; }
    // Frees the GL objects (call while the context is current, before it goes).
    void ReleaseGl();

private:
    struct AtlasTexture {
        std::weak_ptr<Font> font;
        std::unique_ptr<Texture> texture;
    };
    class MeshVisitor;

    bool EnsureGl();
    void UploadMesh();
    GLuint AtlasFor(Font* font);
    void DrawBatches();

    UiTraversal traversal_;
    UiMeshBuilder mesh_;
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    GpuAllocation vertexGpu_{GpuUse::UiBuffers};
    GpuAllocation indexGpu_{GpuUse::UiBuffers};
    GLint screenSizeLocation_ = -1;
    std::unique_ptr<Texture> white_;
    std::unordered_map<const Font*, AtlasTexture> atlases_;
    bool glFailed_ = false;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
