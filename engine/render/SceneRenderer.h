// Draws the live scenes every frame: each enabled camera in order of depth, into the screen
// target or its render texture. Per camera: a shadow map of the first enabled light fitted to
// what the camera sees, the meshes lit and shadowed, the outlines, the particles.
//
// Meshes are batched: every mesh seen by a camera is one instanced draw whatever the number of
// objects using it, so a heap of a few mesh kinds costs a handful of draw calls. Every draw is
// counted in CurrentRenderStats(), which Render resets first.
//
// State left for whoever draws next (the UI): the screen target bound with a viewport over all
// of it; depth test, blending, face culling, stencil and scissor tests off; colour and depth
// writes on; no program, vertex array or texture bound (texture unit 0 active).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGpuCache.h"
#include "engine/render/OutlineMask.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/VertexLayout.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class GraphicsDevice;
class Light;
class MeshRenderer;
class Outline;
class ParticleSystem;
class Scene;

class SceneRenderer {
public:
    // An outlined object costs its mesh twice (the stencil mark, the id mask) and two
    // triangles for the quad its line is drawn in.
    static constexpr int OUTLINE_QUAD_TRIANGLES = 2;

    // Wall time of the last Render: all of it, and the part spent preparing (gathering,
    // culling, batching, writing instance data) without calling GL.
    struct Timings {
        double prepareSeconds = 0.0;
        double totalSeconds = 0.0;
    };

    // The shadow map is let go after this many frames in a row without shadows (a few seconds),
    // so a screen with nothing casting shadows holds none.
    static constexpr int SHADOW_IDLE_FRAMES = 180;
    // Copies of meshes no object has drawn with for this many frames (about ten seconds) are
    // freed on the next sweep and made again when drawn.
    static constexpr std::int64_t MESH_IDLE_FRAMES = 600;
    // The outline mask is let go after this many frames in a row with nothing outlined.
    static constexpr int OUTLINE_IDLE_FRAMES = 180;

    // Null with `error` set when the shaders do not build on this context.
    static std::unique_ptr<SceneRenderer> Create(GraphicsDevice& device, std::string& error);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Renders one frame of the current engine's scenes (nothing but a cleared screen without one).
    void Render();

    const Timings& LastTimings() const { return timings_; }
    RenderSettings& Settings() { return settings_; }
    const RenderSettings& Settings() const { return settings_; }

private:
    struct DrawItem {
        const MeshGpuCache::Entry* gpu = nullptr;
        // What the shadow pass draws: the renderer's low-detail copy, or the mesh itself.
        const MeshGpuCache::Entry* shadowGpu = nullptr;
        std::size_t group = 0;
        Matrix4x4 world;
        Bounds bounds;
        Material material;
        Color outlineColor;
        float outlineWidth = 0.0f;
        // 1..OutlineMask::MAX_ID for outlined objects: what the mask holds where they are.
        int outlineId = 0;
        std::uint32_t layerBit = 0;
        bool castShadows = true;
        bool receiveShadows = true;
        bool outlined = false;
    };
    // The objects of one mesh within a camera's instance data: plain ones, then outlined ones
    // (so the opaque draw covers both and the outline draws take the tail), and the casters,
    // drawn with the group's shadow mesh.
    struct MeshGroup {
        const MeshGpuCache::Entry* gpu = nullptr;
        const MeshGpuCache::Entry* shadowGpu = nullptr;
        int plain = 0;
        int outlined = 0;
        int casters = 0;
        std::size_t plainStart = 0;
        std::size_t outlinedStart = 0;
        std::size_t casterStart = 0;
    };
    struct OutlineOwner {
        const GameObject* object = nullptr;
        const Outline* outline = nullptr;
    };
    // One outline's line as a camera sees it: the world bounds of its visible meshes.
    struct OutlineQuad {
        int id = 0;
        float width = 0.0f;
        Color color;
        Bounds bounds;
    };
    struct Viewport {
        GLuint framebuffer = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // What the renderer does with a component of a given type.
    enum class ComponentRole : std::uint8_t { None, MeshRenderer, Outline, ParticleSystem, Camera, Light };

    explicit SceneRenderer(GraphicsDevice& device);
    static ComponentRole RoleOf(const Component& component);

    void Gather();
    void GatherScene(const Scene& scene);
    void Classify(Component& component);
    void AddItem(MeshRenderer& renderer);
    // Index into outlines_ of the outline drawn round the object, or -1.
    int OutlineFor(const GameObject& object) const;
    std::size_t GroupOf(const MeshGpuCache::Entry* gpu, const MeshGpuCache::Entry* shadowGpu);
    void SortCameras();

    void RenderCamera(Camera& camera);
    bool ResolveViewport(Camera& camera, Viewport& viewport) const;
    std::size_t CullVisible(std::uint32_t mask, const Frustum& frustum);
    ShadowVolume FitShadows(const Camera& camera, std::uint32_t mask);
    void PlaceCasters(std::uint32_t mask, const ShadowVolume& shadow, std::size_t start);
    void WriteInstance(const DrawItem& item, std::size_t slot);
    void UploadInstances();
    void RenderShadowMap(const ShadowVolume& shadow);
    void BeginTarget(const Camera& camera, const Viewport& viewport);
    void DrawOpaque(const Camera& camera, const Matrix4x4& viewProjection, const ShadowVolume& shadow);
    void AddOutlineQuad(const DrawItem& item);
    bool RenderOutlineMask(const Matrix4x4& viewProjection, const Viewport& viewport);
    void DrawOutlines(const Matrix4x4& viewProjection, const Viewport& viewport);
    void DrawOutlineMask(const Matrix4x4& viewProjection, const Viewport& viewport);
    void MarkOutlinedSilhouettes(const Matrix4x4& viewProjection);
    void DrawOutlineQuads(const Matrix4x4& viewProjection, const Viewport& viewport);
    void GatherParticles(std::uint32_t mask);
    void DrawParticles(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawGroup(const MeshGroup& group, std::size_t start, int count);
    void ClearScreen();
    void RestoreState();

    GraphicsDevice& device_;
    RenderSettings settings_;
    ShaderLibrary shaders_;
    MeshGpuCache meshes_;
    ShadowMap shadowMap_;
    OutlineMask outlineMask_;
    ParticleBatch particleBatch_;
    StreamBuffer instanceBuffer_{GpuUse::InstanceBuffer};
    std::int64_t frames_ = 0;
    // Frames in a row something went unused, for freeing what has been idle long enough.
    struct IdleFrames {
        int frames = 0;
        int Count(bool used) { return frames = used ? 0 : frames + 1; }
    };
    bool shadowsDrawn_ = false;
    IdleFrames shadowIdle_;
    bool outlinesDrawn_ = false;
    IdleFrames outlineIdle_;
    Timings timings_;

    std::unordered_map<std::type_index, ComponentRole> roles_;
    // Per-frame storage, kept between frames so a steady scene allocates nothing.
    std::vector<MeshRenderer*> renderers_;
    std::vector<OutlineOwner> outlines_;
    std::vector<OutlineQuad> outlineQuads_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<Camera*> cameras_;
    Light* light_ = nullptr;
    std::vector<DrawItem> items_;
    std::vector<MeshGroup> groups_;
    std::vector<std::size_t> visible_;
    std::vector<Bounds> casterBounds_;
    std::vector<VertexLayout::MeshInstance> instances_;
    std::vector<VertexLayout::ParticleInstance> particles_;
    bool anyOutlined_ = false;
};

}  // namespace engine
