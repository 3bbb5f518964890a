/*
 * Turns a level in progress into one JSON text and back, with GameData holding the text.
 * UpdateGameData builds the document and stores it; Init checks at the start that the stored text
 * still yields a level and drops it otherwise; LoadSaveGame parses it again and returns the level.
 * Single damaged fields fall back to zero through JsonFields, while a document without a usable
 * play-area object yields no level at all.
 */
#include "game/data/SaveLoadManager.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/JsonFields.h"

// The document SaveGame writes. UpdateGameData and LoadSaveGame replace it, Init empties it, and
// ClearSaveGame leaves it as it is.
nlohmann::ordered_json SaveLoadManager::currentGameData = nlohmann::ordered_json::object();

namespace {

using Json = nlohmann::ordered_json;

std::string Key(std::string_view key) { return std::string(key); }

// Names the document in the warnings of its reads.
constexpr std::string_view CONTEXT = "in-level save";

// Positions count from 0 in the stored list, so a warning points at the entry as it stands in the
// document.
std::string EntryContext(std::string_view list, std::size_t entry) {
    return std::string(CONTEXT) + ", " + std::string(list) + " entry " + std::to_string(entry);
}

// `object` points into the parsed document, which must stay alive and unchanged while entries are
// in use.
struct Entry {
    std::size_t position = 0;
    const Json* object = nullptr;
};

// The entries of `list` that are objects, with their positions in it; the others are reported
// and left out.
std::vector<Entry> EntriesOf(const Json& document, std::string_view list) {
    std::vector<Entry> entries;
    const Json& items = JsonFields::ReadArray(document, list, CONTEXT);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].is_object()) {
            // The stored position is kept because skipped items shift the result: of [object, 5,
            // object], the second entry returned has position 2.
            entries.push_back({i, &items[i]});
            continue;
        }
        engine::Log::Warning(EntryContext(list, i) + " is not an object; it is left out");
    }
    return entries;
}

// A coordinate that is NaN or infinite is dumped as null, and ObjectOf then reads it as 0 with a
// warning.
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

// `context` is only a view, so the caller's text must last for the whole call. Each missing or
// unfit field reads as 0 and the object is still kept.
SavedObject ObjectOf(const Json& entry, std::string_view context) {
    auto number = [&entry, context](std::string_view key) { return JsonFields::Read(entry, key, 0.0f, context); };
    SavedObject object;
    object.position = {number(SaveLoadManager::POS_X_KEY), number(SaveLoadManager::POS_Y_KEY),
                       number(SaveLoadManager::POS_Z_KEY)};
    object.rotation = {number(SaveLoadManager::ROT_X_KEY), number(SaveLoadManager::ROT_Y_KEY),
                       number(SaveLoadManager::ROT_Z_KEY)};
    object.index = JsonFields::Read(entry, SaveLoadManager::INDEX_KEY, 0, context);
    return object;
}

// With exceptions turned off, text that does not parse, empty text included, gives a discarded
// value. That is not an object, so the callers' is_object() tests catch it.
Json StoredDocument() { return Json::parse(GameData::GetGameData(), nullptr, false); }

}  // namespace

void SaveLoadManager::Init() {
    currentGameData = Json::object();
    // The level FromJson builds is only a test here and is thrown away. The document stays empty
    // until LoadSaveGame or UpdateGameData fills it, so calling SaveGame before either would store
    // "{}" over the saved level.
    if (!GameData::HasSaveGame() || FromJson(StoredDocument())) return;
    engine::Log::Warning("The saved level cannot be restored and is dropped");
    ClearSaveGame();
}

void SaveLoadManager::UpdateGameData(const SavedLevel& level) {
    currentGameData = ToJson(level);
    SaveGame();
}

void SaveLoadManager::SaveGame() { GameData::SaveGame(currentGameData.dump()); }

// Empty text is how GameData marks that there is no saved level.
void SaveLoadManager::ClearSaveGame() { GameData::SaveGame(""); }

std::optional<SavedLevel> SaveLoadManager::LoadSaveGame() {
    currentGameData = StoredDocument();
    if (!currentGameData.is_object()) {
        engine::Log::Error("The saved level cannot be read");
        // A discarded value must not stay here, since SaveGame would dump it as text that is not
        // JSON. The empty object has no play area, so FromJson below returns null; the stored text
        // is left alone.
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
        // Each collected kind is wrapped in an object holding just its index, because EntriesOf
        // drops entries that are not objects.
        Json entry = Json::object();
        entry[Key(INDEX_KEY)] = kind;
        collected.push_back(std::move(entry));
    }
    document[Key(COLLECTED_OBJECTS_KEY)] = std::move(collected);
    return document;
}

// Only the play area is required; collected objects may be missing or empty. The stored counts and
// times are taken as read, without comparing them with each other or with the list lengths.
std::optional<SavedLevel> SaveLoadManager::FromJson(const Json& document) {
    if (!document.is_object()) return std::nullopt;
    const std::vector<Entry> playArea = EntriesOf(document, DRAGABLE_OBJS_KEY);
    // A level with nothing to match could never end.
    if (playArea.empty()) return std::nullopt;
    SavedLevel level;
    level.remainTime = JsonFields::Read(document, REMAIN_TIME_KEY, 0.0f, CONTEXT);
    level.maxTime = JsonFields::Read(document, MAX_TIME_KEY, 0.0f, CONTEXT);
    level.starCount = JsonFields::Read(document, STAR_COUNT_KEY, 0, CONTEXT);
    level.objectCount = JsonFields::Read(document, OBJECT_COUNT_KEY, 0, CONTEXT);
    level.dragableObjs.reserve(playArea.size());
    for (const Entry& entry : playArea) {
        level.dragableObjs.push_back(ObjectOf(*entry.object, EntryContext(DRAGABLE_OBJS_KEY, entry.position)));
    }
    for (const Entry& entry : EntriesOf(document, COLLECTED_OBJECTS_KEY)) {
        const std::string context = EntryContext(COLLECTED_OBJECTS_KEY, entry.position);
        // An entry with an unreadable index is kept as kind 0, whereas one that is not an object
        // was already left out.
        level.collectedObjects.push_back(JsonFields::Read(*entry.object, INDEX_KEY, 0, context));
    }
    return level;
}
