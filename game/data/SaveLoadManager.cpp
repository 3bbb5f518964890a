#include "game/data/SaveLoadManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameData.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/ClockController.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TutorialManager.h"
#include "game/levels/ObjectLoader.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/TrackingManager.h"

nlohmann::ordered_json SaveLoadManager::currentGameData = nlohmann::ordered_json::object();

namespace {

using Json = nlohmann::ordered_json;

// Tray objects of a restored level shrink a little with their kind.
constexpr float TRAY_SCALE = 0.75f;
constexpr float TRAY_SCALE_PER_KIND = 0.0005f;

std::string Key(std::string_view key) { return std::string(key); }

StateGame* GameScreen() {
    StateManager* screens = StateManager::I();
    return screens ? screens->StateGame : nullptr;
}

template <typename T>
T ValueOr(const Json& object, std::string_view key, T fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(Key(key));
    if (found == object.end() || !found->is_number()) return fallback;
    return found->get<T>();
}

const Json& ArrayOf(const Json& object, std::string_view key) {
    static const Json EMPTY = Json::array();
    if (!object.is_object()) return EMPTY;
    const auto found = object.find(Key(key));
    return found != object.end() && found->is_array() ? *found : EMPTY;
}

Json ObjectEntry(const DragableObject& object) {
    const engine::Vector3 position = object.GetTransform().Position();
    const engine::Vector3 rotation = object.GetTransform().LocalEulerAngles();
    Json entry = Json::object();
    entry[Key(SaveLoadManager::POS_X_KEY)] = position.x;
    entry[Key(SaveLoadManager::POS_Y_KEY)] = position.y;
    entry[Key(SaveLoadManager::POS_Z_KEY)] = position.z;
    entry[Key(SaveLoadManager::ROT_X_KEY)] = rotation.x;
    entry[Key(SaveLoadManager::ROT_Y_KEY)] = rotation.y;
    entry[Key(SaveLoadManager::ROT_Z_KEY)] = rotation.z;
    entry[Key(SaveLoadManager::INDEX_KEY)] = object.Index();
    return entry;
}

void RestorePlayAreaObject(const Json& entry, int startIndex, const ObjectLoader::Templates& regular,
                           const ObjectLoader::Templates& pending) {
    const int kind = ValueOr(entry, SaveLoadManager::INDEX_KEY, 0);
    const engine::Prefab* prefab = GameLogicController::TemplateForKind(kind, startIndex, regular, pending);
    DragableObject* object = GameLogicController::SpawnObject(prefab);
    if (!object) return;
    const engine::Vector3 position{ValueOr(entry, SaveLoadManager::POS_X_KEY, 0.0f),
                                   ValueOr(entry, SaveLoadManager::POS_Y_KEY, 0.0f),
                                   ValueOr(entry, SaveLoadManager::POS_Z_KEY, 0.0f)};
    const engine::Vector3 rotation{ValueOr(entry, SaveLoadManager::ROT_X_KEY, 0.0f),
                                   ValueOr(entry, SaveLoadManager::ROT_Y_KEY, 0.0f),
                                   ValueOr(entry, SaveLoadManager::ROT_Z_KEY, 0.0f)};
    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(position);
    transform.SetLocalEulerAngles(rotation);
    object->InitStep1(kind);
    GameLogicController::I()->DragableObjects().push_back(object);
    object->InitStep2(position, false);
    // Free, so it settles under physics where it was.
    object->UpdateConstraints();
}

void RestoreTrayObject(CardListManager& tray, int kind, int objectCount, int startIndex,
                       const ObjectLoader::Templates& regular, const ObjectLoader::Templates& pending) {
    const engine::Prefab* prefab = GameLogicController::TemplateForKind(kind, startIndex, regular, pending);
    DragableObject* object = GameLogicController::SpawnObject(prefab);
    if (!object) return;
    object->InitStep1(kind);
    // The pose comes after the reset of InitStep1, which puts the object back to its own scale.
    const int slot = static_cast<int>(tray.DragableObjects().size());
    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(tray.SlotPosition(slot, objectCount));
    transform.SetEulerAngles(CardListManager::cardRotation);
    const float scale = TRAY_SCALE - TRAY_SCALE_PER_KIND * static_cast<float>(kind);
    transform.SetLocalScale({scale, CardListManager::CARD_FLATTEN * scale, scale});
    for (engine::MeshRenderer* renderer : object->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->castShadows = false;
    }
    object->GetGameObject().SetActive(true);
    object->DisableRig();
    tray.DragableObjects().push_back(object);
}

}  // namespace

void SaveLoadManager::Init() { currentGameData = Json::object(); }

void SaveLoadManager::CheckAndSaveGame() {
    GameManager& level = *GameManager::I();
    const GameLogicController* selection = GameLogicController::I();
    const ClockController* clock = level.GetClock();
    const bool spawning = selection && selection->IsSpawning();
    const bool timeUp = clock && clock->IsTimeUp();
    engine::Log::Info("CheckAndSaveGame started " + std::to_string(level.IsStarted()) + " complete " +
                      std::to_string(level.IsComplete()) + " spawning " + std::to_string(spawning) + " level " +
                      std::to_string(level.CurrentLevel()) + " timeUp " + std::to_string(timeUp));
    if (!level.IsStarted() || level.IsComplete() || spawning || level.CurrentLevel() <= 0 || timeUp) return;
    UpdateGameData();
}

