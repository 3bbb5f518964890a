/*
 * Fills a scene with a fixed display: camera and sun, a floor, eight spinning shapes from a table,
 * a looping particle burst and the sample widgets. BuildSampleScene calls the helpers in turn, and
 * AddShape makes a table row into an object with a renderer, a spinner and, where the row asks for
 * it, an outline.
 */
#include "app/SampleScene.h"

#include <array>
#include <memory>

#include "app/SampleUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"

namespace brimvale {
namespace {

// Turns its object slowly about the vertical axis, so the light plays on the shapes.
struct Spinner : engine::Component {
    explicit Spinner(float speed) : degreesPerSecond(speed) {}
    // Scaling by the frame time makes the speed hold at any frame rate: 18 degrees a second over a
    // frame of 1/60 s is a turn of 0.3 degrees.
    void Update() override { GetTransform().Rotate({0.0f, degreesPerSecond * engine::Time::DeltaTime(), 0.0f}); }
    float degreesPerSecond = 20.0f;
};

// The table in BuildSampleScene is written in this member order. Swapping position and euler would
// still compile, since they share a type, but would mix up places and angles.
struct ShapeSpec {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color color;
    engine::Vector3 position;
    engine::Vector3 euler;
    bool outlined = false;
};

void AddShape(engine::Scene& scene, const ShapeSpec& spec, int index) {
    engine::GameObject& object = scene.CreateObject("Shape" + std::to_string(index));
    object.GetTransform().SetPosition(spec.position);
    object.GetTransform().SetLocalEulerAngles(spec.euler);
    engine::Material material;
    material.color = spec.color;
    object.AddComponent<engine::MeshRenderer>(spec.mesh, material);
    // Even rows turn one way, once in 360 / 18 = 20 seconds, and odd rows the other way, once in
    // 360 / 24 = 15 seconds.
    object.AddComponent<Spinner>(index % 2 == 0 ? 18.0f : -24.0f);
    if (!spec.outlined) return;
    auto& outline = object.AddComponent<engine::Outline>();
    outline.width = 6.0f;
    outline.color = {0.18f, 0.62f, 1.0f, 1.0f};
}

void AddCameraAndLight(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 9.0f, -6.5f});
    camera.GetTransform().SetLocalEulerAngles({55.0f, 0.0f, 0.0f});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = 50.0f;
    cam.backgroundColor = {0.55f, 0.78f, 0.96f, 1.0f};

    engine::GameObject& light = scene.CreateObject("Sun");
    light.GetTransform().SetLocalEulerAngles({60.0f, -30.0f, 0.0f});
    light.AddComponent<engine::Light>();
}

void AddFloor(engine::Scene& scene) {
    engine::GameObject& floor = scene.CreateObject("Floor");
    engine::Material material;
    material.color = {0.96f, 0.90f, 0.80f, 1.0f};
    auto& renderer = floor.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Plane(14.0f, 14.0f), material);
    // The scene places nothing below the floor for its shadow to fall on.
    renderer.castShadows = false;
}

void AddSparkles(engine::Scene& scene) {
    engine::GameObject& burst = scene.CreateObject("Sparkles");
    burst.GetTransform().SetPosition({0.0f, 1.2f, 0.5f});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.looping = true;
    particles.duration = 1.5f;
    particles.burstCount = 40;
    particles.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    // The alpha of 0 lets the sparks fade out while they turn from gold to pink.
    particles.endColor = {1.0f, 0.5f, 0.8f, 0.0f};
    particles.gravityModifier = 0.3f;
    // Comes after the settings, so the first burst starts with them.
    particles.Play();
}

}  // namespace

void BuildSampleScene(engine::Scene& scene) {
    namespace mf = engine::MeshFactory;
    AddCameraAndLight(scene);
    AddFloor(scene);
    // The heights make the shapes rest on the floor at y 0, so a new size needs a new y: the cube
    // of side 1.1 sits at 0.55, half its side, the spheres sit at their radius, and the capsule,
    // laid down by the 90 degrees, sits at its radius of 0.4. The cone is placed at 0 itself.
    const std::array<ShapeSpec, 8> shapes{{
        {mf::Cube({1.1f, 1.1f, 1.1f}), {0.95f, 0.33f, 0.36f, 1.0f}, {-2.6f, 0.55f, 1.6f}, {0, 20, 0}, true},
        {mf::Sphere(0.65f), {0.99f, 0.78f, 0.25f, 1.0f}, {-0.8f, 0.65f, 2.2f}, {}, false},
        {mf::Cylinder(0.5f, 1.2f), {0.36f, 0.78f, 0.45f, 1.0f}, {1.0f, 0.6f, 1.8f}, {}, false},
        {mf::Torus(0.5f, 0.2f), {0.62f, 0.45f, 0.95f, 1.0f}, {2.7f, 0.2f, 1.4f}, {0, 0, 0}, true},
        {mf::Cone(0.6f, 1.3f), {0.25f, 0.67f, 0.96f, 1.0f}, {-2.0f, 0.0f, -0.8f}, {0, 0, 0}, false},
        {mf::Capsule(0.4f, 1.6f), {1.0f, 0.55f, 0.2f, 1.0f}, {0.0f, 0.4f, -0.4f}, {0, 30, 90}, false},
        {mf::Cube({0.8f, 0.8f, 0.8f}), {0.2f, 0.8f, 0.8f, 1.0f}, {1.9f, 0.4f, -1.0f}, {0, 45, 0}, false},
        {mf::Sphere(0.45f), {0.95f, 0.45f, 0.7f, 1.0f}, {3.2f, 0.45f, -0.2f}, {}, true},
    }};
    for (std::size_t i = 0; i < shapes.size(); ++i) AddShape(scene, shapes[i], static_cast<int>(i));
    AddSparkles(scene);
    BuildSampleUi(scene);
}

}  // namespace brimvale
