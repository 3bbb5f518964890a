/*
 * Turns the active objects of the persistent and active scenes into one frame of instanced draws.
 * Gather builds the frame's lists, with one item per drawable mesh renderer, grouped by GPU mesh;
 * they hold raw pointers into the scene and the mesh cache. Each camera, in depth order, then
 * culls the items, lays its visible instances and shadow casters out in one array, uploads it and
 * draws. Group counts and start slots are rewritten per camera, so culling, caster placement,
 * upload and drawing must keep that order.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Outlines thinner than this (a width tween near its end) are not drawn.
constexpr float MIN_OUTLINE_WIDTH = 0.05f;
// Mesh copies that are gone or idle are freed this often (frames).
constexpr std::int64_t SWEEP_INTERVAL = 300;
// Receivers are moved this many shadow texels along their normal before the depth compare
// (back faces in the map keep lit faces clean; more would lift shadows off their casters).
constexpr float NORMAL_BIAS_TEXELS = 1.0f;
constexpr float GAMMA = 2.2f;
// Points nearer the camera plane than this (clip w) make a projected rectangle meaningless.
constexpr float MIN_CLIP_W = 1e-4f;

// Raises each channel to GAMMA to get linear light, so 0.5 becomes about 0.22. The scale is
// applied afterwards, which makes a doubled light intensity double the light. Negative channels
// are cut to 0 first, because a negative base with a fractional exponent gives NaN. Alpha is
// dropped.
Vector3 LinearRgb(Color c, float scale = 1.0f) {
    return {std::pow(std::max(c.r, 0.0f), GAMMA) * scale, std::pow(std::max(c.g, 0.0f), GAMMA) * scale,
            std::pow(std::max(c.b, 0.0f), GAMMA) * scale};
}

// A layer outside 0 to 31 gives no bit, so it matches no culling mask and its object is not drawn.
// The range test also keeps the shift defined.
std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u; }

// `triangles` is the count for one instance: 10 instances of a 12-triangle mesh add one draw call
// and 120 triangles.
void CountDraw(int instances, int triangles) {
    RenderStats& stats = CurrentRenderStats();
    ++stats.drawCalls;
    stats.instances += instances;
    stats.triangles += instances * triangles;
}

// The pixel rectangle (x0, y0, x1, y1 within a viewport of `width` x `height`) that the
// bounds cover on screen, grown by `grow`; the whole viewport when part of them lies behind the
// camera. False when none of it is inside the viewport.
bool ScreenRect(const Bounds& bounds, const Matrix4x4& viewProjection, int width, int height, float grow,
                float (&rect)[4]) {
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float low[2] = {w, h};
    float high[2] = {0.0f, 0.0f};
    Vector3 lo = bounds.Min();
    Vector3 hi = bounds.Max();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the low or high side per axis: corner 5 (binary 101)
        // is high x, low y, high z.
        Vector4 p = viewProjection * Vector4((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                             (corner & 4) ? hi.z : lo.z, 1.0f);
        // Dividing by a tiny or negative w would throw the corner far away or mirror it, so one
        // such corner is enough to give up on a tight box and take the whole viewport.
        if (p.w < MIN_CLIP_W) {
            rect[0] = rect[1] = 0.0f;
            rect[2] = w;
            rect[3] = h;
            return true;
        }
        // Maps -1..1 to 0..width: at 0.5 in a viewport 800 wide, x is 0.75 * 800 = 600. The result
        // counts from the viewport's own corner, not the target's.
        float x = (p.x / p.w * 0.5f + 0.5f) * w;
        float y = (p.y / p.w * 0.5f + 0.5f) * h;
        low[0] = std::min(low[0], x);
        low[1] = std::min(low[1], y);
        high[0] = std::max(high[0], x);
        high[1] = std::max(high[1], y);
    }
    rect[0] = std::max(std::floor(low[0] - grow), 0.0f);
    rect[1] = std::max(std::floor(low[1] - grow), 0.0f);
    rect[2] = std::min(std::ceil(high[0] + grow), w);
    rect[3] = std::min(std::ceil(high[1] + grow), h);
    return rect[0] < rect[2] && rect[1] < rect[3];
}

constexpr std::size_t INSTANCE_BYTES = sizeof(VertexLayout::MeshInstance);

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace

// The context is made current before the shaders are built. A failed build returns null, with
// `error` passed to the builder for the reason; on success the GL state is put in its
// between-frames form, as after each Render.
std::unique_ptr<SceneRenderer> SceneRenderer::Create(GraphicsDevice& device, std::string& error) {
    std::unique_ptr<SceneRenderer> renderer(new SceneRenderer(device));
    device.MakeCurrent();
    if (!renderer->shaders_.Build(device.IsGles(), error)) return nullptr;
    renderer->RestoreState();
    return renderer;
}

SceneRenderer::SceneRenderer(GraphicsDevice& device) : device_(device) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render() {
    auto start = Clock::now();
    timings_ = {};
    CurrentRenderStats().Reset();
    Gather();
    SortCameras();
    timings_.prepareSeconds += Seconds(start, Clock::now());
    ClearScreen();
    // Gather has already asked for this frame's meshes, so they are stamped with the count before
    // this step and are one frame old when the sweep below looks at them.
    meshes_.NextFrame();
    shadowsDrawn_ = false;
    outlinesDrawn_ = false;
    for (Camera* camera : cameras_) RenderCamera(*camera);
    RestoreState();
    // Testing for equality frees the map on the frame the idle count reaches the limit. A later
    // camera that needs shadows gets it back through Ensure.
    if (shadowIdle_.Count(shadowsDrawn_) == SHADOW_IDLE_FRAMES) shadowMap_.Release();
    if (outlineIdle_.Count(outlinesDrawn_) == OUTLINE_IDLE_FRAMES) outlineMask_.Release();
    // The sweep must follow the cameras: items and groups point at cache entries, and a freed
    // entry would leave them dangling. Those pointers stay unused until the next Gather clears
    // them.
    if (++frames_ % SWEEP_INTERVAL == 0) meshes_.Sweep(MESH_IDLE_FRAMES);
    timings_.totalSeconds = Seconds(start, Clock::now());
}

// ---- Gathering -------------------------------------------------------------------------

void SceneRenderer::Gather() {
    renderers_.clear();
    outlines_.clear();
    particleSystems_.clear();
    cameras_.clear();
    light_ = nullptr;
    items_.clear();
    groups_.clear();
    anyOutlined_ = false;
    // With no engine the lists stay empty, so Render clears the screen and draws nothing more.
    if (!Engine::HasCurrent()) return;
    SceneManager& scenes = Engine::Current().Scenes();
    // The persistent scene goes first, which decides ties: its light is found before one in the
    // active scene, and its cameras come first among equal depths.
    GatherScene(scenes.PersistentScene());
    GatherScene(scenes.ActiveScene());
    // Items wait until both scenes are gathered, because OutlineFor searches the finished outline
    // list; an outline may be met after the renderer it applies to.
    for (MeshRenderer* renderer : renderers_) AddItem(*renderer);
}

void SceneRenderer::GatherScene(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (!object || !object->ActiveInHierarchy() || object->IsDestroying()) continue;
        for (const auto& component : object->Components()) {
            if (!component->Enabled() || component->IsDestroying()) continue;
            Classify(*component);
        }
    }
}

// The casts accept derived classes, so a subclass of MeshRenderer takes the same role as its base.
// The first match decides.
SceneRenderer::ComponentRole SceneRenderer::RoleOf(const Component& component) {
    if (dynamic_cast<const MeshRenderer*>(&component)) return ComponentRole::MeshRenderer;
    if (dynamic_cast<const Outline*>(&component)) return ComponentRole::Outline;
    if (dynamic_cast<const ParticleSystem*>(&component)) return ComponentRole::ParticleSystem;
    if (dynamic_cast<const Camera*>(&component)) return ComponentRole::Camera;
    if (dynamic_cast<const Light*>(&component)) return ComponentRole::Light;
    return ComponentRole::None;
}

void SceneRenderer::Classify(Component& component) {
    // Every object has a transform: skip it before the look-up.
    if (typeid(component) == typeid(Transform)) return;
    // A UI-heavy screen has thousands of components a frame and few kinds of them: the casts
    // are made once per kind.
    auto [it, added] = roles_.try_emplace(std::type_index(typeid(component)), ComponentRole::None);
    // The map is keyed by the exact dynamic type, so the role found for one component holds for
    // others of that type. It is also what makes the static_casts below valid: a new role needs
    // its cast in RoleOf before its case here.
    if (added) it->second = RoleOf(component);
    switch (it->second) {
    case ComponentRole::MeshRenderer: renderers_.push_back(&static_cast<MeshRenderer&>(component)); break;
    case ComponentRole::Outline: {
        auto& outline = static_cast<Outline&>(component);
        outlines_.push_back({&outline.GetGameObject(), &outline});
        break;
    }
    case ComponentRole::ParticleSystem: particleSystems_.push_back(&static_cast<ParticleSystem&>(component)); break;
    case ComponentRole::Camera: cameras_.push_back(&static_cast<Camera&>(component)); break;
    case ComponentRole::Light:
        // One light serves the frame: the first enabled one gathered, with later ones ignored.
        if (!light_) light_ = &static_cast<Light&>(component);
        break;
    case ComponentRole::None: break;
    }
}

// Walks from the object up through its parents and returns the index of the nearest outline, or
// -1. The nearest one wins even when it will not be drawn: a child whose own outline has width 0
// shows no line under an outlined parent, since AddItem tests the width only after this choice.
int SceneRenderer::OutlineFor(const GameObject& object) const {
    if (outlines_.empty()) return -1;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const GameObject* owner = &t->GetGameObject();
        for (std::size_t i = 0; i < outlines_.size(); ++i) {
            if (outlines_[i].object == owner) return static_cast<int>(i);
        }
    }
    return -1;
}

// A group is one pair of drawn mesh and shadow mesh. Two renderers sharing a mesh but not its
// shadow copy get separate groups, because each pass draws a group's whole range with one mesh.
// Materials do not split groups, as their values travel with each instance. The index stays good
// for the frame, since groups are only appended.
std::size_t SceneRenderer::GroupOf(const MeshGpuCache::Entry* gpu, const MeshGpuCache::Entry* shadowGpu) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].gpu == gpu && groups_[i].shadowGpu == shadowGpu) return i;
    }
    groups_.push_back({});
    groups_.back().gpu = gpu;
    groups_.back().shadowGpu = shadowGpu;
    return groups_.size() - 1;
}

void SceneRenderer::AddItem(MeshRenderer& renderer) {
    const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
    if (!mesh) return;
    // The entry pointer is kept in the item while later calls may add entries. That works because
    // the cache is an unordered_map, whose elements keep their address when it grows.
    const MeshGpuCache::Entry* gpu = meshes_.Get(mesh);
    if (!gpu) return;
    const std::shared_ptr<Mesh>& shadowMesh = renderer.GetShadowMesh();
    const MeshGpuCache::Entry* shadowGpu = shadowMesh ? meshes_.Get(shadowMesh) : gpu;
    DrawItem& item = items_.emplace_back();
    item.gpu = gpu;
    // A shadow mesh that cannot be drawn falls back to the visible mesh, so the object still
    // casts.
    item.shadowGpu = shadowGpu ? shadowGpu : gpu;
    item.group = GroupOf(item.gpu, item.shadowGpu);
    item.world = renderer.GetTransform().LocalToWorldMatrix();
    // These bounds come from the visible mesh and also decide caster culling and the shadow fit,
    // so a shadow mesh reaching outside them could be culled or cut off.
    item.bounds = mesh->GetBounds().Transformed(item.world);
    item.material = renderer.material;
    item.layerBit = LayerBit(renderer.GetGameObject().Layer());
    item.castShadows = renderer.castShadows;
    item.receiveShadows = renderer.receiveShadows;
    int outlineIndex = OutlineFor(renderer.GetGameObject());
    const Outline* outline = outlineIndex >= 0 ? outlines_[static_cast<std::size_t>(outlineIndex)].outline : nullptr;
    if (outline && outline->width >= MIN_OUTLINE_WIDTH && outline->color.a > 0.0f) {
        item.outlined = true;
        // Index 0 gets id 1, index 254 gets 255 and index 255 wraps to 1. The added 1 keeps 0 free
        // to mean no outline in the mask.
        item.outlineId = outlineIndex % OutlineMask::MAX_ID + 1;
        item.outlineWidth = outline->width;
        item.outlineColor = outline->color;
        anyOutlined_ = true;
    }
}

void SceneRenderer::SortCameras() {
    // Insertion sort: a handful of cameras, stable, and no temporary buffer.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        Camera* camera = cameras_[i];
        std::size_t j = i;
        // The strict comparison leaves cameras of equal depth in gathered order. Lower depths draw
        // first, so higher ones land on top.
        while (j > 0 && cameras_[j - 1]->depth > camera->depth) {
            cameras_[j] = cameras_[j - 1];
            --j;
        }
        cameras_[j] = camera;
    }
}

// ---- One camera ------------------------------------------------------------------------

bool SceneRenderer::ResolveViewport(Camera& camera, Viewport& viewport) const {
    int width = device_.DrawableWidth();
    int height = device_.DrawableHeight();
    viewport.framebuffer = device_.ScreenFramebuffer();
    if (camera.targetTexture) {
        RenderTexture& target = *camera.targetTexture;
        // A camera whose texture cannot be made is skipped for this frame instead of drawing to
        // the screen.
        if (!target.Create()) return false;
        viewport.framebuffer = target.Framebuffer();
        width = target.Width();
        height = target.Height();
    }
    // The camera measures in its target's units (the Screen may be set apart from the
    // drawable); the viewport is in real pixels.
    Rect r = camera.PixelRect();
    float sx = static_cast<float>(width) / static_cast<float>(std::max(camera.TargetWidth(), 1));
    float sy = static_cast<float>(height) / static_cast<float>(std::max(camera.TargetHeight(), 1));
    viewport.x = static_cast<int>(std::lround(r.x * sx));
    viewport.y = static_cast<int>(std::lround(r.y * sy));
    // Both edges are rounded and then subtracted, so neighbouring views share an edge. Halves of a
    // 101-pixel target meet at 50.5, rounded to 51, giving widths of 51 and 50; rounding each
    // width alone would give 51 twice and overlap.
    viewport.width = static_cast<int>(std::lround(r.XMax() * sx)) - viewport.x;
    viewport.height = static_cast<int>(std::lround(r.YMax() * sy)) - viewport.y;
    return viewport.width > 0 && viewport.height > 0;
}

void SceneRenderer::RenderCamera(Camera& camera) {
    Viewport viewport;
    if (!ResolveViewport(camera, viewport)) return;
    auto start = Clock::now();
    Matrix4x4 viewProjection = camera.ViewProjectionMatrix();
    std::uint32_t mask = camera.cullingMask;
    std::size_t visibleCount = CullVisible(mask, Frustum(viewProjection));
    // Has to run between the culling and PlaceCasters: it reads the receivers from visible_, which
    // PlaceCasters refills with casters.
    ShadowVolume shadow = FitShadows(camera, mask);
    // The map follows a changed size setting; a size the driver refuses turns shadows off.
    if (shadow.valid && !shadowMap_.Ensure(settings_.shadowMapSize)) shadow = {};
    shadowsDrawn_ = shadowsDrawn_ || shadow.valid;
    if (shadow.valid) PlaceCasters(mask, shadow, visibleCount);
    // Particles do not affect the shadow fit or the instance array; they are gathered here so that
    // their cost counts as preparation time.
    GatherParticles(mask);
    timings_.prepareSeconds += Seconds(start, Clock::now());
    UploadInstances();
    if (shadow.valid) RenderShadowMap(shadow);
    // Before the target, like the shadow map: a tiling GPU (and the software driver) would
    // otherwise store the half-drawn target and load it again around the mask.
    bool outlines = anyOutlined_ && RenderOutlineMask(viewProjection, viewport);
    BeginTarget(camera, viewport);
    DrawOpaque(camera, viewProjection, shadow);
    if (outlines) DrawOutlines(viewProjection, viewport);
    DrawParticles(camera, viewProjection);
}

// Sorts the visible items by group without comparing them: one pass counts, the next turns counts
// into start slots, the last writes each instance into its slot. Returns the number of slots used,
// which is where PlaceCasters continues. It also zeroes the caster counts, so a camera without
// shadows keeps none from the one before.
std::size_t SceneRenderer::CullVisible(std::uint32_t mask, const Frustum& frustum) {
    visible_.clear();
    outlineQuads_.clear();
    for (MeshGroup& group : groups_) group.plain = group.outlined = group.casters = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        if ((item.layerBit & mask) == 0 || !frustum.Intersects(item.bounds)) continue;
        visible_.push_back(i);
        MeshGroup& group = groups_[item.group];
        ++(item.outlined ? group.outlined : group.plain);
        if (item.outlined) AddOutlineQuad(item);
    }
    std::size_t cursor = 0;
    // Groups with 3 plain and 1 outlined, then 2 plain and 0 outlined, start at 0 and 3, then 4
    // and 6, six slots in all. Keeping a group's outlined instances right behind its plain ones
    // lets DrawOpaque draw both as one range while the outline passes take just the tail.
    for (MeshGroup& group : groups_) {
        group.plainStart = cursor;
        group.outlinedStart = cursor + static_cast<std::size_t>(group.plain);
        cursor = group.outlinedStart + static_cast<std::size_t>(group.outlined);
    }
    instances_.resize(cursor);
    // Reuse the counts as cursors, then restore them.
    for (MeshGroup& group : groups_) group.plain = group.outlined = 0;
    for (std::size_t index : visible_) {
        const DrawItem& item = items_[index];
        MeshGroup& group = groups_[item.group];
        std::size_t slot = item.outlined ? group.outlinedStart + static_cast<std::size_t>(group.outlined++)
                                         : group.plainStart + static_cast<std::size_t>(group.plain++);
        WriteInstance(item, slot);
    }
    return cursor;
}

void SceneRenderer::AddOutlineQuad(const DrawItem& item) {
    // An outline on a parent rings all its children's meshes as one shape: one quad for all.
    for (OutlineQuad& quad : outlineQuads_) {
        if (quad.id != item.outlineId) continue;
        quad.bounds.Encapsulate(item.bounds);
        return;
    }
    // The first visible item with an id sets the quad's width and colour; later ones only enlarge
    // its box.
    outlineQuads_.push_back({item.outlineId, item.outlineWidth, item.outlineColor, item.bounds});
}

void SceneRenderer::WriteInstance(const DrawItem& item, std::size_t slot) {
    VertexLayout::MeshInstance& out = instances_[slot];
    std::memcpy(out.model, item.world.m.data(), sizeof(out.model));
    out.color = item.material.color;
    out.emission = item.material.emission;
    // Replaces the material's own emission alpha: this channel carries the receive-shadows flag to
    // the shader.
    out.emission.a = item.receiveShadows ? 1.0f : 0.0f;
    out.params[0] = item.material.specular;
    out.params[1] = item.material.shininess;
    out.params[2] = item.outlined ? item.outlineWidth : 0.0f;
    // Ids up to 255 are exact as floats, and an item without an outline keeps its default id here.
    out.params[3] = static_cast<float>(item.outlineId);
    out.outlineColor = item.outlineColor;
}

// Returns an empty volume, meaning no shadows for this camera, unless there is a shadow-casting
// light, a visible receiver and a caster on the camera's layers. Receivers come from the visible
// list, but casters from all items, because an object outside the view can still throw its shadow
// into it.
ShadowVolume SceneRenderer::FitShadows(const Camera& camera, std::uint32_t mask) {
    if (!light_ || !light_->shadows || light_->shadowStrength <= 0.0f) return {};
    ShadowFitInput input;
    bool anyReceiver = false;
    for (std::size_t index : visible_) {
        const DrawItem& item = items_[index];
        if (!item.receiveShadows) continue;
        if (anyReceiver) {
            input.receivers.Encapsulate(item.bounds);
        } else {
            // The first box is copied, not merged, so the starting value of `receivers` cannot
            // stretch the fitted area.
            input.receivers = item.bounds;
            anyReceiver = true;
        }
    }
    if (!anyReceiver) return {};
    casterBounds_.clear();
    for (const DrawItem& item : items_) {
        if (item.castShadows && (item.layerBit & mask) != 0) casterBounds_.push_back(item.bounds);
    }
    if (casterBounds_.empty()) return {};
    // The view is cut short for the fit: a far plane of 1000 with a shadow distance of 40 uses 40,
    // which spreads the map's texels over a smaller area.
    float reach = std::min(camera.farClipPlane, settings_.shadowDistance);
    Matrix4x4 shadowView = camera.ProjectionMatrix(reach) * camera.WorldToCameraMatrix();
    input.view = Frustum(shadowView);
    input.viewCorners = ViewVolumeCorners(shadowView.Inverse());
    input.lightRotation = light_->GetTransform().Rotation();
    input.mapSize = settings_.shadowMapSize;
    return FitShadowVolume(input, casterBounds_);
}

// Repeats the count, place and write steps of CullVisible for casters, testing against the light's
// frustum and appending behind the camera's own instances. An object both seen and casting
// therefore has two slots. visible_ is overwritten, so nothing after this call may read it as the
// camera's visible list.
void SceneRenderer::PlaceCasters(std::uint32_t mask, const ShadowVolume& shadow, std::size_t start) {
    Frustum lightFrustum(shadow.lightViewProjection);
    visible_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        if (!item.castShadows || (item.layerBit & mask) == 0 || !lightFrustum.Intersects(item.bounds)) continue;
        visible_.push_back(i);
        ++groups_[item.group].casters;
    }
    std::size_t cursor = start;
    for (MeshGroup& group : groups_) {
        group.casterStart = cursor;
        cursor += static_cast<std::size_t>(group.casters);
        // The count becomes the write cursor and has regained its value after the loop below. With
        // `start` at 6 and groups of 2 and 3 casters, they begin at 6 and 8 and the array ends at
        // 11.
        group.casters = 0;
    }
    instances_.resize(cursor);
    for (std::size_t index : visible_) {
        const DrawItem& item = items_[index];
        MeshGroup& group = groups_[item.group];
        WriteInstance(item, group.casterStart + static_cast<std::size_t>(group.casters++));
    }
}

void SceneRenderer::UploadInstances() {
    if (instances_.empty()) return;
    // One upload serves the shadow, mask, opaque and stencil passes. instances_ must not change
    // until this camera's draws are issued, or the slots would no longer match the buffer.
    instanceBuffer_.Fill(instances_.data(), instances_.size() * INSTANCE_BYTES);
}

// Draws `count` instances from slot `start`. The draw call has no first-instance argument, so the
// start is expressed as a byte offset when the attributes are bound, and this has to be done again
// for each range.
void SceneRenderer::DrawGroup(const MeshGroup& group, std::size_t start, int count) {
    if (count <= 0) return;
    MeshGpuCache::BindInstances(*group.gpu, instanceBuffer_.Id(), start * INSTANCE_BYTES, 1);
    glDrawElementsInstanced(GL_TRIANGLES, group.gpu->indexCount, GL_UNSIGNED_INT, nullptr, count);
    CountDraw(count, group.gpu->triangles);
}

void SceneRenderer::RenderShadowMap(const ShadowVolume& shadow) {
    shadowMap_.BindForWriting();
    // An earlier camera leaves the scissor test on with its own rectangle, and glClear obeys it;
    // part of the map would keep old depths. Clearing depth likewise needs depth writes enabled.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Back faces of closed meshes go into the map: lit faces never compare against
    // themselves, so they stay free of acne without a large bias.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 2.0f);
    shaders_.Depth().Use();
    ShaderProgram::Set(shaders_.DepthLocations().viewProj, shadow.lightViewProjection);
    for (const MeshGroup& group : groups_) {
        // DrawGroup takes its mesh from `gpu`, so a copy of the group carries the shadow mesh
        // there and the real group stays intact for the later passes.
        MeshGroup casters = group;
        casters.gpu = group.shadowGpu;
        DrawGroup(casters, group.casterStart, group.casters);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

// Clears obey the scissor and the write masks. The scissor keeps the clear inside this camera's
// rectangle, and the masks are reopened because the outline mask pass before it turns depth writes
// off.
void SceneRenderer::BeginTarget(const Camera& camera, const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, viewport.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // Stencil is cleared whatever the camera's flags say, since the outline passes count from 0.
    // Depth is kept only for Nothing, and colour is cleared only for SolidColor, so other settings
    // draw over what the target already holds.
    GLbitfield bits = GL_STENCIL_BUFFER_BIT;
    if (camera.clearFlags != CameraClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(bits);
}

void SceneRenderer::DrawOpaque(const Camera& camera, const Matrix4x4& viewProjection, const ShadowVolume& shadow) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    const ShaderLibrary::LitUniforms& u = shaders_.LitLocations();
    shaders_.Lit().Use();
    ShaderProgram::Set(u.viewProj, viewProjection);
    ShaderProgram::Set(u.lightViewProj, shadow.lightViewProjection);
    ShaderProgram::Set(u.normalBias, shadow.texelSize * NORMAL_BIAS_TEXELS);
    // With no light the direction is an arbitrary up vector and the light colour is zero, which
    // leaves ambient light and emission.
    Vector3 towardsLight = light_ ? -light_->Direction().Normalized() : Vector3::Up();
    ShaderProgram::Set(u.lightDir, towardsLight);
    ShaderProgram::Set(u.lightColor, light_ ? LinearRgb(light_->color, light_->intensity) : Vector3::Zero());
    ShaderProgram::Set(u.ambient, LinearRgb(settings_.ambientLight));
    ShaderProgram::Set(u.skyBias, Mathf::Clamp01(settings_.ambientSkyBias));
    const Transform& eye = camera.GetTransform();
    ShaderProgram::Set(u.cameraPos, eye.Position());
    ShaderProgram::Set(u.cameraForward, eye.Forward());
    ShaderProgram::Set(u.orthographic, camera.orthographic ? 1.0f : 0.0f);
    ShaderProgram::Set(u.shadowStrength, light_ ? Mathf::Clamp01(light_->shadowStrength) : 0.0f);
    ShaderProgram::Set(u.shadowsOn, shadow.valid ? 1.0f : 0.0f);
    // The filter's taps lie one spacing apart; beyond 2.5 texels the hardware filter between
    // them no longer joins up and the edge would band. Under a texel apart they still soften:
    // at 1024 texels the game's edge asks for less than one.
    float spacing = shadow.texelSize > 0.0f ? settings_.shadowSoftness / (4.0f * shadow.texelSize) : 1.0f;
    // Converts texels to texture coordinates. A softness of 0.06 with texels of 0.04 units gives
    // 0.06 / 0.16 = 0.375, raised to 0.5; on a map of 1024 that is about 0.00049. The lower limit
    // of 1 on the size avoids dividing by zero when there is no map.
    float texel = Mathf::Clamp(spacing, 0.5f, 2.5f) / static_cast<float>(std::max(shadowMap_.Size(), 1));
    ShaderProgram::Set(u.shadowTexel, texel, texel);
    ShaderProgram::Set(u.shadowMap, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Texture());
    for (const MeshGroup& group : groups_) DrawGroup(group, group.plainStart, group.plain + group.outlined);
}

bool SceneRenderer::RenderOutlineMask(const Matrix4x4& viewProjection, const Viewport& viewport) {
    // Outlined objects may exist while none is in view, which leaves no quads. False makes
    // RenderCamera skip DrawOutlines, which would otherwise read a mask not drawn for this camera.
    if (outlineQuads_.empty() || !outlineMask_.Ensure(viewport.width, viewport.height)) return false;
    outlinesDrawn_ = true;
    // Hidden parts count: the line rings the whole object.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawOutlineMask(viewProjection, viewport);
    return true;
}

void SceneRenderer::DrawOutlines(const Matrix4x4& viewProjection, const Viewport& viewport) {
    // The line is drawn over everything else.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // The silhouettes must be marked before the quads, which draw only where the stencil is still
    // 0. The lines after both calls put back the state that DrawParticles and the next camera
    // expect.
    MarkOutlinedSilhouettes(viewProjection);
    DrawOutlineQuads(viewProjection, viewport);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawOutlineMask(const Matrix4x4& viewProjection, const Viewport& viewport) {
    // Single-sampled whatever the target: the line's outer edge is smoothed by its distance,
    // its inner edge is the target's own stencil mark.
    outlineMask_.BeginDrawing(viewport.width, viewport.height);
    // Blending would mix ids instead of replacing them. Where two outlined objects overlap, the
    // one drawn later keeps the pixel, as there is no depth test.
    glDisable(GL_BLEND);
    shaders_.Mask().Use();
    ShaderProgram::Set(shaders_.MaskLocations().viewProj, viewProjection);
    for (const MeshGroup& group : groups_) DrawGroup(group, group.outlinedStart, group.outlined);
}

// Writes 1 into the target's stencil wherever an outlined mesh covers a pixel, hidden or not, with
// colour writes off so the picture is unchanged. The depth program is enough, since only positions
// matter. It relies on the viewport set by BeginTarget and on the depth test being off.
void SceneRenderer::MarkOutlinedSilhouettes(const Matrix4x4& viewProjection) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    shaders_.Depth().Use();
    ShaderProgram::Set(shaders_.DepthLocations().viewProj, viewProjection);
    for (const MeshGroup& group : groups_) DrawGroup(group, group.outlinedStart, group.outlined);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneRenderer::DrawOutlineQuads(const Matrix4x4& viewProjection, const Viewport& viewport) {
    // Outside the marked silhouettes, each pixel once so translucent lines stay even where two
    // lines meet.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // A drawn pixel goes from 0 to 1, so a second quad over it fails the test for 0.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    // Alpha uses a factor of one so that coverage adds up properly: a line of alpha 0.5 over an
    // empty target leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    const ShaderLibrary::OutlineUniforms& u = shaders_.OutlineLocations();
    shaders_.OutlineShader().Use();
    ShaderProgram::Set(u.viewportSize, static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    // The mask was drawn from (0, 0), but this viewport may start elsewhere in the target; the
    // origin lets the shader relate the two.
    ShaderProgram::Set(u.origin, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    ShaderProgram::Set(u.mask, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, outlineMask_.Texture());
    glBindVertexArray(outlineMask_.QuadVertexArray());
    for (const OutlineQuad& quad : outlineQuads_) {
        float rect[4];
        // One pixel past the line's soft edge.
        if (!ScreenRect(quad.bounds, viewProjection, viewport.width, viewport.height, quad.width + 2.0f, rect)) {
            continue;
        }
        ShaderProgram::Set(u.rect, rect[0], rect[1], rect[2], rect[3]);
        ShaderProgram::Set(u.id, quad.id);
        ShaderProgram::Set(u.width, quad.width);
        ShaderProgram::Set(u.color, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        CountDraw(1, OUTLINE_QUAD_TRIANGLES);
    }
}

// Collects the particles of systems on the camera's layers, in system order with no depth sort and
// no frustum test. The sign of the size marks the blend kind: an additive particle of size 0.3 is
// stored as -0.3, so both kinds fit in one draw.
void SceneRenderer::GatherParticles(std::uint32_t mask) {
    particles_.clear();
    for (const ParticleSystem* system : particleSystems_) {
        if ((LayerBit(system->GetGameObject().Layer()) & mask) == 0) continue;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            float size = system->SizeOf(p);
            particles_.push_back({{p.position.x, p.position.y, p.position.z}, system->additive ? -size : size,
                                  system->ColorOf(p)});
        }
    }
}

void SceneRenderer::DrawParticles(const Camera& camera, const Matrix4x4& viewProjection) {
    if (particles_.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by opaque surfaces but write no depth, so overlapping ones do not cut
    // each other off.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added in full and its alpha decides how much background remains: alpha
    // 0 purely adds, alpha 1 covers. Glows and ordinary particles can thus share one blend state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const ShaderLibrary::ParticleUniforms& u = shaders_.ParticleLocations();
    shaders_.Particle().Use();
    ShaderProgram::Set(u.viewProj, viewProjection);
    const Transform& eye = camera.GetTransform();
    ShaderProgram::Set(u.cameraRight, eye.Right());
    ShaderProgram::Set(u.cameraUp, eye.Up());
    if (particleBatch_.Draw(particles_) > 0) CountDraw(static_cast<int>(particles_.size()), 2);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// ---- Frame edges -----------------------------------------------------------------------

void SceneRenderer::ClearScreen() {
    // Covers the whole screen, including parts no camera draws to. The scissor and write masks are
    // reset first because they would limit the clear.
    device_.BindScreenTarget();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Leaves a known state for whatever draws next on this context, with the screen bound and no
// program, vertex array or texture left over. Front faces return to GL's default
// counter-clockwise, as the mesh passes use clockwise. A pass that enables something new should
// have it switched off here too.
void SceneRenderer::RestoreState() {
    device_.BindScreenTarget();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
