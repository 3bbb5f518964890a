// Renders small scenes offscreen and checks the pixels where the camera says things are.
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShadowMap.h"

namespace engine {
namespace {

constexpr int SIZE = 256;

struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int Sum() const { return r + g + b; }
};

class SceneRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GraphicsConfig config;
        config.mode = GraphicsMode::Offscreen;
        config.width = SIZE;
        config.height = SIZE;
        device_ = GraphicsDevice::Create(config, deviceError_).release();
        if (device_) renderer_ = SceneRenderer::Create(*device_, rendererError_).release();
    }
    static void TearDownTestSuite() {
        delete renderer_;
        delete device_;
        renderer_ = nullptr;
        device_ = nullptr;
    }

    void SetUp() override {
        if (!device_) GTEST_SKIP() << "No offscreen GL context: " << deviceError_;
        ASSERT_NE(renderer_, nullptr) << rendererError_;
        // The device told the Screen its size before this engine existed.
        device_->OnResized();
        harness_.GetEngine().SetRenderHook([] { renderer_->Render(); });
        BuildScene();
    }

    void BuildScene() {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera_ = &cameraObject.AddComponent<Camera>();
        camera_->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);

        GameObject& lightObject = GameObject::Create("Light");
        // Down and towards +z: shadows fall on the +z side of things.
        lightObject.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
        Light& light = lightObject.AddComponent<Light>();
        light.color = Color::White();
        light.shadowStrength = 1.0f;

        GameObject& floor = GameObject::Create("Floor");
        auto& floorRenderer = floor.AddComponent<MeshRenderer>(MeshFactory::Plane(30.0f, 30.0f));
        floorRenderer.material.color = Color(0.8f, 0.8f, 0.8f);
        floorRenderer.castShadows = false;

        auto cube = MeshFactory::Cube();
        red_ = &AddCube(cube, {-2.5f, 0.5f, -2.0f}, Color(0.9f, 0.1f, 0.1f));
        green_ = &AddCube(cube, {2.5f, 0.5f, -2.0f}, Color(0.1f, 0.8f, 0.1f));
        blue_ = &AddCube(cube, {0.0f, 0.5f, 2.0f}, Color(0.1f, 0.2f, 0.9f));
        Outline& outline = green_->AddComponent<Outline>();
        outline.width = 4.0f;
        outline.color = Color(1.0f, 1.0f, 0.0f);

        GameObject& burstObject = GameObject::Create("Burst");
        burstObject.GetTransform().SetPosition({-2.5f, 1.0f, 3.0f});
        burst_ = &burstObject.AddComponent<ParticleSystem>();
        burst_->burstCount = 40;
        burst_->speedMin = burst_->speedMax = 0.0f;
        burst_->shapeRadius = 0.0f;
        burst_->startSize = 1.0f;
        burst_->lifetimeMin = burst_->lifetimeMax = 5.0f;
        burst_->startColor = burst_->endColor = Color(1.0f, 0.0f, 1.0f);
    }

    GameObject& AddCube(const std::shared_ptr<Mesh>& mesh, Vector3 position, Color color) {
        GameObject& object = GameObject::Create("Cube");
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshRenderer>(mesh).material.color = color;
        return object;
    }

    void RenderFrame() {
        harness_.Step();
        pixels_ = device_->CapturePixels();
    }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) harness_.Step();
    }

    // How much darker the floor is just past the blue cube's +z face than before its -z face.
    int BlueShadowDepth() const {
        Vector3 base = blue_->GetTransform().Position();
        return At({base.x, 0.0f, base.z - 0.8f}).Sum() - At({base.x, 0.0f, base.z + 0.8f}).Sum();
    }

    // The pixel under a world point, found through the camera.
    Pixel At(Vector3 world, Vector3 screenOffset = {}) const {
        Vector3 s = camera_->WorldToScreenPoint(world) + screenOffset;
        int x = static_cast<int>(s.x);
        int y = SIZE - 1 - static_cast<int>(s.y);
        std::size_t i = (static_cast<std::size_t>(y) * SIZE + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

    // A ball of the given radius whose outline is `width` pixels of `line`.
    GameObject& AddOutlinedBall(Vector3 position, float radius, float width, Color line) {
        GameObject& ball = GameObject::Create("Ball");
        ball.GetTransform().SetPosition(position);
        auto& renderer = ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(radius, 48, 32));
        renderer.material.color = Color(0.1f, 0.2f, 0.9f);
        renderer.castShadows = false;
        Outline& outline = ball.AddComponent<Outline>();
        outline.width = width;
        outline.color = line;
        return ball;
    }

    // Pixels from the ball's centre along `degrees` (screen, anticlockwise from +x) to the
    // first pixel that is not the blue ball.
    int BallEdge(const GameObject& ball, float degrees) const {
        Vector3 dir{std::cos(degrees * Mathf::DEG2RAD), std::sin(degrees * Mathf::DEG2RAD), 0.0f};
        int r = 0;
        while (r < SIZE && IsBall(At(ball.GetTransform().Position(), dir * static_cast<float>(r)))) ++r;
        return r;
    }

    Pixel AlongRay(const GameObject& ball, float degrees, float distance) const {
        Vector3 dir{std::cos(degrees * Mathf::DEG2RAD), std::sin(degrees * Mathf::DEG2RAD), 0.0f};
        return At(ball.GetTransform().Position(), dir * distance);
    }

    // Blue, lit or in its own shade.
    static bool IsBall(Pixel p) { return p.b > p.r + 30 && p.b > p.g + 30; }
    static bool IsMagenta(Pixel p) { return p.r > 200 && p.b > 200 && p.g < 90; }
    static bool IsCyan(Pixel p) { return p.g > 200 && p.b > 200 && p.r < 90; }

    static Vector3 Top(const GameObject& cube) { return cube.GetTransform().Position() + Vector3{0.0f, 0.5f, 0.0f}; }

    static GraphicsDevice* device_;
    static SceneRenderer* renderer_;
    static std::string deviceError_;
    static std::string rendererError_;

    HeadlessHarness harness_;
    Camera* camera_ = nullptr;
    GameObject* red_ = nullptr;
    GameObject* green_ = nullptr;
    GameObject* blue_ = nullptr;
    ParticleSystem* burst_ = nullptr;
    std::vector<std::uint8_t> pixels_;
};