void SaveLoadManager::UpdateGameData() {
    GameManager& level = *GameManager::I();
    const ClockController* clock = level.GetClock();
    const StateGame* screen = GameScreen();
    currentGameData = Json::object();
    currentGameData[Key(REMAIN_TIME_KEY)] = clock ? clock->RemainTime() : 0.0f;
    currentGameData[Key(MAX_TIME_KEY)] = clock ? clock->MAXTime() : 0.0f;
    currentGameData[Key(STAR_COUNT_KEY)] = screen ? screen->StarCount : 0;
    currentGameData[Key(OBJECT_COUNT_KEY)] = level.ObjectCount();

    Json playArea = Json::array();
    if (const GameLogicController* selection = GameLogicController::I()) {
        for (const DragableObject* object : selection->DragableObjects()) {
            if (object) playArea.push_back(ObjectEntry(*object));
        }
    }
    currentGameData[Key(DRAGABLE_OBJS_KEY)] = std::move(playArea);

    Json collected = Json::array();
    if (const CardListManager* tray = CardListManager::I()) {
        for (const DragableObject* object : tray->DragableObjects()) {
            if (!object) continue;
            Json entry = Json::object();
            entry[Key(INDEX_KEY)] = object->Index();
            collected.push_back(std::move(entry));
        }
    }
    currentGameData[Key(COLLECTED_OBJECTS_KEY)] = std::move(collected);
    SaveGame();
}

void SaveLoadManager::SaveGame() { GameData::SaveGame(currentGameData.dump()); }

void SaveLoadManager::ClearSaveGame() { GameData::SaveGame(""); }

void SaveLoadManager::LoadSaveGame() {
    currentGameData = Json::parse(GameData::GetGameData(), nullptr, false);
    if (currentGameData.is_object()) return;
    engine::Log::Error("The saved level cannot be read");
    currentGameData = Json::object();
}

void SaveLoadManager::RestoreGame() {
    GameManager& level = *GameManager::I();
    GameLogicController& selection = *GameLogicController::I();
    if (!currentGameData.contains(Key(DRAGABLE_OBJS_KEY))) {
        // Nothing usable was saved: the level starts afresh rather than empty.
        engine::Log::Warning("No saved level to restore");
        ClearSaveGame();
        level.StartNewLevel(false);
        return;
    }
    TutorialManager* tutorial = TutorialManager::I();
    if (tutorial) tutorial->SetTutorialIndex(TutorialManager::STEP_NONE);
    selection.SetIsSpawning(true);
    selection.SetMouseState(false);
    level.OnStartNewLevel();
    level.SetDisableTouch(false);

    selection.ClearPlayArea();
    CardListManager* tray = CardListManager::I();
    if (tray) tray->ClearList(false);

    level.SetIsComplete(false);
    level.currentLevel = GameData::GetCurrentLevel();
    StateGame* screen = GameScreen();
    if (screen) screen->OnStartNewLevel();
    ObjectLoader* loader = ObjectLoader::I();
    if (loader) loader->CheckAndMergePendingTemplates(level.CurrentLevel());

    if (level.CurrentLevel() == 0) {
        if (tutorial) tutorial->SpawnTutorial();
        VUzizuzezo::TrackingManager::I()->TrackEvent("StartTutorial");
        // The tutorial builds itself; leaving the flag set would refuse every touch.
        selection.SetIsSpawning(false);
        return;
    }

    const int objectCount = ValueOr(currentGameData, OBJECT_COUNT_KEY, 0);
    level.SetObjectCount(objectCount);
    const int startIndex = GameData::GetCurrentStartIndex();
    const ObjectLoader::Templates regular = loader ? loader->GetTemplates() : ObjectLoader::Templates{};
    const ObjectLoader::Templates pending = loader ? loader->GetPendingTemplates() : ObjectLoader::Templates{};
    for (const Json& entry : ArrayOf(currentGameData, DRAGABLE_OBJS_KEY)) {
        RestorePlayAreaObject(entry, startIndex, regular, pending);
    }
    if (tray && FirebaseRemoteConfigMgr::values.enableCollection) {
        for (const Json& entry : ArrayOf(currentGameData, COLLECTED_OBJECTS_KEY)) {
            RestoreTrayObject(*tray, ValueOr(entry, INDEX_KEY, 0), objectCount, startIndex, regular, pending);
        }
    }

    if (ClockController* clock = level.GetClock()) {
        clock->Init(ValueOr(currentGameData, REMAIN_TIME_KEY, 0.0f), ValueOr(currentGameData, MAX_TIME_KEY, 0.0f));
    }
    if (screen) {
        screen->StarCount = ValueOr(currentGameData, STAR_COUNT_KEY, 0);
        screen->UpdateStarQuanlityText();
    }
    if (tutorial) tutorial->SetIsStartTutorial(false);
    selection.UpdatePairCount();
    selection.SetIsSpawning(false);

    const std::vector<DragableObject*>& restored = selection.DragableObjects();
    if (!restored.empty()) {
        engine::Log::Info("First Index: " + std::to_string(restored.front()->Index()));
        engine::Log::Info("Last Index: " + std::to_string(restored.back()->Index()));
    }
}
