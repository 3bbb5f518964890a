/*
 * Builds and maintains two template lists, regular and pending. Packs reach the regular list
 * directly through AddPackTemplates or by way of the pending list, which MergePending empties into
 * it. Nothing checks for duplicates, so adding a pack twice lists its kinds twice.
 */
#include "game/levels/ObjectLoader.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/core/GPoolManager.h"
#include "game/levels/NewPackController.h"

void ObjectLoader::Awake() {
    _pendingTemplates.clear();
    NewPackController::UpdateNewPackForOldUser();
}

void ObjectLoader::InitTemplates() {
    _templates.clear();
    // A second build must not carry the previous build's pending pack into the regular list.
    _pendingTemplates.clear();
    AddPackTemplates(std::string(DEFAULT_PACK));

    const std::vector<std::string>& names = NewPackController::packNames;
    // The clamp keeps a stored total outside the known packs from indexing past the names.
    const int unlocked = std::clamp(NewPackController::GetTotalPackUnlocked(), 0, static_cast<int>(names.size()));
    // With 3 packs unlocked, names 0 and 1 become regular and name 2 pending; with 1, the loop
    // adds nothing and name 0 is pending.
    for (int i = 0; i + 1 < unlocked; ++i) AddPackTemplates(names[static_cast<std::size_t>(i)]);
    if (unlocked > 0) SetPendingPack(names[static_cast<std::size_t>(unlocked - 1)]);

    PreSpawnTemplates();
}

void ObjectLoader::AddPackTemplates(const std::string& packName) {
    Templates loaded = LoadPack(packName);
    _templates.insert(_templates.end(), loaded.begin(), loaded.end());
}

void ObjectLoader::SetPendingPack(const std::string& packName) {
    // Must come before the assignment, which would otherwise discard the previous pack's kinds.
    MergePending();
    _pendingTemplates = LoadPack(packName);
}

void ObjectLoader::CheckAndMergePendingTemplates(int currentLevel) {
    if (_pendingTemplates.empty() || NewPackController::NeedPackObjectInLevel(currentLevel)) return;
    MergePending();
    engine::Log::Warning("CLEAR");
}

void ObjectLoader::PreSpawnTemplates() {
    GPoolManager& pool = *GPoolManager::I();
    for (const auto& prefab : _templates) {
        for (int i = 0; i < PRESPAWN_PER_TEMPLATE; ++i) pool.Spawn(prefab.get());
    }
    // Taken back only after all spawning is done: returning each instance at once could let the
    // pool hand out the same one again, leaving fewer ready.
    for (const auto& prefab : _templates) pool.DespawnAll(prefab.get());
}

ObjectLoader::Templates ObjectLoader::LoadPack(const std::string& packName) {
    Templates loaded;
    auto found = engine::Engine::Current().Resources().LoadAll<engine::Prefab>(std::string(PACK_FOLDER) + packName);
    loaded.reserve(found.size());
    for (auto& entry : found) loaded.push_back(std::move(entry.second));
    return loaded;
}

void ObjectLoader::MergePending() {
    _templates.insert(_templates.end(), _pendingTemplates.begin(), _pendingTemplates.end());
    _pendingTemplates.clear();
}
