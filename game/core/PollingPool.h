// A pool for self-finishing instances (sounds, particle bursts): nobody hands them back; the
// pool polls, at most once per frame, which handed-out instances have stopped and reuses those.
// All three lists share their nodes, so once warm, handing out and reclaiming allocate nothing.
#pragma once

#include <cstdint>
#include <list>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

template <typename T>
class PollingPool {
public:
    explicit PollingPool(const engine::Prefab& prefab) : _template(&prefab) {}
    virtual ~PollingPool() = default;
    PollingPool(const PollingPool&) = delete;
    PollingPool& operator=(const PollingPool&) = delete;

    // A free instance (or a new clone), activated. Null only when the template carries no T.
    T* Get();
    // Reclaims every handed-out instance that is no longer active.
    void CheckInUse();
    // Whether a handed-out instance is still busy (playing, emitting).
    virtual bool IsActive(T* component) = 0;

protected:
    using Nodes = std::list<engine::Ref<T>>;

    const engine::Prefab* _template = nullptr;
    // Free instances, oldest first.
    Nodes pool;
    // Handed-out instances in the order they were handed out.
    Nodes inuse;
    // Spare list nodes for the two lists above.
    Nodes nodePool;
    std::int64_t lastCheckFrame = -1;

private:
    T* Clone() const;
    // Appends `value` to `list`, on a spare node when there is one.
    void Append(Nodes& list, engine::Ref<T> value);
    // Unlinks the node at `node` and keeps it as a spare; returns the next node.
    typename Nodes::iterator Recycle(Nodes& list, typename Nodes::iterator node);
};

template <typename T>
T* PollingPool<T>::Get() {
    std::int64_t frame = engine::Time::FrameCount();
    if (lastCheckFrame != frame) {
        lastCheckFrame = frame;
        CheckInUse();
    }
    T* instance = nullptr;
    while (!instance && !pool.empty()) {
        // Instances destroyed by others read empty and are skipped.
        instance = pool.front().Get();
        Recycle(pool, pool.begin());
    }
    if (!instance) instance = Clone();
    if (!instance) return nullptr;
    Append(inuse, engine::Ref<T>(instance));
    instance->GetGameObject().SetActive(true);
    return instance;
}

template <typename T>
void PollingPool<T>::CheckInUse() {
    auto node = inuse.begin();
    while (node != inuse.end()) {
        T* instance = node->Get();
        if (instance && IsActive(instance)) {
            ++node;
            continue;
        }
        if (instance) {
            instance->GetGameObject().SetActive(false);
            Append(pool, *node);
        }
        node = Recycle(inuse, node);
    }
}

template <typename T>
T* PollingPool<T>::Clone() const {
    engine::GameObject& object = _template->Instantiate();
    T* component = object.GetComponent<T>();
    if (component) return component;
    engine::Log::Error("Pooled template " + _template->Name() + " has no component of the pooled type");
    engine::Destroy(object);
    return nullptr;
}

template <typename T>
void PollingPool<T>::Append(Nodes& list, engine::Ref<T> value) {
    if (nodePool.empty()) {
        list.push_back(std::move(value));
        return;
    }
    list.splice(list.end(), nodePool, nodePool.begin());
    list.back() = std::move(value);
}

template <typename T>
typename PollingPool<T>::Nodes::iterator PollingPool<T>::Recycle(Nodes& list, typename Nodes::iterator node) {
    auto next = std::next(node);
    node->Reset();
    nodePool.splice(nodePool.end(), list, node);
    return next;
}
