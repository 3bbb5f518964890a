/*
 * Gathers the visible graphics into one CPU mesh, then uploads and draws it with a single shader
 * program. Render drives the order: build the mesh, make the GL objects if needed, save the
 * switches, upload, draw. The vertex array ties the attribute layout to both buffers, so it is
 * bound for the upload and again for the draw. Texture unit 0 carries a batch's image and unit 1
 * its font atlas, with a white pixel standing in for either when absent.
 */
#include "engine/ui/UiRenderer.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiShaderSource.h"

namespace engine {
namespace {

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* ByteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

// Records into the bound vertex array and captures the current GL_ARRAY_BUFFER, so both must be
// bound first.
void FloatAttribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offset));
}

// GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
void ColorAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), ByteOffset(offset));
}

// Restores the switches the UI pass changes.
class StateGuard {
public:
    // Only these four switches are saved; the blend function, program and texture bindings stay as
    // the pass leaves them.
    StateGuard()
        : depth_(glIsEnabled(GL_DEPTH_TEST)), cull_(glIsEnabled(GL_CULL_FACE)), blend_(glIsEnabled(GL_BLEND)),
          scissor_(glIsEnabled(GL_SCISSOR_TEST)) {}
    ~StateGuard() {
        Set(GL_DEPTH_TEST, depth_);
        Set(GL_CULL_FACE, cull_);
        Set(GL_BLEND, blend_);
        Set(GL_SCISSOR_TEST, scissor_);
    }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

private:
    static void Set(GLenum capability, GLboolean enabled) {
        if (enabled == GL_TRUE) {
            glEnable(capability);
        } else {
            glDisable(capability);
        }
    }

    GLboolean depth_;
    GLboolean cull_;
    GLboolean blend_;
    GLboolean scissor_;
};

}  // namespace

class UiRenderer::MeshVisitor final : public UiGraphicVisitor {
public:
    explicit MeshVisitor(UiMeshBuilder& mesh) : mesh_(mesh) {}

    // A tint alpha of 0.5 in a group of alpha 0.5 draws at 0.25; at zero the graphic adds no
    // geometry. The clip is builder state that applies to whatever follows, so it is set or
    // cleared before each PopulateMesh, or the previous graphic's clip would carry over.
    void Visit(Graphic& graphic, const UiNodeState& state) override {
        Color multiplier = graphic.CurrentTint();
        multiplier.a *= state.group.alpha;
        if (multiplier.a <= 0.0f) return;
        if (state.clipped) {
            if (state.clip.width <= 0.0f || state.clip.height <= 0.0f) return;
            mesh_.SetClip(state.clip);
        } else {
            mesh_.ClearClip();
        }
        graphic.PopulateMesh(mesh_, state.toScreen, state.rect, multiplier);
    }

private:
    UiMeshBuilder& mesh_;
};

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error) {
    auto renderer = std::make_unique<UiRenderer>();
    if (!renderer->EnsureGl()) {
        error = "the UI shader could not be built (see the log)";
        return nullptr;
    }
    return renderer;
}

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() { ReleaseGl(); }

// Resets every handle, so a later Render can build everything again through EnsureGl. A remembered
// build failure is kept.
void UiRenderer::ReleaseGl() {
    // Without a context the driver has reclaimed them with it.
    if (GlContextCurrent()) {
        if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
        if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
        if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
    }
    program_ = ShaderProgram();
    vao_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
    // Zero capacities force UploadMesh to allocate storage for the next buffers, which start with
    // none.
    vertexCapacity_ = 0;
    indexCapacity_ = 0;
    vertexGpu_.Set(0);
    indexGpu_.Set(0);
    white_.reset();
    atlases_.clear();
}

// The returned reference is to the member mesh, which the next call overwrites.
const UiMeshBuilder& UiRenderer::BuildMesh() {
    mesh_.Clear();
    MeshVisitor visitor(mesh_);
    traversal_.Run(visitor);
    return mesh_;
}

