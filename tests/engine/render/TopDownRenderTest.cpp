// Renders a camera looking straight down at small objects over a floor, as picture sheets and
// boards do, on a portrait target. Pixels are found from the top-down geometry worked out by
// hand, not through the camera, so a projection that is wrong but self-consistent still fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 208;
constexpr float ASPECT = static_cast<float>(WIDTH) / static_cast<float>(HEIGHT);
// Away from the origin so a mix-up of camera and world offsets shows.
constexpr Vector3 CAMERA_POSITION{6.4f, 20.0f, -8.3f};
constexpr float ORTHOGRAPHIC_SIZE = 8.3f;
constexpr float FIELD_OF_VIEW = 40.0f;
constexpr float FLOOR_Y = -0.6f;
// Fewer than this many of 255 between the leading channel and the others is no colour.
constexpr int MIN_LEAD = 60;

enum class Channel { None, Red, Green, Blue };

struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;

    Channel Leading() const {
        if (r >= g + MIN_LEAD && r >= b + MIN_LEAD) return Channel::Red;
        if (g >= r + MIN_LEAD && g >= b + MIN_LEAD) return Channel::Green;
        if (b >= r + MIN_LEAD && b >= g + MIN_LEAD) return Channel::Blue;
        return Channel::None;
    }
};

struct TopDownCase {
    std::string name;
    bool orthographic = true;
    // Floor side over the view's side at the floor's depth: 1 fits it exactly.
    float floorScale = 1.0f;
};

void PrintTo(const TopDownCase& c, std::ostream* os) { *os << c.name; }

// Where an object sits, as a fraction of the view across and up, and what it is.
struct Placed {
    float u = 0.0f;
    float v = 0.0f;
    std::shared_ptr<Mesh> mesh;
    Color color;
    Channel expected = Channel::None;
};

class TopDownRenderTest : public ::testing::TestWithParam<TopDownCase> {
protected:
    static void SetUpTestSuite() {
        GraphicsConfig config;
        config.mode = GraphicsMode::Offscreen;
        config.width = WIDTH;
        config.height = HEIGHT;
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
        device_->OnResized();
        harness_.GetEngine().SetRenderHook([] { renderer_->Render(); });
    }

    // Half the view's height at `depth` below the camera.
    float HalfHeightAt(float depth) const {
        if (GetParam().orthographic) return ORTHOGRAPHIC_SIZE;
        return depth * std::tan(FIELD_OF_VIEW * 0.5f * Mathf::DEG2RAD);
    }

    // The world point at height y under the view fraction (u across, v up); screen up is +z.
    Vector3 WorldAt(float u, float v, float y) const {
        float halfHeight = HalfHeightAt(CAMERA_POSITION.y - y);
        return {CAMERA_POSITION.x + (u * 2.0f - 1.0f) * halfHeight * ASPECT, y,
                CAMERA_POSITION.z + (v * 2.0f - 1.0f) * halfHeight};
    }

    void BuildScene(const std::vector<Placed>& objects) {
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.GetTransform().SetPosition(CAMERA_POSITION);
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.orthographic = GetParam().orthographic;
        camera.orthographicSize = ORTHOGRAPHIC_SIZE;
        camera.fieldOfView = FIELD_OF_VIEW;
        camera.farClipPlane = 40.0f;
        camera.backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);

        GameObject& lightObject = GameObject::Create("Sun");
        lightObject.GetTransform().SetEulerAngles({55.0f, -35.0f, 0.0f});
        lightObject.AddComponent<Light>();

        float halfHeight = HalfHeightAt(CAMERA_POSITION.y - FLOOR_Y) * GetParam().floorScale;
        GameObject& floor = GameObject::Create("Floor");
        floor.GetTransform().SetPosition({CAMERA_POSITION.x, FLOOR_Y, CAMERA_POSITION.z});
        auto& floorRenderer =
            floor.AddComponent<MeshRenderer>(MeshFactory::Plane(halfHeight * ASPECT * 2.0f, halfHeight * 2.0f));
        floorRenderer.material.color = Color(0.2f, 0.3f, 0.9f);
        floorRenderer.material.specular = 0.0f;
        floorRenderer.castShadows = false;

