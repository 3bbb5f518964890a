/*
 * Spawn finds or adds the pool of a template, takes an instance from it and turns it into an
 * active root object; the despawn calls end in DespawnAndReset, which undoes those steps. Pools
 * hold handles that read empty once their object is destroyed elsewhere, so such entries are
 * filtered out when met. A pool is matched by the address of its template, which therefore has to
 * outlive it. Null or unknown arguments are logged and otherwise ignored.
 */
#include "game/core/GPoolManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
constexpr const char* SPAWN_NULL_MESSAGE = "Error Unable Spawn null Object";
constexpr const char* DESPAWN_NULL_MESSAGE = "Error Unable Despawn null Object";
constexpr const char* UNKNOWN_DESPAWN_MESSAGE = "Unknown Despawn Object";
}  // namespace

engine::GameObject& GPoolManager::ObjectPool::Get() {
    // A parked instance destroyed by someone else reads empty; it is simply dropped.
    while (!_objectPool.empty() && !_objectPool.top()) _objectPool.pop();
    engine::GameObject* obj = nullptr;
    if (_objectPool.empty()) {
        obj = &Create();
    } else {
        obj = _objectPool.top().Get();
        _objectPool.pop();
    }
    _spawned.emplace_back(obj);
    return *obj;
}

engine::GameObject& GPoolManager::ObjectPool::Create() const { return _template->Instantiate(); }

// Push does not test whether the object is already parked, so call it once per hand-out: a second
// entry would let two spawns receive the same instance. Despawn ensures this by asking Check
// first.
void GPoolManager::ObjectPool::Push(engine::GameObject& obj) {
    // Entries of instances destroyed while handed out go in the same pass.
    std::erase_if(_spawned, [&obj](const engine::Ref<engine::GameObject>& spawned) {
        return !spawned || spawned.Get() == &obj;
    });
    _objectPool.emplace(&obj);
}

bool GPoolManager::ObjectPool::Check(const engine::GameObject& obj) const {
    return std::any_of(_spawned.begin(), _spawned.end(),
                       [&obj](const engine::Ref<engine::GameObject>& spawned) { return spawned.Get() == &obj; });
}

GPoolManager::Instances& GPoolManager::ObjectPool::GetSpawned(Instances& buffer) const {
    buffer.clear();
    std::copy_if(_spawned.begin(), _spawned.end(), std::back_inserter(buffer),
                 [](const engine::Ref<engine::GameObject>& spawned) { return static_cast<bool>(spawned); });
    return buffer;
}

engine::GameObject* GPoolManager::Spawn(const engine::Prefab* prefab) {
    if (!prefab) {
        engine::Log::Info(SPAWN_NULL_MESSAGE);
        return nullptr;
    }
    ObjectPool* pool = FindPool(*prefab);
    if (!pool) pool = &m_Pools.emplace_back(*prefab);
    engine::GameObject& obj = pool->Get();
    obj.SetActive(true);
    obj.GetTransform().SetParent(nullptr);
    return &obj;
}

void GPoolManager::Despawn(engine::GameObject* obj) {
    if (!obj) {
        engine::Log::Info(DESPAWN_NULL_MESSAGE);
        return;
    }
    bool held = false;
    // Index loop: the take-back runs callbacks that may add pools.
    for (std::size_t i = 0; i < m_Pools.size(); ++i) {
        if (!m_Pools[i].Check(*obj)) continue;
        DespawnAndReset(m_Pools[i], *obj);
        held = true;
    }
    // An object that is already parked fails Check in every pool, so a repeated despawn ends here
    // with a log line instead of parking it twice.
    if (!held) engine::Log::Info(UNKNOWN_DESPAWN_MESSAGE);
}

void GPoolManager::DespawnAll(const engine::Prefab* prefab) {
    if (!prefab) {
        engine::Log::Info(DESPAWN_NULL_MESSAGE);
        return;
    }
    ObjectPool* pool = FindPool(*prefab);
    if (!pool) {
        engine::Log::Info(UNKNOWN_DESPAWN_MESSAGE);
        return;
    }
    DespawnPool(*pool);
}

void GPoolManager::DespawnEverything() {
    // The size is read again on each turn, so pools added by callbacks during the pass are visited
    // too.
    for (std::size_t i = 0; i < m_Pools.size(); ++i) DespawnPool(m_Pools[i]);
}

void GPoolManager::DespawnAndReset(ObjectPool& pool, engine::GameObject& obj) {
    obj.SetActive(false);
    obj.GetTransform().SetParent(&GetTransform());
    pool.Push(obj);
}

GPoolManager::ObjectPool* GPoolManager::FindPool(const engine::Prefab& prefab) {
    auto found = std::find_if(m_Pools.begin(), m_Pools.end(),
                              [&prefab](const ObjectPool& pool) { return pool.Template() == &prefab; });
    // The pointer stays valid while pools are added, because a deque does not move its elements
    // when it grows at the end.
    return found == m_Pools.end() ? nullptr : &*found;
}

void GPoolManager::DespawnPool(ObjectPool& pool) {
    // Work on a copy: each take-back removes the instance from the pool's handed-out list.
    pool.GetSpawned(m_Buffer);
    // With A, B and C handed out, walking the pool's own list would skip B: removing A shifts B to
    // index 0 while the loop moves on to 1. Each handle is read again at its turn, since an
    // earlier take-back may have destroyed that object.
    for (std::size_t i = 0; i < m_Buffer.size(); ++i) {
        if (engine::GameObject* obj = m_Buffer[i].Get()) DespawnAndReset(pool, *obj);
    }
    m_Buffer.clear();
}
