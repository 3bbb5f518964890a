#include "game/data/SaveLoadManager.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/GameData.h"

nlohmann::ordered_json SaveLoadManager::currentGameData = nlohmann::ordered_json::object();

namespace {

using Json = nlohmann::ordered_json;

std::string Key(std::string_view key) { return std::string(key); }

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

Json ObjectEntry(const SavedObject& object) {
    Json entry = Json::object();
    entry[Key(SaveLoadManager::POS_X_KEY)] = object.position.x;
    entry[Key(SaveLoadManager::POS_Y_KEY)] = object.position.y;
    entry[Key(SaveLoadManager::POS_Z_KEY)] = object.position.z;
    entry[Key(SaveLoadManager::ROT_X_KEY)] = object.rotation.x;
    entry[Key(SaveLoadManager::ROT_Y_KEY)] = object.rotation.y;
    entry[Key(SaveLoadManager::ROT_Z_KEY)] = object.rotation.z;
    entry[Key(SaveLoadManager::INDEX_KEY)] = object.index;
    return entry;
}

SavedObject ObjectOf(const Json& entry) {
    SavedObject object;
    object.position = {ValueOr(entry, SaveLoadManager::POS_X_KEY, 0.0f), ValueOr(entry, SaveLoadManager::POS_Y_KEY, 0.0f),
                       ValueOr(entry, SaveLoadManager::POS_Z_KEY, 0.0f)};
    object.rotation = {ValueOr(entry, SaveLoadManager::ROT_X_KEY, 0.0f), ValueOr(entry, SaveLoadManager::ROT_Y_KEY, 0.0f),
                       ValueOr(entry, SaveLoadManager::ROT_Z_KEY, 0.0f)};
    object.index = ValueOr(entry, SaveLoadManager::INDEX_KEY, 0);
    return object;
}

Json StoredDocument() { return Json::parse(GameData::GetGameData(), nullptr, false); }

}  // namespace

void SaveLoadManager::Init() {
    currentGameData = Json::object();
    if (!GameData::HasSaveGame() || FromJson(StoredDocument())) return;
    engine::Log::Warning("The saved level cannot be restored and is dropped");
    ClearSaveGame();
}

void SaveLoadManager::UpdateGameData(const SavedLevel& level) {
    currentGameData = ToJson(level);
    SaveGame();
}

void SaveLoadManager::SaveGame() { GameData::SaveGame(currentGameData.dump()); }

void SaveLoadManager::ClearSaveGame() { GameData::SaveGame(""); }

std::optional<SavedLevel> SaveLoadManager::LoadSaveGame() {
    currentGameData = StoredDocument();
    if (!currentGameData.is_object()) {
        engine::Log::Error("The saved level cannot be read");
        currentGameData = Json::object();
    }
    return FromJson(currentGameData);
}

Json SaveLoadManager::ToJson(const SavedLevel& level) {
    Json document = Json::object();
    document[Key(REMAIN_TIME_KEY)] = level.remainTime;
    document[Key(MAX_TIME_KEY)] = level.maxTime;
    document[Key(STAR_COUNT_KEY)] = level.starCount;
    document[Key(OBJECT_COUNT_KEY)] = level.objectCount;
    Json playArea = Json::array();
    for (const SavedObject& object : level.dragableObjs) playArea.push_back(ObjectEntry(object));
    document[Key(DRAGABLE_OBJS_KEY)] = std::move(playArea);
    Json collected = Json::array();
    for (const int kind : level.collectedObjects) {
        Json entry = Json::object();
        entry[Key(INDEX_KEY)] = kind;
        collected.push_back(std::move(entry));
    }
    document[Key(COLLECTED_OBJECTS_KEY)] = std::move(collected);
    return document;
}

std::optional<SavedLevel> SaveLoadManager::FromJson(const Json& document) {
    const Json& playArea = ArrayOf(document, DRAGABLE_OBJS_KEY);
    // A level with nothing to match could never end.
    if (playArea.empty()) return std::nullopt;
    SavedLevel level;
    level.remainTime = ValueOr(document, REMAIN_TIME_KEY, 0.0f);
    level.maxTime = ValueOr(document, MAX_TIME_KEY, 0.0f);
    level.starCount = ValueOr(document, STAR_COUNT_KEY, 0);
    level.objectCount = ValueOr(document, OBJECT_COUNT_KEY, 0);
    for (const Json& entry : playArea) level.dragableObjs.push_back(ObjectOf(entry));
    for (const Json& entry : ArrayOf(document, COLLECTED_OBJECTS_KEY)) {
        level.collectedObjects.push_back(ValueOr(entry, INDEX_KEY, 0));
    }
    return level;
}
