// A node of the scene: a name, tag, layer, active flag, a Transform and components. Game
// objects are owned by their scene; everyone else holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
public:
    // Use Create or Scene::CreateObject; the scene owns the object.
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    // A new active object, a root of the active scene, or a child of `parent` in its scene.
    static GameObject& Create(std::string name);
    static GameObject& Create(std::string name, Transform& parent);
    // First active object with this name in the loaded scenes.
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindWithTag(std::string_view tag);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Re-evaluates the active state after a change of self, parent or scene, running the
    // enable and disable callbacks of every object whose state changed.
    void RefreshActivation();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Prefab;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;
    bool ComputeActive() const;
    void ApplyActivation(bool active);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void MarkDestroyingRecursive();
    // The list of components changed: earlier answers of GetComponent no longer hold.
    void ForgetLookups() const { lookups_.clear(); }

    // A type asked for before and the answer (the T part of a component, or null). Looking up a
    // type walks the components with dynamic_cast, which is slow where type names are compared
    // as strings; the UI asks the same few types of the same objects every frame.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // True while a prefab builds the object: no callbacks run until it is complete.
    bool constructing_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
};

// Marks the object (with its children) or component for destruction at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Destroys at once, running OnDisable and OnDestroy now.
void DestroyImmediate(GameObject& object);
// Keeps a root object alive across scene changes.
void DontDestroyOnLoad(GameObject& object);

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->passes_ = Component::PassesOf<T>();
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const Lookup& lookup : lookups_) {
        if (lookup.type == &typeid(T)) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
            found = t;
            break;
        }
    }
    lookups_.push_back({&typeid(T), found});
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    if (!GetComponent<T>()) return found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) found.push_back(t);
    }
    return found;
}

}  // namespace engine

template <typename T>
T* engine::GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : ChildObjects()) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> engine::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    found = GetComponents<T>();
    for (GameObject* child : ChildObjects()) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <typename T>
T* engine::GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

#include "engine/core/Transform.h"