GraphicsDevice* SceneRenderTest::device_ = nullptr;
SceneRenderer* SceneRenderTest::renderer_ = nullptr;
std::string SceneRenderTest::deviceError_;
std::string SceneRenderTest::rendererError_;

TEST_F(SceneRenderTest, ShadersBuildForDesktopAndEmbeddedGl) {
    for (bool gles : {false, true}) {
        ShaderLibrary library;
        std::string error;
        EXPECT_TRUE(library.Build(gles, error)) << (gles ? "GLSL ES: " : "GLSL: ") << error;
        EXPECT_TRUE(library.Lit().Valid());
        EXPECT_NE(library.LitLocations().shadowMap, -1);
        EXPECT_NE(library.OutlineLocations().viewportSize, -1);
        EXPECT_NE(library.OutlineLocations().mask, -1);
        EXPECT_NE(library.MaskLocations().viewProj, -1);
        EXPECT_NE(library.ParticleLocations().cameraRight, -1);
    }
}

TEST_F(SceneRenderTest, ObjectsAppearWhereTheCameraPutsThem) {
    burst_->Play();
    RenderFrame();
    Pixel red = At(Top(*red_));
    Pixel green = At(Top(*green_));
    Pixel blue = At(Top(*blue_));
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(red.r, red.b + 80);
    EXPECT_GT(green.g, green.r + 80);
    EXPECT_GT(green.g, green.b + 80);
    EXPECT_GT(blue.b, blue.r + 80);
    EXPECT_GT(blue.b, blue.g + 40);
    Pixel floor = At({0.0f, 0.0f, -4.0f});
    EXPECT_GT(floor.Sum(), 300);
    EXPECT_LT(std::abs(floor.r - floor.b), 30);
    Pixel particles = At(burst_->GetTransform().Position());
    EXPECT_GT(particles.r, 200);
    EXPECT_GT(particles.b, 200);
    EXPECT_LT(particles.g, 80);
}

