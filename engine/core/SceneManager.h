// Loads, activates and unloads scenes, and runs the per-frame callback passes over the objects
// of the live scenes (the active scene and the one that keeps objects across scene changes).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers how a named scene is built: the objects, references and values its editor
    // file would hold.
    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.contains(name); }

    // Replaces the active scene at once, or, when called from a callback pass (a button's
    // click, an Update), builds it now and activates it at the end of the frame, so the pass
    // never runs on objects already freed. An unknown name logs an error and changes nothing.
    Scene* LoadScene(const std::string& name);
    // Builds the scene over the next frame while the current one keeps running; it replaces
    // the active scene once its activation is allowed. Null for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene() const { return *active_; }
    Scene& PersistentScene() const { return *persistent_; }

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* FindByName(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // Frame passes, called by the engine in its frame order.
    void StartPass();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void UpdateLoading();
    void ProcessDestroys();
    void BroadcastApplicationPause(bool paused);

    void QueueDestroy(Object& object);
    // Inside a callback pass the object is only marked and goes at the end of the frame.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void MoveToPersistent(GameObject& object);
    // A component became live: it waits for its Start (once) and joins its passes' lists.
    void NoteLive(Component& component);
    // Destroys every object of every scene (engine shutdown).
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> operation;
        bool built = false;
    };

    // The components of one pass, in the order they first became live. Entries of components
    // no longer live (or gone) are skipped and swept out once they pile up.
    struct PassList {
        std::vector<std::shared_ptr<ObjectSlot>> slots;
        std::size_t stale = 0;
    };

    template <typename F>
    void RunPass(PassList& list, F&& visit);
    void Sweep(PassList& list);
    void Unload(Scene& scene);
    void Activate(std::unique_ptr<Scene> scene);
    std::vector<Scene*> LiveScenes() const;

    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<PendingLoad> loads_;
    // A scene built by LoadScene during a pass, activated at the end of the frame.
    std::unique_ptr<Scene> deferredActivation_;
    // Callback passes running now; structural changes wait while it is above zero.
    int passDepth_ = 0;
    std::vector<std::shared_ptr<ObjectSlot>> destroyQueue_;
    std::vector<std::shared_ptr<ObjectSlot>> startQueue_;
    PassList fixedUpdates_;
    PassList updates_;
    PassList lateUpdates_;
};

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (Scene* scene : LiveScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!object || object->IsDestroying()) continue;
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Scene* scene : LiveScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!object || object->IsDestroying()) continue;
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            for (T* component : object->GetComponents<T>()) found.push_back(component);
        }
    }
    return found;
}

}  // namespace engine