// A valid program stands for all the GL objects being ready. Failure is remembered, so it is
// logged once and not every frame.
bool UiRenderer::EnsureGl() {
    if (program_.Valid()) return true;
    if (glFailed_) return false;
    std::string error;
    if (!program_.Build("UiRenderer", UiShaderSource::VERTEX, UiShaderSource::FRAGMENT, !epoxy_is_desktop_gl(), error)) {
        Log::Error(error);
        glFailed_ = true;
        return false;
    }
    screenSizeLocation_ = program_.Location("uScreenSize");
    program_.Use();
    // These units must match the ones DrawBatches binds to.
    ShaderProgram::Set(program_.Location("uTexture"), 0);
    ShaderProgram::Set(program_.Location("uAtlas"), 1);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The element buffer binding is stored in the vertex array, so DrawBatches need bind only
    // that.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    FloatAttribute(0, 2, offsetof(UiVertex, position));
    FloatAttribute(1, 2, offsetof(UiVertex, uv));
    ColorAttribute(2, offsetof(UiVertex, color));
    ColorAttribute(3, offsetof(UiVertex, color2));
    FloatAttribute(4, 4, offsetof(UiVertex, params0));
    FloatAttribute(5, 4, offsetof(UiVertex, params1));
    FloatAttribute(6, 4, offsetof(UiVertex, params2));
    FloatAttribute(7, 4, offsetof(UiVertex, clip));
    glBindVertexArray(0);

    white_ = std::make_unique<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}, false);
    return true;
}

void UiRenderer::UploadMesh() {
    const auto& vertices = mesh_.Vertices();
    const auto& indices = mesh_.Indices();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    std::size_t vertexBytes = vertices.size() * sizeof(UiVertex);
    if (vertexBytes > vertexCapacity_) {
        // Doubling spares reallocations: a need of 1000 bytes reserves 2000, enough until a frame
        // exceeds that. The old contents are dropped, which is harmless because the whole mesh is
        // written next.
        vertexCapacity_ = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
        vertexGpu_.Set(static_cast<std::int64_t>(vertexCapacity_));
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    std::size_t indexBytes = indices.size() * sizeof(std::uint32_t);
    if (indexBytes > indexCapacity_) {
        indexCapacity_ = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
        indexGpu_.Set(static_cast<std::int64_t>(indexCapacity_));
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices.data());
}

GLuint UiRenderer::AtlasFor(Font* font) {
    if (!font) return white_->Id();
    AtlasTexture& entry = atlases_[font];
    GlyphAtlas& atlas = font->Atlas();
    // A font that died may leave its address to a new one: the handle tells them apart.
    if (!entry.texture || entry.font.lock().get() != font) {
        // The font must be owned by a shared_ptr; otherwise this handle is empty and the texture
        // would be rebuilt on every call.
        entry.font = font->weak_from_this();
        // One channel, straight from the atlas's own pixels: no expanded copy on either side.
        entry.texture = std::make_unique<Texture>(atlas.Width(), atlas.Height(), atlas.Pixels(), true, TextureFormat::R8);
        atlas.MarkClean();
    }
    if (atlas.Dirty()) {
        // Only the new glyphs' rectangle, read in place from the atlas's rows.
        GlyphAtlas::Rect dirty = atlas.DirtyRect();
        // Index of the rectangle's first pixel: in an atlas 512 wide, x 10 and y 3 give 3 * 512 +
        // 10 = 1546. The width passed last is the row stride.
        std::size_t start = static_cast<std::size_t>(dirty.y) * static_cast<std::size_t>(atlas.Width()) +
                            static_cast<std::size_t>(dirty.x);
        entry.texture->Update(dirty.x, dirty.y, dirty.width, dirty.height, atlas.Pixels().data() + start, atlas.Width());
        atlas.MarkClean();
    }
    return entry.texture->Id();
}

void UiRenderer::DrawBatches() {
    // Atlases first: drawing must not change texture contents between batches.
    for (const UiBatch& batch : mesh_.Batches()) AtlasFor(batch.font);
    program_.Use();
    glUniform2f(screenSizeLocation_, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    glBindVertexArray(vao_);
    RenderStats& stats = CurrentRenderStats();
    for (const UiBatch& batch : mesh_.Batches()) {
        if (batch.indexCount == 0) continue;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.texture != 0 ? batch.texture : white_->Id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, AtlasFor(batch.font));
        // The offset is in bytes: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       ByteOffset(batch.firstIndex * sizeof(std::uint32_t)));
        ++lastDrawCalls_;
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch.indexCount / 3);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void UiRenderer::Render() {
    // Reset before the early returns, so a frame that draws nothing reports zero.
    lastDrawCalls_ = 0;
    BuildMesh();
    // An empty UI returns before any GL object is made.
    if (mesh_.Indices().empty()) return;
    if (!EnsureGl()) return;
    StateGuard guard;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Source colour counts as already multiplied by its alpha: white at half alpha arrives as 0.5
    // and over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadMesh();
    DrawBatches();
}

}  // namespace engine
