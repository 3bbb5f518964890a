/*
 * Builds an instance by adopting a bare object into the active scene as a root, with constructing_
 * holding callbacks back while the builder runs.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject& Prefab::Instantiate() const {
    Scene& scene = Engine::Current().Scenes().ActiveScene();
    auto object = std::make_unique<GameObject>(name_ + "(Clone)", scene);
    object->constructing_ = true;
    return Finish(scene.Adopt(std::move(object), true));
}

GameObject& Prefab::Instantiate(Transform& parent) const {
    GameObject& object = Instantiate();
    // Comes after Finish, so the builder and the first activation see the instance as a root.
    object.GetTransform().SetParent(&parent, false);
    return object;
}

GameObject& Prefab::Finish(GameObject& object) const {
    if (builder_) builder_(object);
    object.constructing_ = false;
    object.RefreshActivation();
    return object;
}

}  // namespace engine
