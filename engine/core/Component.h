// A behaviour attached to a game object. A component overrides only the callbacks it needs;
// the scene calls them in the engine's frame order (see Engine::Frame).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
struct Collision;
class Collider;

// The per-frame passes a component type takes part in: those whose callback it overrides.
enum ComponentPass : std::uint8_t {
    FIXED_UPDATE_PASS = 1,
    UPDATE_PASS = 2,
    LATE_UPDATE_PASS = 4,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // Whether the component's callbacks run; a disabled component keeps its coroutines.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs `routine` until its first wait, then on each frame its wait allows. The routine
    // stops when this component's object is deactivated or destroyed.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

    // The passes this component's type takes part in (set when it is added to an object).
    std::uint8_t Passes() const { return passes_; }
    template <typename T>
    static constexpr std::uint8_t PassesOf();

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    GameObject* gameObject_ = nullptr;
    std::uint8_t passes_ = 0;
    // Has entries in the scene manager's pass lists (they may be stale until swept).
    bool listed_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnable ran and OnDisable has not yet.
    bool live_ = false;
    // Set once a routine was started, so deactivation skips the scheduler otherwise.
    bool ownsCoroutines_ = false;
};

// A type that inherits a callback unchanged names it as Component's own member.
template <typename T>
constexpr std::uint8_t Component::PassesOf() {
    using Callback = void (Component::*)();
    std::uint8_t passes = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) passes |= FIXED_UPDATE_PASS;
    if constexpr (!std::is_same_v<decltype(&T::Update), Callback>) passes |= UPDATE_PASS;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Callback>) passes |= LATE_UPDATE_PASS;
    return passes;
}

}  // namespace engine

#include "engine/core/GameObject.h"
