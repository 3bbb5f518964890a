/*
 * Plays a magnet sweep that takes a group of objects out of the level before play begins.
 * DoMagnetThing chooses the objects, drops them from the selection controller's list and starts
 * two delayed moves. The end of the first calls Grab, which hangs the objects on the arms; the end
 * of the second calls Release, which returns them to the pool and clears the spawning flag. Both
 * callbacks work on the same chosen list.
 */
#include "game/gameplay/MagnetManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioSystem.h"
#include "game/core/GPoolManager.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/MagnetModel.h"

namespace {

constexpr const char* GRAB_SOUND = "areablaster_bonus";

bool Contains(const std::vector<DragableObject*>& list, const DragableObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

void MagnetManager::DoMagnetThing(float delay) {
    GameLogicController* logic = GameLogicController::I();
    if (!logic) {
        engine::Log::Warning("Magnet: no selection controller in the scene");
        return;
    }
    if (!Magnet) {
        // Without a magnet nothing is carried, but play must still be able to start.
        engine::Log::Warning("Magnet: no magnet object set");
        logic->SetIsSpawning(false);
        return;
    }
    std::vector<DragableObject*> taken = ChooseMagnetObjects(logic->DragableObjects());
    // The taken objects leave the controller's list at once, while they are still visible, so code
    // that goes through that list no longer finds them during the sweep.
    std::erase_if(logic->DragableObjects(), [&taken](const DragableObject* object) { return Contains(taken, object); });

    SetActive(true);
    engine::Transform& magnet = Magnet->GetTransform();
    engine::Vector3 position = magnet.Position();
    // Only x goes back to the start; height and depth stay as Create or the scene set them.
    magnet.SetPosition({START_X, position.y, position.z});
    engine::DoMoveX(magnet, HOLD_X, MOVE_DURATION)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, taken] { Grab(taken); });
    engine::DoMoveX(magnet, END_X, MOVE_DURATION)
        .SetDelay(delay + HOLD_DURATION)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, taken] { Release(taken); });
}

void MagnetManager::SetActive(bool isActive) {
    if (Magnet) Magnet->SetActive(isActive);
}

// Collects the first MAX_KINDS distinct kinds in list order, then takes all objects of the first
// kind, then of the next, up to MAX_OBJECTS. With kinds 7, 3, 7, 5 and a limit of two kinds, the
// result is 7, 7, 3. An empty list gives an empty result, and the sweep still runs and ends the
// spawning state.
std::vector<DragableObject*> MagnetManager::ChooseMagnetObjects(const std::vector<DragableObject*>& objects) {
    std::vector<int> kinds;
    for (const DragableObject* object : objects) {
        if (static_cast<int>(kinds.size()) == MAX_KINDS) break;
        if (std::find(kinds.begin(), kinds.end(), object->Index()) == kinds.end()) kinds.push_back(object->Index());
    }
    std::vector<DragableObject*> taken;
    for (int kind : kinds) {
        for (DragableObject* object : objects) {
            if (object->Index() != kind || Contains(taken, object)) continue;
            taken.push_back(object);
            if (static_cast<int>(taken.size()) == MAX_OBJECTS) return taken;
        }
    }
    return taken;
}

MagnetManager& MagnetManager::Create(engine::Transform* parent) {
    engine::GameObject& holder =
        parent ? engine::GameObject::Create("MagnetManager", *parent) : engine::GameObject::Create("MagnetManager");
    auto& manager = holder.AddComponent<MagnetManager>();
    MagnetModel::Parts parts = MagnetModel::Build(&holder.GetTransform());
    parts.root->GetTransform().SetPosition({START_X, MAGNET_HEIGHT, 0.0f});
    manager.Magnet = parts.root;
    manager.LeftMagnet = parts.leftArm;
    manager.RightMagnet = parts.rightArm;
    manager.SetActive(false);
    return manager;
}

void MagnetManager::Grab(const std::vector<DragableObject*>& taken) {
    AudioSystem::instance.playEffect(GRAB_SOUND, 1.0f);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // Objects alternate between the arms, starting with the right one. One whose arm is not
        // set stays in place, yet Release still despawns it.
        engine::Transform* arm = i % 2 == 0 ? RightMagnet.Get() : LeftMagnet.Get();
        if (!arm) continue;
        taken[i]->GetTransform().SetParent(arm, true);
        taken[i]->OnUseForMagnet();
    }
}

void MagnetManager::Release(const std::vector<DragableObject*>& taken) {
    GPoolManager* pool = GPoolManager::I();
    for (DragableObject* object : taken) pool->Despawn(&object->GetGameObject());
    if (GameLogicController* logic = GameLogicController::I()) logic->SetIsSpawning(false);
    SetActive(false);
}