TEST_F(SceneRenderTest, OutlineRingsTheOutlinedObjectOnly) {
    RenderFrame();
    // Seen from the centre, a cube right of it shows its left side: its silhouette is the
    // bottom edge on the left and the top edge on the right. Sample two pixels into the
    // four-pixel line on both sides, at the middle row.
    Vector3 centre = green_->GetTransform().Position();
    Vector3 leftEdge = centre + Vector3{-0.5f, -0.5f, 0.0f};
    Vector3 rightEdge = centre + Vector3{0.5f, 0.5f, 0.0f};
    for (Pixel ring : {At(leftEdge, {-2.0f, 0.0f, 0.0f}), At(rightEdge, {2.0f, 0.0f, 0.0f})}) {
        EXPECT_GT(ring.r, 200);
        EXPECT_GT(ring.g, 200);
        EXPECT_LT(ring.b, 60);
    }
    Pixel inside = At(Top(*green_));
    EXPECT_GT(inside.g, inside.r + 80);
    Vector3 redLeft = red_->GetTransform().Position() + Vector3{-0.5f, 0.5f, 0.0f};
    Pixel noRing = At(redLeft, {-2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(noRing.r > 200 && noRing.g > 200 && noRing.b < 60);
    // Past the line's width the floor shows again.
    Pixel beyond = At(leftEdge, {-7.0f, 0.0f, 0.0f});
    EXPECT_GT(beyond.b, 120);
}

TEST_F(SceneRenderTest, OutlineHasItsWidthAllRoundInAnyViewport) {
    constexpr float WIDTH = 5.0f;
    const Color magenta(1.0f, 0.0f, 1.0f);
    GameObject& ball = AddOutlinedBall({0.0f, 1.0f, -2.0f}, 1.0f, WIDTH, magenta);
    // The whole target, and a viewport away from its corner (the mask is read relative to it).
    for (Rect rect : {Rect(0.0f, 0.0f, 1.0f, 1.0f), Rect(0.3f, 0.15f, 0.65f, 0.8f)}) {
        camera_->rect = rect;
        RenderFrame();
        for (int degrees = 0; degrees < 360; degrees += 15) {
            SCOPED_TRACE(std::to_string(rect.x) + " at " + std::to_string(degrees) + " degrees");
            auto angle = static_cast<float>(degrees);
            int edge = BallEdge(ball, angle);
            ASSERT_LT(edge, SIZE / 2);
            // The first pixel off the ball may be partly covered, and a pixel on a slanting ray
            // lies up to a pixel further out than its step: a pixel's margin at both ends.
            for (float d = 1.0f; d <= WIDTH - 2.0f; d += 1.0f) {
                EXPECT_TRUE(IsMagenta(AlongRay(ball, angle, static_cast<float>(edge) + d))) << "at " << d;
            }
            Pixel beyond = AlongRay(ball, angle, static_cast<float>(edge) + WIDTH + 1.5f);
            EXPECT_FALSE(IsMagenta(beyond));
            EXPECT_GT(beyond.g, 120);
        }
    }
}

TEST_F(SceneRenderTest, OutlineTouchesAPartTwoPixelsWide) {
    constexpr float WIDTH = 10.0f;
    constexpr float TOP = 0.2f;
    // A long bar under the camera, its top two pixels across and its edges on pixel edges.
    float pixelsPerUnit = camera_->WorldToScreenPoint({1.0f, TOP, -2.0f}).x - camera_->WorldToScreenPoint({0.0f, TOP, -2.0f}).x;
    float across = 2.0f / pixelsPerUnit;
    GameObject& bar = GameObject::Create("Bar");
    bar.GetTransform().SetPosition({0.0f, TOP * 0.5f, -2.0f});
    bar.AddComponent<MeshRenderer>(MeshFactory::Cube({across, TOP, 3.0f})).material.color = Color(0.1f, 0.2f, 0.9f);
    Outline& outline = bar.AddComponent<Outline>();
    outline.width = WIDTH;
    outline.color = Color(1.0f, 0.0f, 1.0f);
    RenderFrame();
    Vector3 middle{0.0f, TOP, -2.0f};
    ASSERT_TRUE(IsBall(At(middle, {-0.5f, 0.0f, 0.0f})));
    ASSERT_TRUE(IsBall(At(middle, {0.5f, 0.0f, 0.0f})));
    // Every pixel from the bar's side to the line's width is line: no floor between.
    for (float d = 0.5f; d < WIDTH - 0.5f; d += 1.0f) {
        EXPECT_TRUE(IsMagenta(At(middle, {1.0f + d, 0.0f, 0.0f}))) << d << " px right of the bar";
        EXPECT_TRUE(IsMagenta(At(middle, {-1.0f - d, 0.0f, 0.0f}))) << d << " px left of the bar";
    }
    EXPECT_FALSE(IsMagenta(At(middle, {1.0f + WIDTH + 1.5f, 0.0f, 0.0f})));
    EXPECT_FALSE(IsMagenta(At(middle, {-1.0f - WIDTH - 1.5f, 0.0f, 0.0f})));
}

TEST_F(SceneRenderTest, OverlappingOutlinesKeepTheirOwnColourAndWidth) {
    GameObject& left = AddOutlinedBall({-0.5f, 1.0f, -2.0f}, 0.75f, 4.0f, Color(0.0f, 1.0f, 1.0f));
    GameObject& right = AddOutlinedBall({0.5f, 1.0f, -2.0f}, 0.75f, 8.0f, Color(1.0f, 0.0f, 1.0f));
    RenderFrame();
    // Round the far side of each ball, its own line at its own width.
    for (int degrees = -60; degrees <= 60; degrees += 30) {
        SCOPED_TRACE(degrees);
        float away = static_cast<float>(degrees);
        float leftAway = 180.0f + away;
        int leftEdge = BallEdge(left, leftAway);
        int rightEdge = BallEdge(right, away);
        EXPECT_TRUE(IsCyan(AlongRay(left, leftAway, static_cast<float>(leftEdge) + 2.0f)));
        EXPECT_FALSE(IsCyan(AlongRay(left, leftAway, static_cast<float>(leftEdge) + 5.5f)));
        EXPECT_TRUE(IsMagenta(AlongRay(right, away, static_cast<float>(rightEdge) + 2.0f)));
        EXPECT_TRUE(IsMagenta(AlongRay(right, away, static_cast<float>(rightEdge) + 6.0f)));
        EXPECT_FALSE(IsMagenta(AlongRay(right, away, static_cast<float>(rightEdge) + 9.5f)));
    }
}

TEST_F(SceneRenderTest, TranslucentLinesAreDrawnOnceWhereTheyOverlap) {
    constexpr float WIDTH = 12.0f;
    const Color halfBlack(0.0f, 0.0f, 0.0f, 0.5f);
    GameObject& left = AddOutlinedBall({-0.9f, 0.5f, -2.0f}, 0.5f, WIDTH, halfBlack);
    GameObject& right = AddOutlinedBall({0.9f, 0.5f, -2.0f}, 0.5f, WIDTH, halfBlack);
    Vector3 gap{0.0f, 0.5f, -2.0f};
    for (GameObject* ball : {&left, &right}) ball->GetComponent<Outline>()->SetEnabled(false);
    RenderFrame();
    Pixel floor = At(gap);
    int leftEdge = BallEdge(left, 0.0f);
    int rightEdge = BallEdge(right, 180.0f);
    float gapPixels = camera_->WorldToScreenPoint(right.GetTransform().Position()).x -
                      camera_->WorldToScreenPoint(left.GetTransform().Position()).x;
    // The middle of the gap lies inside both lines.
    ASSERT_LT(gapPixels - static_cast<float>(leftEdge + rightEdge), 2.0f * WIDTH - 4.0f);
    for (GameObject* ball : {&left, &right}) ball->GetComponent<Outline>()->SetEnabled(true);
    RenderFrame();
    Pixel lined = At(gap);
    // Half black over the floor once halves it; twice would leave a quarter.
    EXPECT_NEAR(lined.r, floor.r / 2, 4);
    EXPECT_NEAR(lined.g, floor.g / 2, 4);
    EXPECT_NEAR(lined.b, floor.b / 2, 4);
}

TEST_F(SceneRenderTest, OutlineMaskIsHeldOnlyWhileSomethingIsOutlined) {
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::OutlineMask), std::int64_t{SIZE} * SIZE * OutlineMask::TEXEL_BYTES);
    green_->GetComponent<Outline>()->SetEnabled(false);
    StepFrames(SceneRenderer::OUTLINE_IDLE_FRAMES - 1);
    EXPECT_GT(GpuMemory::Of(GpuUse::OutlineMask), 0);
    StepFrames(1);
    EXPECT_EQ(GpuMemory::Of(GpuUse::OutlineMask), 0);
    green_->GetComponent<Outline>()->SetEnabled(true);
    RenderFrame();
    EXPECT_GT(GpuMemory::Of(GpuUse::OutlineMask), 0);
    Vector3 leftEdge = green_->GetTransform().Position() + Vector3{-0.5f, -0.5f, 0.0f};
    EXPECT_GT(At(leftEdge, {-2.0f, 0.0f, 0.0f}).r, 200);
}

