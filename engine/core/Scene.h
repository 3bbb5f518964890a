// A scene owns its game objects. Objects of a scene that is still loading stay asleep (no
// callbacks) until the scene is activated.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class SceneManager;

class Scene {
public:
    Scene(std::string name, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Activated: its objects receive callbacks.
    bool IsLive() const { return live_; }

    GameObject& CreateObject(std::string name);
    GameObject& CreateObject(std::string name, Transform& parent);
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    // Every object of the scene in creation order; entries may be null while a frame runs.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Counts changes of what gates input in the scene's UI (a canvas group's interactable,
    // ignore-parents or enabled state); controls caching what lets them through check it.
    std::uint64_t GatingVersion() const { return gatingVersion_; }
    void NoteGatingChanged() { ++gatingVersion_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Prefab;

    GameObject& Adopt(std::unique_ptr<GameObject> object, bool isRoot);
    std::unique_ptr<GameObject> Take(GameObject& object);
    void MoveObjectTree(GameObject& root, Scene& target);
    void OnRootChanged(GameObject& object, bool wasRoot, bool isRoot);
    int RootIndexOf(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void SetLive(bool live);
    // Removes the slots emptied during the frame.
    void Compact();

    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    bool hasHoles_ = false;
    std::uint64_t gatingVersion_ = 1;
};

}  // namespace engine
