/*
 * Keeps two lists in step: objects_ owns the game objects, while roots_ holds plain pointers to
 * those without a parent. Adopt and Take move ownership in and out. Take leaves an empty slot
 * instead of shrinking the vector, so index loops over the objects keep their place, and Compact
 * erases the slots later.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    GameObject& object = Adopt(std::make_unique<GameObject>(std::move(name), *this), true);
    object.RefreshActivation();
    return object;
}

GameObject& Scene::CreateObject(std::string name, Transform& parent) {
    if (&parent.GetGameObject().GetScene() != this) {
        return parent.GetGameObject().GetScene().CreateObject(std::move(name), parent);
    }
    GameObject& object = Adopt(std::make_unique<GameObject>(std::move(name), *this), false);
    // Linked before the refresh, so that activation is worked out with the parent in place.
    object.transform_->parent_ = &parent;
    parent.children_.push_back(object.transform_);
    object.RefreshActivation();
    return object;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, bool isRoot) {
    GameObject& ref = *object;
    ref.scene_ = this;
    objects_.push_back(std::move(object));
    if (isRoot) roots_.push_back(&ref);
    return ref;
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    std::erase(roots_, &object);
    for (auto& slot : objects_) {
        if (slot.get() != &object) continue;
        hasHoles_ = true;
        return std::move(slot);
    }
    return nullptr;
}

void Scene::MoveObjectTree(GameObject& root, Scene& target) {
    std::vector<GameObject*> tree{&root};
    // The list grows while it is walked, hence the index. It is complete before any object changes
    // scene.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->ChildObjects()) tree.push_back(child);
    }
    for (GameObject* object : tree) {
        if (auto owned = Take(*object)) target.Adopt(std::move(owned), false);
    }
    if (!root.transform_->Parent()) target.roots_.push_back(&root);
}

void Scene::OnRootChanged(GameObject& object, bool wasRoot, bool isRoot) {
    // The object's own scene holds its entry, whichever scene this is called on.
    Scene& owner = object.GetScene();
    if (wasRoot && !isRoot) std::erase(owner.roots_, &object);
    if (isRoot && std::find(owner.roots_.begin(), owner.roots_.end(), &object) == owner.roots_.end()) {
        owner.roots_.push_back(&object);
    }
}

int Scene::RootIndexOf(const GameObject& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::SetRootIndex(GameObject& object, int index) {
    // Erased first, so the index counts the other roots only: with A, B, C, moving A to 2 gives B,
    // C, A.
    std::erase(roots_, &object);
    auto position = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots_.size())));
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(position), &object);
}

void Scene::SetLive(bool live) {
    live_ = live;
    // Works on a copy, since callbacks run by the refresh may add or remove roots.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) root->RefreshActivation();
}

void Scene::Compact() {
    if (!hasHoles_) return;
    std::erase_if(objects_, [](const auto& object) { return !object; });
    hasHoles_ = false;
}

}  // namespace engine
