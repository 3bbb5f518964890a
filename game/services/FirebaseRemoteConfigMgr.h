// The values the game takes from remote configuration, as process-wide fields that consumers
// read directly when they need them. Until a read completes every field holds its built-in
// default. The two ad-pacing values live on AdsLimiter.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/levels/ICustomLevel.h"

class FirebaseRemoteConfigMgr : public engine::Component {
public:
    static constexpr bool DEFAULT_ENABLE_COLLECTION = true;
    static constexpr int DEFAULT_COIN_TO_CONTINUE = 100;
    static constexpr bool DEFAULT_CONTINUE_WITH_TWO_OPTION = true;
    static constexpr float DEFAULT_MIN_TIME_MATCH_OBJECT = 2.0f;
    // "a,b": repetition is on when a is 1; b is the largest number of extra repeats.
    static constexpr std::string_view DEFAULT_REPEAT_OBJECT = "0,1";
    static constexpr bool DEFAULT_ENABLE_REPEAT_OBJECT = false;
    static constexpr int DEFAULT_LOOP_OBJECT_IN_LEVEL = 1;
    static constexpr int DEFAULT_OPTION_LIMIT_VIDEO_CONTINUE = 0;
    static constexpr bool DEFAULT_ENABLE_DECOR = false;

    // The form a "RepeatObject" value must have to be taken.
    static constexpr std::string_view regexPatternRepeatObject = "^[0-9]*[,][0-9]*$";

    // The values with their built-in defaults; a field added here is reset with the others.
    struct Values {
        bool enableCollection = DEFAULT_ENABLE_COLLECTION;
        int coinToContinue = DEFAULT_COIN_TO_CONTINUE;
        bool continueWithTwoOption = DEFAULT_CONTINUE_WITH_TWO_OPTION;
        // The event offer's comma-separated definition; empty when there is none.
        std::string eventOffer;
        float minTimeMatchObject = DEFAULT_MIN_TIME_MATCH_OBJECT;
        std::string repeatObject{DEFAULT_REPEAT_OBJECT};
        bool enableRepeatObject = DEFAULT_ENABLE_REPEAT_OBJECT;
        int loopObjectInLevel = DEFAULT_LOOP_OBJECT_IN_LEVEL;
        // The custom level rules as JSON text; empty when there are none.
        std::string customLevel;
        // Which continue layout the time-up popup shows, 0 to 2.
        int optionLimitVideoContinue = DEFAULT_OPTION_LIMIT_VIDEO_CONTINUE;
        // The match pass season as JSON text.
        std::string MatchPassData;
        bool EnableDecor = DEFAULT_ENABLE_DECOR;

        // Set once the first read of every value has completed; never reset during a run.
        bool isFinish = false;
        // The parsed custom level rules; null when there are none.
        std::shared_ptr<const ICustomLevel> CustomLevelData;
        // The custom rules are parsed at most once per process.
        bool CustomLevelDataLoaded = false;

        bool operator==(const Values&) const = default;
    };

    // Read before the game scene starts (the loading scene waits for them), so they outlive it.
    static Values values;

    // Every value back to its built-in default: a fresh run, and tests.
    static void ResetValues() { values = {}; }
};

inline FirebaseRemoteConfigMgr::Values FirebaseRemoteConfigMgr::values;
