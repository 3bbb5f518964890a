// A small physics scene for the physics tests: an engine stepping one 1/60 s fixed step per
// frame, and helpers that build floors, boxes and balls from the engine's components.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

inline constexpr float DT = 1.0f / 60.0f;

// Records the contact and trigger callbacks its object receives.
struct ContactLog : engine::Component {
    void OnCollisionEnter(const engine::Collision& collision) override {
        collisions.push_back(collision.gameObject->Name());
        last = collision;
    }
    void OnTriggerEnter(engine::Collider& other) override { triggers.push_back(other.GetGameObject().Name()); }

    std::vector<std::string> collisions;
    std::vector<std::string> triggers;
    engine::Collision last;
};

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() { engine::Time::SetFixedDeltaTime(DT); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(DT);
    }

    engine::PhysicsWorld& World() { return engine::PhysicsWorld::Current(); }

    static engine::GameObject& StaticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>(size);
        return object;
    }

    // A 20 x 1 x 20 floor whose top is at y = 0.
    static engine::GameObject& Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

    static engine::Rigidbody& Body(const std::string& name, engine::Vector3 position, engine::Vector3 size = {1, 1, 1}) {
        engine::GameObject& object = StaticBox(name, position, size);
        return object.AddComponent<engine::Rigidbody>();
    }

    static engine::Rigidbody& Ball(const std::string& name, engine::Vector3 position, float radius = 0.5f) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>(radius);
        return object.AddComponent<engine::Rigidbody>();
    }

    engine::Engine engine_;
};

}  // namespace physics_test
