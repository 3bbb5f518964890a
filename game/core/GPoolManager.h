// Recycles scene objects by template. A spawn hands out a parked instance of the template (or a
// new clone when none is parked); a despawn parks it again, inactive, under the pool manager.
// Pools only grow, and the pool never destroys an instance.
#pragma once

#include <deque>
#include <stack>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonMono.h"

class GPoolManager : public SingletonMono<GPoolManager> {
public:
    using Instances = std::vector<engine::Ref<engine::GameObject>>;

    // The instances of one template: each is either parked or handed out, never both.
    class ObjectPool {
    public:
        explicit ObjectPool(const engine::Prefab& prefab) : _template(&prefab) {}

        // A parked instance, or a new clone when none is left; recorded as handed out.
        engine::GameObject& Get();
        // A new clone of the template (not recorded anywhere).
        engine::GameObject& Create() const;
        // Moves a handed-out instance back onto the parked stack.
        void Push(engine::GameObject& obj);
        // The object is currently handed out by this pool.
        bool Check(const engine::GameObject& obj) const;
        // Fills `buffer` (cleared first) with the live handed-out instances and returns it.
        Instances& GetSpawned(Instances& buffer) const;

        const engine::Prefab* Template() const { return _template; }

    private:
        const engine::Prefab* _template = nullptr;
        std::stack<engine::Ref<engine::GameObject>, Instances> _objectPool;
        Instances _spawned;
    };

    // An active root instance of `prefab`; null (with a log line) for a missing template.
    engine::GameObject* Spawn(const engine::Prefab* prefab);
    void Despawn(engine::GameObject* obj);
    void DespawnAll(const engine::Prefab* prefab);
    void DespawnEverything();
    // The common take-back: deactivate, park under this object, push onto the pool.
    void DespawnAndReset(ObjectPool& pool, engine::GameObject& obj);

    // One pool per template, in order of creation.
    const std::deque<ObjectPool>& Pools() const { return m_Pools; }

private:
    ObjectPool* FindPool(const engine::Prefab& prefab);
    void DespawnPool(ObjectPool& pool);

    // A deque keeps each pool in place while a clone's callbacks create further pools.
    std::deque<ObjectPool> m_Pools;
    // Reused by the despawn-all passes so they allocate nothing once warm.
    Instances m_Buffer;
};
