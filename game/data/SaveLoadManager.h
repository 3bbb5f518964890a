// Saves a level in progress when play is interrupted and restores it on the next play: the
// positions and kinds of the play-area objects, the tray, the clock and the stars so far, as
// one JSON text in the profile key "gameData". A cleared or timed-out level clears the save.
// Objects flying to a match are in no list and so are not saved. Main thread only.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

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

    // The JSON object being written or read; an empty object after Init.
    static nlohmann::ordered_json currentGameData;

    static void Init();
    // Saves when the level is started, not complete, not spawning, above level 0 and not
    // timed out.
    static void CheckAndSaveGame();
    // Builds the text from the scene and saves it.
    static void UpdateGameData();
    static void SaveGame();
    static void ClearSaveGame();
    // Parses the stored text into currentGameData.
    static void LoadSaveGame();
    // Rebuilds the level from currentGameData.
    static void RestoreGame();
};