TEST_F(SceneRenderTest, FloorIsDarkerInTheShadowOfACube) {
    RenderFrame();
    Vector3 base = blue_->GetTransform().Position();
    // The light travels towards +z at 30 degrees from the vertical: a unit cube's shadow
    // reaches about 0.58 past its +z face.
    Pixel shadowed = At({base.x, 0.0f, base.z + 0.8f});
    Pixel lit = At({base.x, 0.0f, base.z - 0.8f});
    EXPECT_LT(shadowed.Sum() + 90, lit.Sum());
    // Soft but not pitch black: ambient light remains.
    EXPECT_GT(shadowed.Sum(), 60);
    MeshRenderer* renderer = blue_->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    renderer->castShadows = false;
    RenderFrame();
    Pixel unshadowed = At({base.x, 0.0f, base.z + 0.8f});
    EXPECT_NEAR(unshadowed.Sum(), lit.Sum(), 20);
}

TEST_F(SceneRenderTest, ShadowMapIsHeldOnlyWhileSomethingCastsShadows) {
    const std::int64_t size = renderer_->Settings().shadowMapSize;
    const std::int64_t map = size * size * ShadowMap::TEXEL_BYTES;
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::ShadowMap), map);
    for (GameObject* cube : {red_, green_, blue_}) cube->SetActive(false);
    // A moment without casters keeps the map...
    StepFrames(SceneRenderer::SHADOW_IDLE_FRAMES - 1);
    EXPECT_EQ(GpuMemory::Of(GpuUse::ShadowMap), map);
    // ...a few seconds let it go; what is drawn next samples a one-texel stand-in.
    StepFrames(1);
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::ShadowMap), ShadowMap::PLACEHOLDER_BYTES);
    blue_->SetActive(true);
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::ShadowMap), map);
    EXPECT_GT(BlueShadowDepth(), 90);
}

