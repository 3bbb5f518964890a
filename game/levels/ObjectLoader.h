// The object templates the spawn sequence draws kinds from: the regular list (the default pack
// and every older pack, in load order) and the pending list of the newest pack, kept apart so
// that the levels right after its unlock open with its kinds. Lists only grow during a scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/MonoSingleton.h"

class ObjectLoader : public MonoSingleton<ObjectLoader> {
public:
    using Templates = std::vector<std::shared_ptr<engine::Prefab>>;

    // Resource folder of pack "X" is PACK_FOLDER + "X".
    static constexpr std::string_view PACK_FOLDER = "Packs/";
    static constexpr std::string_view DEFAULT_PACK = "Default";
    // Idle instances of every regular kind made ready before play.
    static constexpr int PRESPAWN_PER_TEMPLATE = 2;

    void Awake() override;

    // The start-up build: the default pack, every unlocked pack but the newest, that one
    // pending; then the pool warm-up.
    void InitTemplates();
    void AddPackTemplates(const std::string& packName);
    // The old pending pack joins the regular list; `packName` becomes the pending one.
    void SetPendingPack(const std::string& packName);
    // At every level start and restore, with the level about to be played (0-based): once
    // that level no longer needs the newest pack, its kinds join the regular list.
    void CheckAndMergePendingTemplates(int currentLevel);
    // Spawns and takes back instances of every regular template so play does not clone.
    void PreSpawnTemplates();

    const Templates& GetTemplates() const { return _templates; }
    const Templates& GetPendingTemplates() const { return _pendingTemplates; }

private:
    static Templates LoadPack(const std::string& packName);
    void MergePending();

    Templates _templates;
    Templates _pendingTemplates;
};
