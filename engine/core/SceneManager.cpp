/*
 * Loads and switches scenes, drives the per-frame component callbacks and carries out destruction.
 * Two scenes are live: a persistent one and the active one, which Activate replaces. Components
 * going live are queued for Start and listed by pass; both lists hold shared slots, so an entry
 * can outlast its component and is checked when used. While passDepth_ is above zero, scene
 * switches by LoadScene and immediate destruction of game objects are put off until
 * ProcessDestroys.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Scheduler.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>(PERSISTENT_SCENE_NAME, true)),
      active_(std::make_unique<Scene>("Untitled", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::vector<Scene*> SceneManager::LiveScenes() const { return {persistent_.get(), active_.get()}; }

Scene* SceneManager::LoadScene(const std::string& name) {
    auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        Log::Error("No scene is registered under the name " + name);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name, false);
    builder->second(*scene);
    // During a pass the current scene's callbacks are still on the stack, so the switch waits for
    // ProcessDestroys. A later load in the same pass replaces the waiting scene.
    if (passDepth_ > 0) {
        deferredActivation_ = std::move(scene);
        return deferredActivation_.get();
    }
    Activate(std::move(scene));
    return active_.get();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!builders_.contains(name)) {
        Log::Error("No scene is registered under the name " + name);
        return nullptr;
    }
    PendingLoad load;
    load.name = name;
    load.scene = std::make_unique<Scene>(name, false);
    load.operation = std::make_shared<AsyncOperation>();
    auto operation = load.operation;
    loads_.push_back(std::move(load));
    return operation;
}

// Takes one step of the front load per call: one call builds the scene, a later one activates it.
// Loads behind it wait, even while allowActivation_ holds it back.
void SceneManager::UpdateLoading() {
    if (loads_.empty()) return;
    PendingLoad& load = loads_.front();
    if (!load.built) {
        // The scene's objects stay asleep until it is activated.
        builders_.at(load.name)(*load.scene);
        load.built = true;
        load.operation->progress_ = 0.9f;
        return;
    }
    if (!load.operation->allowActivation_) return;
    // Everything needed is taken out and the entry erased before Activate, whose callbacks may
    // queue further loads and reallocate loads_, leaving `load` dangling.
    auto operation = load.operation;
    auto scene = std::move(load.scene);
    loads_.erase(loads_.begin());
    Activate(std::move(scene));
    operation->progress_ = 1.0f;
    operation->done_ = true;
    if (operation->completed_) operation->completed_();
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // The old scene is torn down first, so its OnDestroy callbacks run before the new scene's
    // components wake.
    Unload(*active_);
    active_ = std::move(scene);
    active_->SetLive(true);
}

void SceneManager::Unload(Scene& scene) {
    // Handles instead of pointers: OnDestroy of one root may destroy another, whose handle then
    // reads as empty.
    std::vector<Ref<GameObject>> roots(scene.RootObjects().begin(), scene.RootObjects().end());
    for (const Ref<GameObject>& root : roots) {
        if (root) DestroyNow(*root);
    }
    scene.Compact();
}

void SceneManager::UnloadAll() {
    loads_.clear();
    Unload(*active_);
    Unload(*persistent_);
    // Cleared after the unloads, as their callbacks may have queued more.
    destroyQueue_.clear();
    startQueue_.clear();
    for (PassList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) *list = PassList{};
}

GameObject* SceneManager::FindByName(std::string_view name) const {
    // The persistent scene comes first, so its object wins over one of the same name in the active
    // scene.
    for (Scene* scene : LiveScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object && object->ActiveInHierarchy() && !object->IsDestroying() && object->Name() == name) {
                return object.get();
            }
        }
    }
    return nullptr;
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (Scene* scene : LiveScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object && object->ActiveInHierarchy() && !object->IsDestroying() && object->CompareTag(tag)) {
                return object.get();
            }
        }
    }
    return nullptr;
}

void SceneManager::NoteLive(Component& component) {
    // A component can be queued twice if it goes live again before Start; StartPass skips the
    // second entry because started_ is set by then.
    if (!component.started_) startQueue_.push_back(component.Slot());
    // The flag stays set while a component is not live, so going live again reuses the old entry
    // and the callback does not run twice per pass.
    if (component.listed_ || component.passes_ == 0) return;
    component.listed_ = true;
    if (component.passes_ & FIXED_UPDATE_PASS) fixedUpdates_.slots.push_back(component.Slot());
    if (component.passes_ & UPDATE_PASS) updates_.slots.push_back(component.Slot());
    if (component.passes_ & LATE_UPDATE_PASS) lateUpdates_.slots.push_back(component.Slot());
}

template <typename F>
void SceneManager::RunPass(PassList& list, F&& visit) {
    ++passDepth_;
    std::size_t stale = 0;
    // Index loop: callbacks may make components live as the pass runs.
    for (std::size_t i = 0; i < list.slots.size(); ++i) {
        auto* component = static_cast<Component*>(list.slots[i]->object);
        // Stale entries are only counted here, since erasing one would shift the rest under the
        // index.
        if (!component || !component->live_) {
            ++stale;
            continue;
        }
        // An unstarted component is passed over, so its updates do not begin before Start.
        if (component->started_ && !component->IsDestroying()) visit(*component);
    }
    --passDepth_;
    list.stale = stale;
    // Sweeps once more than 64 entries and over a quarter are stale: 70 of 200 qualifies (280 >
    // 200), 70 of 300 does not. It waits for depth 0 because an outer pass may still be walking
    // the lists.
    if (passDepth_ == 0 && stale > 64 && stale * 4 > list.slots.size()) Sweep(list);
}

void SceneManager::Sweep(PassList& list) {
    // A component leaves every list at once, so it can be listed afresh when live again.
    std::erase_if(list.slots, [](const std::shared_ptr<ObjectSlot>& slot) {
        auto* component = static_cast<Component*>(slot->object);
        if (component && component->live_) return false;
        if (component) component->listed_ = false;
        return true;
    });
    for (PassList* other : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        if (other == &list) continue;
        // The first erase cleared listed_ on the components it dropped, so that flag picks their
        // entries out of the other lists.
        std::erase_if(other->slots, [](const std::shared_ptr<ObjectSlot>& slot) {
            auto* component = static_cast<Component*>(slot->object);
            return !component || !component->listed_;
        });
    }
    list.stale = 0;
}

void SceneManager::StartPass() {
    // Starts queued while starting run in the same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        auto* component = static_cast<Component*>(startQueue_[i]->object);
        if (!component || component->started_ || !component->live_ || component->IsDestroying()) continue;
        // Set before the call, so a component queued again from within its own Start is not
        // started twice.
        component->started_ = true;
        component->Start();
    }
    startQueue_.clear();
}

void SceneManager::FixedUpdate() {
    RunPass(fixedUpdates_, [](Component& c) { c.FixedUpdate(); });
}

void SceneManager::Update() {
    RunPass(updates_, [](Component& c) { c.Update(); });
}

void SceneManager::LateUpdate() {
    RunPass(lateUpdates_, [](Component& c) { c.LateUpdate(); });
}

void SceneManager::BroadcastApplicationPause(bool paused) {
    // Raising the depth defers DestroyNow on game objects and scene loads made by the callbacks,
    // so the objects being walked stay in place.
    ++passDepth_;
    for (Scene* scene : {persistent_.get(), active_.get()}) {
        for (std::size_t i = 0; i < scene->objects_.size(); ++i) {
            GameObject* object = scene->objects_[i].get();
            if (!object || !object->ActiveInHierarchy()) continue;
            for (std::size_t j = 0; j < object->components_.size(); ++j) {
                Component& component = *object->components_[j];
                // Tests awoken_ and not live_, so a component that has awoken but is not live is
                // told too.
                if (component.awoken_ && !component.IsDestroying()) component.OnApplicationPause(paused);
            }
        }
    }
    --passDepth_;
}

void SceneManager::QueueDestroy(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        // Descendants are marked at once, but only the top object is queued; DestroyNow gathers
        // the rest.
        gameObject->MarkDestroyingRecursive();
    } else if (dynamic_cast<Transform*>(&object)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its game object");
        return;
    } else {
        object.MarkDestroying();
        // A cached lookup would still return this component, while a new walk skips those being
        // destroyed.
        static_cast<Component&>(object).GetGameObject().ForgetLookups();
    }
    destroyQueue_.push_back(object.Slot());
}

void SceneManager::ProcessDestroys() {
    // Done before the queue is drained, so destroys queued by the switch's callbacks are handled
    // in this same call.
    if (deferredActivation_) Activate(std::move(deferredActivation_));
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        // The batch is moved out because OnDestroy may append to destroyQueue_ during the loop.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& slot : queue) {
            Object* object = slot->object;
            // The slot is empty if the object was queued twice or went with its parent earlier in
            // the batch.
            if (!object) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*gameObject);
            } else {
                DestroyNow(*static_cast<Component*>(object));
            }
        }
    }
    active_->Compact();
    persistent_->Compact();
    for (auto& load : loads_) load.scene->Compact();
}

void SceneManager::DestroyNow(GameObject& object) {
    if (passDepth_ > 0) {
        QueueDestroy(object);
        return;
    }
    object.MarkDestroyingRecursive();
    // Parents precede children: A with children B and C, and D under B, gives A, B, C, D, freed
    // below as D, C, B, A.
    std::vector<GameObject*> tree{&object};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->ChildObjects()) tree.push_back(child);
    }
    // The whole tree is deactivated before the first OnDestroy, and nothing in it is freed until
    // the OnDestroy loop ends, so callbacks can still reach the other nodes.
    for (GameObject* node : tree) {
        node->activeInHierarchy_ = false;
        for (auto& component : node->components_) node->DeactivateComponent(*component);
    }
    for (GameObject* node : tree) {
        for (auto& component : node->components_) {
            if (component->awoken_ && component.get() != node->transform_) component->OnDestroy();
        }
    }
    object.transform_->DetachFromParent();
    // Children first, so no object outlives its parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        // Take passes ownership here and leaves a hole for Compact. The child list is cleared
        // before the object dies, as the transforms it points to are already freed.
        std::unique_ptr<GameObject> owned = (*it)->GetScene().Take(**it);
        (*it)->transform_->children_.clear();
        owned.reset();
    }
}

void SceneManager::DestroyNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    component.MarkDestroying();
    GameObject& owner = component.GetGameObject();
    owner.ForgetLookups();
    owner.DeactivateComponent(component);
    if (component.awoken_) component.OnDestroy();
    // Frees the component, so only `owner` may be used after this.
    std::erase_if(owner.components_, [&component](const auto& c) { return c.get() == &component; });
    owner.ForgetLookups();
}

void SceneManager::MoveToPersistent(GameObject& object) {
    if (object.GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Name());
        return;
    }
    if (&object.GetScene() == persistent_.get()) return;
    // The persistent scene is live, so objects moved out of a scene still loading can become
    // active, hence the refresh.
    object.GetScene().MoveObjectTree(object, *persistent_);
    object.RefreshActivation();
}

}  // namespace engine
