// The in-level save's document: a level in progress (SavedLevel, filled by the controllers that
// own each part) as one JSON text in the profile key "gameData", and back. A cleared or
// timed-out level clears it. The level controller decides when to save and restores the level
// from what is read here. Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/data/SavedLevel.h"

class SaveLoadManager {
public:
    SaveLoadManager() = delete;

    // Keys of the saved text.
    static constexpr std::string_view REMAIN_TIME_KEY = "remainTime";
    static constexpr std::string_view MAX_TIME_KEY = "maxTime";
    static constexpr std::string_view STAR_COUNT_KEY = "starCount";
    static constexpr std::string_view OBJECT_COUNT_KEY = "objectCount";
    // One entry per play-area object, in list order: position, local Euler angles, index.
    static constexpr std::string_view DRAGABLE_OBJS_KEY = "dragableObjs";
    // One entry per tray object, in tray order: index.
    static constexpr std::string_view COLLECTED_OBJECTS_KEY = "collectedObjects";
    static constexpr std::string_view POS_X_KEY = "posx";
    static constexpr std::string_view POS_Y_KEY = "posy";
    static constexpr std::string_view POS_Z_KEY = "posz";
    static constexpr std::string_view ROT_X_KEY = "rotx";
    static constexpr std::string_view ROT_Y_KEY = "roty";
    static constexpr std::string_view ROT_Z_KEY = "rotz";
    static constexpr std::string_view INDEX_KEY = "index";

    // The JSON object last written or read; an empty object after Init.
    static nlohmann::ordered_json currentGameData;

    // Empties currentGameData and drops a stored save that could not bring a level back
    // (unreadable, or with no object left to match), so that play starts a new level.
    static void Init();
    // Assembles the document of `level` and saves it.
    static void UpdateGameData(const SavedLevel& level);
    // Stores the text of currentGameData.
    static void SaveGame();
    static void ClearSaveGame();
    // Parses the stored text into currentGameData; the level it holds, or none when nothing
    // usable is stored.
    static std::optional<SavedLevel> LoadSaveGame();

    static nlohmann::ordered_json ToJson(const SavedLevel& level);
    // None unless `document` holds a level with objects left to match. Missing fields read as
    // their defaults; mistyped ones too, with a warning, and entries that are not objects are
    // left out. Whether the level can hold what is read is the level controller's to judge.
    static std::optional<SavedLevel> FromJson(const nlohmann::ordered_json& document);
};