TEST_F(SceneRenderTest, MeshCopiesNotDrawnForAWhileAreFreedAndMadeAgainOnUse) {
    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition({0.0f, 0.5f, -4.0f});
    ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(0.5f)).material.color = Color(0.9f, 0.1f, 0.9f);
    ball.SetActive(false);
    // The copies of meshes earlier tests left behind go first.
    StepFrames(static_cast<int>(SceneRenderer::MESH_IDLE_FRAMES));
    const std::int64_t withoutBall = GpuMemory::Of(GpuUse::MeshBuffers);
    ball.SetActive(true);
    RenderFrame();
    const std::int64_t withBall = GpuMemory::Of(GpuUse::MeshBuffers);
    ball.SetActive(false);
    StepFrames(static_cast<int>(SceneRenderer::MESH_IDLE_FRAMES) / 2);
    EXPECT_EQ(GpuMemory::Of(GpuUse::MeshBuffers), withBall);
    // The sweep after ten seconds of frames frees it; the cubes' and the floor's stay.
    StepFrames(static_cast<int>(SceneRenderer::MESH_IDLE_FRAMES));
    EXPECT_EQ(GpuMemory::Of(GpuUse::MeshBuffers), withoutBall);
    EXPECT_LT(withoutBall, withBall);
    EXPECT_GT(withoutBall, 0);
    ball.SetActive(true);
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::MeshBuffers), withBall);
    Pixel atBall = At({0.0f, 1.0f, -4.0f});
    EXPECT_GT(atBall.r, atBall.g + 80);
    EXPECT_GT(atBall.b, atBall.g + 80);
}

