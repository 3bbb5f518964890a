// An object template: a name and a function that builds the object. Instantiating runs the
// builder on a fresh object and only then wakes its components, so Awake sees the whole
// object. Pools compare templates by identity, so prefabs are not copied.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<void(GameObject&)>;

    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& Name() const { return name_; }

    // A new instance named "<name>(Clone)", a root of the active scene or a child of `parent`.
    GameObject& Instantiate() const;
    GameObject& Instantiate(Transform& parent) const;

private:
    GameObject& Finish(GameObject& object) const;

    std::string name_;
    Builder builder_;
};

}  // namespace engine
