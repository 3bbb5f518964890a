/*
 * Builds game objects, attaches their components and runs the callbacks that follow from becoming
 * active or inactive. An object's own switch, its scene and its parent's state are combined into
 * the cached activeInHierarchy_; when that changes, the object's components are handled first,
 * then its children. Callbacks may change the same tree while this goes on, so flags are set
 * before each callback and tested again after it. Destroy only queues work with the scene manager.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    // The Transform is wired up by hand instead of through Attach, and marking it awoken means
    // Awake is not called on it.
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Newest first, the Transform last, so components never outlive the transform they use.
    while (!components_.empty()) {
        components_.pop_back();
        ForgetLookups();
    }
}

GameObject& GameObject::Create(std::string name) {
    return Engine::Current().Scenes().ActiveScene().CreateObject(std::move(name));
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    // The child is created in its parent's scene, which need not be the active one.
    return parent.GetGameObject().GetScene().CreateObject(std::move(name), parent);
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    return Ref<GameObject>(Engine::Current().Scenes().FindByName(name));
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return Ref<GameObject>(Engine::Current().Scenes().FindWithTag(tag));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> children;
    children.reserve(transform_->Children().size());
    for (Transform* child : transform_->Children()) children.push_back(&child->GetGameObject());
    return children;
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    ForgetLookups();
    // On an inactive object no callback runs yet; Awake waits until ApplyActivation reaches the
    // component.
    if (activeInHierarchy_) ActivateComponent(ref);
    return ref;
}

bool GameObject::ComputeActive() const {
    if (!activeSelf_ || constructing_ || !scene_->IsLive()) return false;
    const GameObject* parent = ParentObject();
    // The parent's cached flag is enough, without climbing further, because ApplyActivation
    // updates a parent before it refreshes the children.
    return !parent || parent->activeInHierarchy_;
}

void GameObject::RefreshActivation() {
    bool active = ComputeActive();
    if (active != activeInHierarchy_) ApplyActivation(active);
}

void GameObject::ApplyActivation(bool active) {
    activeInHierarchy_ = active;
    // Callbacks may change the tree; stop as soon as a nested change took over.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        Component& component = *components_[i];
        if (active) {
            ActivateComponent(component);
        } else {
            DeactivateComponent(component);
        }
    }
    // The nested change has already refreshed the children for the newer state.
    if (activeInHierarchy_ != active) return;
    // Works on a copy of the child list, so callbacks may reparent children during the loop. A
    // child switched off itself still computes as inactive, so its subtree is left alone.
    for (GameObject* child : ChildObjects()) child->RefreshActivation();
}

void GameObject::ActivateComponent(Component& component) {
    if (component.IsDestroying()) return;
    if (!component.awoken_) {
        // Set before the call, so Awake runs once even if it switches the object off and on again.
        component.awoken_ = true;
        component.Awake();
        // Awake may have deactivated the object, and OnEnable must not follow then.
        if (!activeInHierarchy_) return;
    }
    if (!component.enabled_ || component.live_) return;
    component.live_ = true;
    component.OnEnable();
    if (component.live_) Engine::Current().Scenes().NoteLive(component);
}

void GameObject::DeactivateComponent(Component& component) {
    // A component that is not live gets no OnDisable: it was disabled or never enabled.
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // Runs for disabled components too, since disabling alone leaves their coroutines going.
    component.StopAllCoroutines();
}

// Marks the whole subtree without running callbacks. From then on Destroy, ActivateComponent and
// StartCoroutine turn the marked objects and components away.
void GameObject::MarkDestroyingRecursive() {
    MarkDestroying();
    for (auto& component : components_) component->MarkDestroying();
    ForgetLookups();
    for (GameObject* child : ChildObjects()) child->MarkDestroyingRecursive();
}

void Destroy(GameObject& object) {
    if (object.IsDestroying()) return;
    Engine::Current().Scenes().QueueDestroy(object);
}

void Destroy(Component& component) {
    if (component.IsDestroying()) return;
    Engine::Current().Scenes().QueueDestroy(component);
}

void DestroyImmediate(GameObject& object) { Engine::Current().Scenes().DestroyNow(object); }

void DontDestroyOnLoad(GameObject& object) { Engine::Current().Scenes().MoveToPersistent(object); }

}  // namespace engine