TEST_F(SceneRenderTest, MeshCacheAgesEntriesByTheFramesSinceTheirLastUse) {
    MeshGpuCache cache;
    auto drawn = MeshFactory::Cube();
    auto idle = MeshFactory::Sphere(0.5f);
    const std::int64_t before = GpuMemory::Of(GpuUse::MeshBuffers);
    ASSERT_NE(cache.Get(drawn), nullptr);
    const MeshGpuCache::Entry* idleEntry = cache.Get(idle);
    ASSERT_NE(idleEntry, nullptr);
    const std::int64_t idleBytes = idleEntry->bytes.Bytes();
    EXPECT_GT(idleBytes, 0);
    constexpr std::int64_t IDLE_FRAMES = 10;
    for (std::int64_t frame = 1; frame < IDLE_FRAMES; ++frame) {
        cache.NextFrame();
        cache.Get(drawn);
    }
    cache.Sweep(IDLE_FRAMES);
    EXPECT_EQ(cache.Count(), 2);
    cache.NextFrame();
    cache.Get(drawn);
    cache.Sweep(IDLE_FRAMES);
    EXPECT_EQ(cache.Count(), 1);
    const std::int64_t drawnOnly = GpuMemory::Of(GpuUse::MeshBuffers);
    EXPECT_EQ(drawnOnly, before + cache.Get(drawn)->bytes.Bytes());
    const MeshGpuCache::Entry* again = cache.Get(idle);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->triangles, idle->TriangleCount());
    EXPECT_EQ(GpuMemory::Of(GpuUse::MeshBuffers), drawnOnly + idleBytes);
}

TEST_F(SceneRenderTest, InstanceBufferKeepsItsStorageAndGrowsGeometrically) {
    RenderFrame();
    const std::int64_t kept = GpuMemory::Of(GpuUse::InstanceBuffer);
    EXPECT_GT(kept, 0);
    red_->SetActive(false);
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::InstanceBuffer), kept);
    auto cube = MeshFactory::Cube();
    constexpr int MANY = 200;
    for (int i = 0; i < MANY; ++i) AddCube(cube, {0.0f, 0.5f, -4.0f}, Color::White());
    RenderFrame();
    const std::int64_t grown = GpuMemory::Of(GpuUse::InstanceBuffer);
    // Drawn and casting: two instances each.
    EXPECT_GE(grown, std::int64_t{2 * MANY} * static_cast<std::int64_t>(sizeof(VertexLayout::MeshInstance)));
    EXPECT_GE(grown, 2 * kept);
    RenderFrame();
    EXPECT_EQ(GpuMemory::Of(GpuUse::InstanceBuffer), grown);
}

TEST_F(SceneRenderTest, CubesShareOneDrawPerPassAndEveryDrawIsCounted) {
    burst_->Play();
    RenderFrame();
    const RenderStats& stats = CurrentRenderStats();
    // Shadow map: the cubes (the floor casts none). Opaque: cubes, floor. Outline: the id mask,
    // the stencil mark and the quad of the one outlined cube. Particles: one batch.
    EXPECT_EQ(stats.drawCalls, 7);
    EXPECT_EQ(stats.instances, 3 + 3 + 1 + 1 + 1 + 1 + 40);
    for (int i = 0; i < 20; ++i) AddCube(MeshFactory::Cube(), {0.0f, 0.5f, -4.0f}, Color::White());
    RenderFrame();
    // Twenty new meshes are twenty new groups in the shadow and opaque passes.
    EXPECT_EQ(CurrentRenderStats().drawCalls, 7 + 40);
}

TEST_F(SceneRenderTest, ShadowPassDrawsTheLowDetailCopy) {
    auto fine = MeshFactory::Sphere(0.5f, 24, 16);
    auto coarse = MeshFactory::Sphere(0.5f, 8, 4);
    for (GameObject* object : {red_, green_, blue_}) {
        MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        renderer->SetMesh(fine);
        renderer->SetShadowMesh(coarse);
    }
    RenderFrame();
    const RenderStats& stats = CurrentRenderStats();
    // Shadow map: three coarse spheres. Opaque: three fine ones and the floor. Outline: the
    // green sphere in the id mask and the stencil mark at full detail, and its quad.
    EXPECT_EQ(stats.triangles, 3 * coarse->TriangleCount() + 3 * fine->TriangleCount() + 2 +
                                   2 * fine->TriangleCount() + SceneRenderer::OUTLINE_QUAD_TRIANGLES);
    EXPECT_EQ(stats.drawCalls, 6);
    // The copy still casts the shadow.
    Vector3 base = blue_->GetTransform().Position();
    EXPECT_LT(At({base.x, 0.0f, base.z + 0.7f}).Sum() + 90, At({base.x, 0.0f, base.z - 0.8f}).Sum());
}