        for (const Placed& placed : objects) {
            GameObject& object = GameObject::Create("Object");
            object.GetTransform().SetPosition(WorldAt(placed.u, placed.v, 0.0f));
            auto& renderer = object.AddComponent<MeshRenderer>(placed.mesh);
            renderer.material.color = placed.color;
            renderer.material.specular = 0.0f;
        }
    }

    void RenderFrame() {
        harness_.Step();
        pixels_ = device_->CapturePixels();
    }

    // The pixel at view fraction (u across, v up); the capture is stored top row first.
    Pixel At(float u, float v) const {
        int x = std::clamp(static_cast<int>(u * static_cast<float>(WIDTH)), 0, WIDTH - 1);
        int y = std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(HEIGHT)), 0, HEIGHT - 1);
        std::size_t i = (static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

    // The view fraction where a world point shows.
    void ViewFraction(Vector3 world, float& u, float& v) const {
        float halfHeight = HalfHeightAt(CAMERA_POSITION.y - world.y);
        u = 0.5f + (world.x - CAMERA_POSITION.x) / (halfHeight * ASPECT * 2.0f);
        v = 0.5f + (world.z - CAMERA_POSITION.z) / (halfHeight * 2.0f);
    }

    static GraphicsDevice* device_;
    static SceneRenderer* renderer_;
    static std::string deviceError_;
    static std::string rendererError_;

    HeadlessHarness harness_;
    std::vector<std::uint8_t> pixels_;
};

GraphicsDevice* TopDownRenderTest::device_ = nullptr;
SceneRenderer* TopDownRenderTest::renderer_ = nullptr;
std::string TopDownRenderTest::deviceError_;
std::string TopDownRenderTest::rendererError_;

TEST_P(TopDownRenderTest, SmallObjectsShowOverAFloorThatFillsTheView) {
    // Two meshes shared by two objects each plus one of its own, colours crossing the meshes:
    // instance data landing in another mesh's draw shows as a wrong colour or a gap.
    auto cube = MeshFactory::Cube();
    auto sphere = MeshFactory::Sphere();
    const Color red(0.9f, 0.1f, 0.1f);
    const Color green(0.1f, 0.8f, 0.1f);
    const std::vector<Placed> objects = {
        {0.2f, 0.8f, cube, red, Channel::Red},        {0.75f, 0.75f, sphere, green, Channel::Green},
        {0.25f, 0.3f, sphere, red, Channel::Red},     {0.8f, 0.2f, cube, green, Channel::Green},
        {0.5f, 0.3f, MeshFactory::Cylinder(), red, Channel::Red},
    };
    BuildScene(objects);
    RenderFrame();
    for (const Placed& placed : objects) {
        Vector3 top = WorldAt(placed.u, placed.v, 0.0f) + Vector3{0.0f, 0.5f, 0.0f};
        float u = 0.0f;
        float v = 0.0f;
        ViewFraction(top, u, v);
        Pixel seen = At(u, v);
        EXPECT_EQ(seen.Leading(), placed.expected)
            << "object at view (" << placed.u << ", " << placed.v << ") shows " << seen.r << "," << seen.g << "," << seen.b;
    }
    // The floor, shadows and all, is everywhere else, out to the corners.
    for (float u : {0.01f, 0.5f, 0.99f}) {
        for (float v : {0.01f, 0.5f, 0.99f}) {
            Pixel seen = At(u, v);
            EXPECT_EQ(seen.Leading(), Channel::Blue)
                << "floor at view (" << u << ", " << v << ") shows " << seen.r << "," << seen.g << "," << seen.b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, TopDownRenderTest,
                         ::testing::Values(TopDownCase{"OrthographicFloorFitsTheView", true, 1.0f},
                                           TopDownCase{"OrthographicLargeFloor", true, 3.0f},
                                           TopDownCase{"PerspectiveLargeFloor", false, 1.2f}),
                         [](const ::testing::TestParamInfo<TopDownCase>& param) { return param.param.name; });

}  // namespace
}  // namespace engine
