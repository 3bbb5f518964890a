// A headless play area laid out as the game scene is: the camera looking straight down on a
// floor at y = 0, four thick wall bodies centred on the wall manager's limits, and unit cubes
// made the way object templates are (mesh, convex collider, hidden outline).
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/data/GameData.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/WallManager.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/SettableValues.h"

namespace walled {

constexpr float CAMERA_HEIGHT = GameSceneLayout::CAMERA_HEIGHT;
constexpr float FIELD_OF_VIEW = GameSceneLayout::CAMERA_FIELD_OF_VIEW;
// A unit cube resting on the floor.
constexpr float RESTING_Y = 0.5f;

// Half the floor area the camera shows, worked out from the lens rather than the camera code.
inline float HalfVisibleDepth() {
    return CAMERA_HEIGHT * std::tan(FIELD_OF_VIEW * 0.5f * std::numbers::pi_v<float> / 180.0f);
}
inline float HalfVisibleWidth() {
    return HalfVisibleDepth() * static_cast<float>(engine::Screen::Width()) /
           static_cast<float>(engine::Screen::Height());
}

class WalledFloorRig {
public:
    explicit WalledFloorRig(int screenWidth = 1080, int screenHeight = 1920) {
        SettableValues::ResetAll();
        engine::Screen::SetSize(screenWidth, screenHeight);
        GameData::SetIsSound(true);
        MakeCamera();
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(engine::Vector3{60.0f, 1.0f, 60.0f});
        walls = &engine::GameObject::Create("Walls").AddComponent<WallManager>();
        walls->TopBoundary = &MakeWall("TopWall", END_WALL);
        walls->BotBoundary = &MakeWall("BotWall", END_WALL);
        walls->LeftBoundary = &MakeWall("LeftWall", SIDE_WALL);
        walls->RightBoundary = &MakeWall("RightWall", SIDE_WALL);
        walls->Init();
        walls->UpdateBoundsObject();
        cube_ = std::make_shared<engine::Prefab>("cube", [](engine::GameObject& object) {
            auto mesh = engine::MeshFactory::Cube();
            object.AddComponent<engine::MeshRenderer>(mesh);
            object.AddComponent<engine::MeshCollider>(mesh).SetConvex(true);
            auto& outline = object.AddComponent<engine::Outline>();
            outline.width = 0.0f;
            outline.SetEnabled(false);
        });
    }

    ~WalledFloorRig() {
        engine::Screen::SetSize(1080, 1920);
        SettableValues::ResetAll();
    }

    WalledFloorRig(const WalledFloorRig&) = delete;
    WalledFloorRig& operator=(const WalledFloorRig&) = delete;

    engine::HeadlessHarness& Harness() { return harness_; }
    void Step(int frames = 1) { harness_.Step(frames); }
    void StepSeconds(double seconds) { harness_.StepSeconds(seconds); }

    // A fresh instance with its object component, as the selection controller makes them.
    DragableObject& NewObject() {
        engine::GameObject& instance = cube_->Instantiate();
        auto& object = instance.AddComponent<DragableObject>();
        object.OnFirstSpawn();
        return object;
    }

    // Reset, shown and freed at rest on the floor, as a restored object is.
    DragableObject& ObjectAt(float x, float z, int kind = 0) {
        DragableObject& object = NewObject();
        object.InitStep1(kind);
        object.InitStep2({x, RESTING_Y, z}, false, false, 1, false);
        object.UpdateConstraints();
        return object;
    }

    // Inner faces of the side walls, where a wall contact happens.
    float InnerRight() const { return walls->RightLimit() - GameSceneLayout::SIDE_WALL_THICKNESS * 0.5f; }
    float InnerLeft() const { return walls->LeftLimit() + GameSceneLayout::SIDE_WALL_THICKNESS * 0.5f; }
    float InnerTop() const { return walls->TopLimit() - GameSceneLayout::END_WALL_THICKNESS * 0.5f; }
    float InnerBottom() const { return walls->BotLimit() + GameSceneLayout::END_WALL_THICKNESS * 0.5f; }

    WallManager* walls = nullptr;
    engine::Camera* camera = nullptr;

private:
    static constexpr engine::Vector3 END_WALL{GameSceneLayout::WALL_LENGTH, GameSceneLayout::WALL_HEIGHT,
                                              GameSceneLayout::END_WALL_THICKNESS};
    static constexpr engine::Vector3 SIDE_WALL{GameSceneLayout::SIDE_WALL_THICKNESS, GameSceneLayout::WALL_HEIGHT,
                                               GameSceneLayout::WALL_LENGTH};

    static engine::Transform& MakeWall(const char* name, engine::Vector3 size) {
        engine::GameObject& wall = engine::GameObject::Create(name);
        wall.SetTag(std::string(DragableObject::WALL_TAG));
        wall.AddComponent<engine::BoxCollider>(size);
        return wall.GetTransform();
    }

    void MakeCamera() {
        engine::GameObject& object = engine::GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0.0f, CAMERA_HEIGHT, 0.0f});
        object.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &object.AddComponent<engine::Camera>();
        camera->fieldOfView = FIELD_OF_VIEW;
    }

    engine::HeadlessHarness harness_;
    std::shared_ptr<engine::Prefab> cube_;
};

}  // namespace walled