TEST_F(SceneRenderTest, CullingSkipsWhatTheCameraCannotSeeOrIsMaskedOut) {
    red_->GetTransform().SetPosition({40.0f, 0.5f, 0.0f});
    green_->SetLayer(5);
    camera_->cullingMask = ~(1u << 5);
    RenderFrame();
    // Only the blue cube is seen (the red one still casts into the shadow volume if near).
    Pixel atGreen = At(Top(*green_));
    EXPECT_LT(atGreen.g, atGreen.r + 40);
    const RenderStats& stats = CurrentRenderStats();
    EXPECT_EQ(stats.drawCalls, 1 + 2);
}

TEST_F(SceneRenderTest, SecondCameraDrawsIntoARenderTexture) {
    auto target = std::make_shared<RenderTexture>(64, 48);
    GameObject& previewObject = GameObject::Create("Preview");
    previewObject.GetTransform().SetPosition(Top(*red_) + Vector3{0.0f, 3.0f, 0.0f});
    previewObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Camera& preview = previewObject.AddComponent<Camera>();
    // Like a preview of one object: its own layer, nothing else in view.
    red_->SetLayer(3);
    preview.cullingMask = 1u << 3;
    preview.depth = -1.0f;
    preview.targetTexture = target;
    preview.backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    RenderFrame();
    ASSERT_TRUE(target->IsCreated());
    ASSERT_NE(target->ColorTexture(), 0u);
    std::vector<std::uint8_t> texels(64 * 48 * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->Framebuffer());
    glReadPixels(0, 0, 64, 48, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    device_->BindScreenTarget();
    // The red cube fills the middle; the corners keep the transparent clear colour.
    std::size_t centre = (24 * 64 + 32) * 4;
    EXPECT_GT(texels[centre], texels[centre + 1] + 80);
    EXPECT_EQ(texels[centre + 3], 255);
    EXPECT_EQ(texels[3], 0);
    // The main camera still drew the screen.
    Pixel green = At(Top(*green_));
    EXPECT_GT(green.g, green.r + 80);
}

TEST_F(SceneRenderTest, OutlineIsDrawnInARenderTextureCamerasView) {
    constexpr int W = 96;
    constexpr int H = 64;
    auto target = std::make_shared<RenderTexture>(W, H);
    GameObject& previewObject = GameObject::Create("Preview");
    previewObject.GetTransform().SetPosition(Top(*green_) + Vector3{0.0f, 4.0f, 0.0f});
    previewObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Camera& preview = previewObject.AddComponent<Camera>();
    preview.depth = -1.0f;
    preview.targetTexture = target;
    RenderFrame();
    ASSERT_TRUE(target->IsCreated());
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(W) * H * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->Framebuffer());
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    device_->BindScreenTarget();
    auto texel = [&](Vector3 world, float dx) {
        Vector3 s = preview.WorldToScreenPoint(world);
        std::size_t i = (static_cast<std::size_t>(s.y) * W + static_cast<std::size_t>(s.x + dx)) * 4;
        return Pixel{texels[i], texels[i + 1], texels[i + 2]};
    };
    // Straight above, the cube's top face is its silhouette: the line two texels past its
    // edge, the floor past the line's width.
    Vector3 rightEdge = Top(*green_) + Vector3{0.5f, 0.0f, 0.0f};
    Pixel line = texel(rightEdge, 2.0f);
    EXPECT_GT(line.r, 200);
    EXPECT_GT(line.g, 200);
    EXPECT_LT(line.b, 60);
    EXPECT_GT(texel(rightEdge, 7.0f).b, 120);
}

TEST_F(SceneRenderTest, CapturesPngFiles) {
    RenderFrame();
    std::string path = ::testing::TempDir() + "brimvale_render_test.png";
    ASSERT_TRUE(device_->CapturePng(path));
    std::ifstream file(path, std::ios::binary);
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
    EXPECT_FALSE(device_->CapturePng("/nonexistent-dir/x.png"));
}

TEST(GraphicsDeviceTest, ReportsAnErrorWhenNoWindowCanBeMade) {
    // The dummy video driver has no GL at all.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto device = GraphicsDevice::Create(GraphicsConfig{}, error);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(device, nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
